from openpyxl.styles import Alignment

title("Ventas de la Caja")
label("A3", "Caja")
label("A4", "Cajero")
label("A5", "Apertura", DATE)
label("A6", "Estado")
label("A7", "Generado por")
label("A8", "Generado el")
columns(10, ("Venta", 19), ("Fecha", 12, DATE), ("Hora", 7), ("Cliente", 36), ("Total Venta", 11, MONEY), ("Estado", 11),
        ("Id. Item", 8), ("Item", 32), ("Und. Medida", 12), ("Cantidad", 10, WHOLE), ("Prec. Unit.", 10, MONEY),
        ("Total", 11, MONEY), ("Subsidio", 10), ("Fecha Anulación", 12, DATE), ("Hora Anulación", 11),
        ("Anulada por", 16), ("Motivo", 40), height=2)
sheet.sheet_properties.pageSetUpPr.fitToPage = True
sheet.page_setup.fitToWidth, sheet.page_setup.fitToHeight = 2, 0
sheet.print_title_rows, sheet.print_title_cols = "$10:$11", "$A:$A"
for column in "BCFNO":
    sheet.column_dimensions[column].alignment = Alignment(horizontal="center")
