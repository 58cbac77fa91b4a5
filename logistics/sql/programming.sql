CREATE FUNCTION prd_estado_programacion(pEstado INT) RETURNS VARCHAR(10) DETERMINISTIC NO SQL
BEGIN
    RETURN ELT(pEstado + 1, 'ANULADO', 'REGISTRADO', 'APROBADO');
END;

CREATE PROCEDURE prd_prog_menu_x_local_dia(pIdLocal VARCHAR(5), pIdDia VARCHAR(8))
BEGIN
    SELECT s.Desc_Larga AS Desc_Servicio, r.Descripcion, p.Porc_Solict, prd_estado_programacion(p.Estado) AS Desc_Estado,
           p.Id_Programacion, p.Estado
      FROM prd_programacion_menu p
      JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
      JOIN gen_tcomunes s ON s.Id_Registro = p.Id_Servicio
     WHERE p.Id_Local = pIdLocal AND p.Id_Fecha = pIdDia
     ORDER BY s.Codigo, p.Id_Programacion;
END;

-- Annulled rows are left out.
CREATE PROCEDURE rpt_prog_menu_x_local(pIdLocal VARCHAR(5), pDesde DATE, pHasta DATE)
BEGIN
    SELECT p.Id_Fecha, p.Id_Servicio, c.Fecha, l.Desc_Larga AS Desc_Local, pDesde AS Desde, pHasta AS Hasta,
           s.Desc_Larga AS Desc_Servicio, r.Descripcion AS Desc_Receta, p.Porc_Solict,
           prd_estado_programacion(p.Estado) AS Desc_Estado, u.User_Nombre AS Aprobado_x
      FROM prg_calendario c
      JOIN prd_programacion_menu p ON p.Id_Local = pIdLocal AND p.Id_Fecha = c.Id_Dia AND p.Estado <> 0
      JOIN gen_locales l ON l.Id_Local = p.Id_Local
      JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
      JOIN gen_tcomunes s ON s.Id_Registro = p.Id_Servicio
      LEFT JOIN seg_usuarios u ON u.Id_User = p.User_Aprueba
     WHERE c.Fecha BETWEEN pDesde AND pHasta
     ORDER BY p.Id_Programacion;
END;
