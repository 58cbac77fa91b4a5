CREATE PROCEDURE prd_programacion_pendientes(pIdLocal VARCHAR(5), pIdDia VARCHAR(8))
BEGIN
    SELECT s.Desc_Larga AS Desc_Servicio, r.Descripcion AS Desc_Receta, p.Porc_Solict, p.Id_Programacion, p.Id_Receta
      FROM prd_programacion_menu p
      JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
      JOIN gen_tcomunes s ON s.Id_Registro = p.Id_Servicio
     WHERE p.Id_Local = pIdLocal AND p.Id_Fecha = pIdDia AND p.Estado = 2
       AND NOT EXISTS (SELECT 1 FROM prd_despacho_produccion d WHERE d.Id_Programacion = p.Id_Programacion)
     ORDER BY s.Codigo, p.Id_Programacion;
END;

-- Fills log_partidas with what the programming rows of a comma-separated list need. They are all of one site.
CREATE PROCEDURE prd_calcular_insumos(pIds LONGTEXT)
BEGIN
    CALL log_preparar_partidas();
    INSERT INTO log_partidas (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo)
    SELECT ROW_NUMBER() OVER (ORDER BY i.Id_Item), i.Id_Item, i.Id_UM_Consumo,
           SUM(d.Cantidad * p.Porc_Solict), SUM(d.Cantidad * p.Porc_Solict)
      FROM prd_programacion_menu p
      JOIN prd_recetas_det d ON d.Id_Receta = p.Id_Receta
      JOIN log_items i ON i.Id_Item = d.Id_Item
     WHERE p.Id_Local = LEFT(pIds, 5) AND FIND_IN_SET(p.Id_Programacion, pIds)
     GROUP BY i.Id_Item, i.Id_UM_Consumo;
END;

-- Stock_Actual is NULL for an item without stock control.
CREATE PROCEDURE prd_items_despacho_x_programacion(pIdAlmacen VARCHAR(15), pIds LONGTEXT)
BEGIN
    CALL prd_calcular_insumos(pIds);
    SELECT i.Desc_Larga, u.Desc_Larga AS UndMed, p.Cantd_Calculo AS Cant_Requerida,
           IF(i.Control_Stock = 1, IFNULL(s.Cantidad, 0), NULL) AS Stock_Actual, i.Id_Item
      FROM log_partidas p
      JOIN log_items i ON i.Id_Item = p.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = i.Id_UM_Consumo
      LEFT JOIN log_stocks s ON s.Id_Local = LEFT(pIds, 5) AND s.Id_Almacen = pIdAlmacen AND s.Id_Item = i.Id_Item
     ORDER BY i.Desc_Larga;
END;

CREATE PROCEDURE log_despachar_produccion(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vMensaje, vIdLocal, vIdAlmacen, vIdUser VARCHAR(4000);
    DECLARE vIdDia VARCHAR(8) DEFAULT DATE_FORMAT(CURDATE(), '%Y%m%d');
    DECLARE vIds LONGTEXT;
    DECLARE vIdMovimiento VARCHAR(15);
    DECLARE vPedidas, vAprobadas, vEnviados, vCoinciden, vInsumos INT;
    DECLARE vPrimero BIGINT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS Id_Movimiento;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 'C|t|t|f|t', 'P|t D|t|n', vCabecera);
    SET vIdLocal = doc_campo(vCabecera, 2), vIdAlmacen = doc_campo(vCabecera, 3), vIdUser = doc_campo(vCabecera, 5);
    CALL prg_exigir(REPLACE(doc_campo(vCabecera, 4), '-', '') = vIdDia, 'Solo se despacha para la fecha de hoy');
    CALL seg_exigir_usuario(vIdUser);
    SET SESSION group_concat_max_len = 1000000;
    SELECT COUNT(*), GROUP_CONCAT(doc_campo(Registro, 2)) INTO vPedidas, vIds FROM doc_lineas WHERE Tipo = 'P';

    START TRANSACTION;
    SELECT COUNT(*) INTO vAprobadas FROM prd_programacion_menu
     WHERE Id_Local = vIdLocal AND Id_Fecha = vIdDia AND Estado = 2 AND FIND_IN_SET(Id_Programacion, vIds) FOR UPDATE;
    CALL prg_exigir(vAprobadas = vPedidas AND vPedidas > 0, 'Solo se despacha la programación aprobada para hoy');
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM prd_despacho_produccion
                                 WHERE Id_Local = vIdLocal AND Id_Dia = vIdDia AND FIND_IN_SET(Id_Programacion, vIds)),
                    'La programación ya fue despachada');
    CALL prg_exigir(EXISTS (SELECT 1 FROM log_almacenes WHERE Id_Almacen = vIdAlmacen AND Estado = 1),
                    'El almacén no está activo');

    CALL prd_calcular_insumos(vIds);
    SELECT COUNT(*) INTO vInsumos FROM log_partidas;
    SELECT COUNT(*), COUNT(DISTINCT p.Id_Item) INTO vEnviados, vCoinciden
      FROM doc_lineas d
      LEFT JOIN log_partidas p
             ON p.Id_Item = doc_campo(d.Registro, 2) AND p.Cantd_Calculo = CAST(doc_campo(d.Registro, 3) AS DECIMAL(20,8))
     WHERE d.Tipo = 'D';
    CALL prg_exigir(vEnviados = vInsumos AND vCoinciden = vInsumos, 'Los items no corresponden a las recetas');
    CALL log_mover_stock(vIdLocal, vIdAlmacen, prg_parametro('LOG02'), 'S', CURDATE(), vIdUser, vIdMovimiento);

    CALL prg_reservar_indices('PRD06', vPedidas, vPrimero);
    INSERT INTO prd_despacho_produccion
        (Id_Registro, Id_Local, Corelativo, Id_Dia, Hora, Id_Programacion, Cantd_Solic, Id_MovAlmacen)
    SELECT prg_id_de_local(vIdLocal, Valor), vIdLocal, LPAD(Valor, 10, '0'), vIdDia, prg_hora_actual(),
           Id_Programacion, Porc_Solict, vIdMovimiento
      FROM (SELECT vPrimero - 1 + ROW_NUMBER() OVER (ORDER BY Id_Programacion) AS Valor, Id_Programacion, Porc_Solict
              FROM prd_programacion_menu
             WHERE Id_Local = vIdLocal AND Id_Fecha = vIdDia AND FIND_IN_SET(Id_Programacion, vIds)) despachadas;
    COMMIT;
    SELECT '1' AS Estado, 'Despacho registrado' AS Mensaje, vIdMovimiento AS Id_Movimiento;
