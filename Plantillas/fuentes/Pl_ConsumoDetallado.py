from openpyxl.styles import Alignment

title("Consumo Detallado por Periodo", "A3")
label("A6", "Local")
label("A8", "Cliente")
label("G7", "Desde", DATE)
label("G8", "Hasta", DATE)
label("G10", "Generado por")
columns(12, ("Fecha", 12, DATE), ("Hora", 7), ("Documento", 12), ("Número", 14), ("Apellido Paterno", 22),
        ("Apellido Materno", 22), ("Nombres", 26), ("Item", 38))
sheet.sheet_properties.pageSetUpPr.fitToPage = True
sheet.page_setup.fitToHeight = 0
for column in "AB":
    sheet.column_dimensions[column].alignment = Alignment(horizontal="center")
