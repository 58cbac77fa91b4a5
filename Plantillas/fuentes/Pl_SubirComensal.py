from openpyxl.worksheet.datavalidation import DataValidation

title("Carga de Comensales")
label("A2", "Cliente")
sheet["A3"] = "Un comensal por fila. Tipo de documento: su código (1 = DNI). No cambie el inicio del nombre del archivo."
columns(4, ("Tipo Doc.", 11, "0"), ("Número Documento", 20, "0"), ("Apellido Paterno", 24), ("Apellido Materno", 24),
        ("Nombres", 30), ("Sexo (M/F)", 12), ("Fecha Nacimiento", 18, DATE))

sexes = DataValidation("list", formula1='"M,F"', allow_blank=True, sqref="F5:F1048576")
sheet.add_data_validation(sexes)
