title("Hoja de Consumo")
label("A3", "Cliente")
label("A5", "Desde", DATE)
label("A6", "Hasta", DATE)
columns(8, ("Documento", 12), ("Número", 14), ("Apellidos y Nombres", 38), ("Código", 12), height=3)
sheet.freeze_panes = "E11"
sheet.print_title_rows, sheet.print_title_cols = "$8:$10", "$A:$D"