END;

CREATE PROCEDURE prd_programaciones_x_habilitar(pIdDia VARCHAR(8), pIdLocal VARCHAR(5), pIdServicio VARCHAR(15))
BEGIN
    SELECT r.Descripcion, d.Id_Registro, d.Cantd_Solic
      FROM prd_despacho_produccion d
      JOIN prd_programacion_menu p ON p.Id_Programacion = d.Id_Programacion
      JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
     WHERE d.Id_Local = pIdLocal AND d.Id_Dia = pIdDia AND p.Id_Servicio = pIdServicio AND d.Habilitado = 0
     ORDER BY r.Descripcion;
END;

CREATE PROCEDURE prd_habilitar_producccion(pIdRegistro VARCHAR(15), pCantidad DECIMAL(9,0), pTipo VARCHAR(1))
BEGIN
    DECLARE vHabilitada BOOLEAN;

    UPDATE prd_programacion_menu p JOIN prd_despacho_produccion d ON d.Id_Programacion = p.Id_Programacion
       SET d.Habilitado = 1, d.Cantd_Obtenida = pCantidad, d.Tipo = pTipo, p.Porc_Resulta = pCantidad
     WHERE d.Id_Registro = pIdRegistro AND d.Habilitado = 0 AND pCantidad >= 0 AND pTipo IN ('E', 'F');
    SET vHabilitada = ROW_COUNT() > 0;
    SELECT IF(vHabilitada, '1', '0') AS Resultado,
           IF(vHabilitada, 'Producción habilitada', 'El despacho no está por habilitar') AS Mensaje;
END;

CREATE PROCEDURE rpt_produccion_x_local_periodo(pIdLocal VARCHAR(5), pDesde DATE, pHasta DATE)
BEGIN
    SELECT c.Fecha, l.Desc_Larga AS Desc_Local, s.Desc_Larga AS Desc_Servicio, r.Descripcion AS Desc_Receta,
           CASE d.Tipo WHEN 'E' THEN 'ENTRADA' WHEN 'F' THEN 'FONDO' ELSE 'POR HABILITAR' END AS Desc_Tipo,
           d.Cantd_Solic, d.Cantd_Obtenida, d.Cantd_Despachada, d.Cantd_Obtenida - d.Cantd_Despachada AS Saldo
      FROM prg_calendario c
      JOIN prd_despacho_produccion d ON d.Id_Local = pIdLocal AND d.Id_Dia = c.Id_Dia
      JOIN prd_programacion_menu p ON p.Id_Programacion = d.Id_Programacion
      JOIN gen_locales l ON l.Id_Local = d.Id_Local
      JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
      JOIN gen_tcomunes s ON s.Id_Registro = p.Id_Servicio
     WHERE c.Fecha BETWEEN pDesde AND pHasta
     ORDER BY c.Fecha, s.Codigo, d.Tipo, r.Descripcion;
END;
