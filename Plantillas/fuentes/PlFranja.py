from openpyxl.styles import Alignment

title("Consumo por Franja Horaria")
label("A2", "Local")
label("A3", "Item")
half_hours = [f"{hour:02}:{start:02} {hour:02}:{start + 29}" for hour in range(24) for start in (0, 30)]
columns(5, ("Fecha", 12, DATE), ("Día", 12), *((band, 7, WHOLE) for band in half_hours), height=2)
sheet.freeze_panes = "C7"
sheet.print_title_rows, sheet.print_title_cols = "$5:$6", "$A:$B"
for column in "A":
    sheet.column_dimensions[column].alignment = Alignment(horizontal="center")
