-- The office's decision on each line of a requirement. Everything here is in the purchase unit.

-- Over the warehouses that count in purchase decisions.
CREATE FUNCTION log_stock_para_compra(pIdLocal VARCHAR(5), pIdItem VARCHAR(5)) RETURNS DECIMAL(18,6) READS SQL DATA
BEGIN
    RETURN (SELECT ROUND(IFNULL(SUM(s.Cantidad / NULLIF(i.Fx_desglose, 0)), 0), 6)
              FROM log_almacenes a
              JOIN log_stocks s ON s.Id_Local = pIdLocal AND s.Id_Almacen = a.Id_Almacen AND s.Id_Item = pIdItem
              JOIN log_items i ON i.Id_Item = s.Id_Item
             WHERE a.ProdVen = 1);
END;

-- A requirement that its site has closed still waits for the lines that nobody has decided.
CREATE FUNCTION log_por_procesar(pIdRequerimiento VARCHAR(240), pEstado INT) RETURNS BOOLEAN READS SQL DATA
BEGIN
    RETURN pEstado = 1 OR (pEstado = 2 AND EXISTS (SELECT 1 FROM log_requerimiento_det
                                                    WHERE Id_Requerimiento = pIdRequerimiento AND Estado = 1));
END;

CREATE PROCEDURE log_req_aprobar(pIdOficina VARCHAR(5), pIdLocal VARCHAR(5))
BEGIN
    SELECT c.Id_Requerimiento, c.Id_Local, c.Correlativo,
           log_tipo_requerimiento(c.Tipo_Requerimiento) AS Tipo_Requerimiento, c.Fec_Emision, c.Fec_Desde, c.Fec_Hasta,
           c.Fec_Atencion, log_nombre_personal(c.Id_Personal) AS Generado_x, c.Justifica,
           log_estado_requerimiento(c.Estado) AS Cab_Desc_Estado, d.Id_Registro, i.Desc_Larga AS Desc_Item,
           u.Desc_Larga AS Desc_UMedida, d.Cantd_Solic_Proceso AS Cant_Solic,
           log_stock_para_compra(c.Id_Local, d.Id_Item) AS Stock_Local,
           log_stock_para_compra(NULLIF(pIdOficina, c.Id_Local), d.Id_Item) AS Stock_Principal, d.Cantd_Aprobada
      FROM log_requerimiento_cab c
      JOIN log_requerimiento_det d ON d.Id_Requerimiento = c.Id_Requerimiento AND d.Estado <> 3
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.UndMed_Proceso
     WHERE c.Id_Local = pIdLocal AND log_por_procesar(c.Id_Requerimiento, c.Estado)
     ORDER BY c.Id_Requerimiento, i.Desc_Larga;
END;

CREATE PROCEDURE log_item_requerimiento_x_aprobar(pIdOficina VARCHAR(5), pIdRegistro VARCHAR(15))
BEGIN
    SELECT d.Id_Item, g.Desc_Larga AS Grupo_Item, i.Desc_Larga AS Desc_Item, u.Desc_Larga AS Desc_UMedida,
           d.Cantd_Solic_Proceso AS Cant_Solic, log_stock_para_compra(c.Id_Local, d.Id_Item) AS Stock_Local,
           log_stock_para_compra(NULLIF(pIdOficina, c.Id_Local), d.Id_Item) AS Stock_Principal
      FROM log_requerimiento_det d
      JOIN log_requerimiento_cab c ON c.Id_Requerimiento = d.Id_Requerimiento
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN gen_tcomunes g ON g.Id_Registro = i.Id_Grupo
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.UndMed_Proceso
     WHERE d.Id_Registro = pIdRegistro;
END;

-- Whoever a decision of log_decididas records must be active and hold a position that processes requirements.
-- They are checked in the order of the keys of the contracts that their checks lock, found here without a lock as
-- the check finds them: the end of contracts locks several in that order, and checked in another the two deadlock.
CREATE PROCEDURE log_exigir_procesadores()
BEGIN
    DECLARE vIdUser VARCHAR(5);
    DECLARE cUsuarios CURSOR FOR
        SELECT d.Id_User
          FROM (SELECT DISTINCT Id_User FROM log_decididas) d
          LEFT JOIN seg_usuarios u ON u.Id_User = d.Id_User
          LEFT JOIN rhs_contratos c ON c.Id_Personal = u.Id_Personal AND c.Estado = 1
         GROUP BY d.Id_User
         ORDER BY MIN(c.Id_Contrato), d.Id_User;
    DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cUsuarios;

    OPEN cUsuarios;
    LOOP
        FETCH cUsuarios INTO vIdUser;
        CALL seg_exigir_accion(vIdUser, 'LOG03');
    END LOOP;
END;

CREATE PROCEDURE log_procesar_requerimeinto_compra(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vId VARCHAR(4000);
    DECLARE vEstado, vLineas, vAjenas, vExcedidas, vOrdenadas INT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 't|S t|N', 't|n|t', vCabecera);
    SET vId = doc_campo(vCabecera, 1);
    DROP TEMPORARY TABLE IF EXISTS log_decididas;
    CREATE TEMPORARY TABLE log_decididas (
        Id_Registro VARCHAR(15) PRIMARY KEY, Cantidad DECIMAL(18,6), Id_User VARCHAR(5)
    ) ENGINE = MEMORY;
    INSERT INTO log_decididas SELECT doc_campo(Registro, 1), doc_campo(Registro, 2), doc_campo(Registro, 3) FROM doc_lineas;
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_decididas WHERE Cantidad < 0), 'Las cantidades no pueden ser negativas');
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_decididas WHERE Id_User NOT IN (SELECT Id_User FROM seg_usuarios)),
                    'El usuario no está registrado');

    START TRANSACTION;
    SELECT MAX(Estado) INTO vEstado FROM log_requerimiento_cab WHERE Id_Requerimiento = vId FOR UPDATE;
    SELECT COUNT(Estado) INTO vLineas FROM log_requerimiento_det WHERE Id_Requerimiento = vId FOR UPDATE;
    CALL prg_exigir(log_por_procesar(vId, vEstado), 'El requeriemiento ya sido procesado');
    CALL log_exigir_procesadores();

    -- The screen works with four decimals, so what was asked may come back rounded up.
    SELECT IFNULL(SUM(d.Id_Registro IS NULL), 0),
           IFNULL(SUM(a.Cantidad > GREATEST(d.Cantd_Solic_Proceso, ROUND(d.Cantd_Solic_Proceso, 4))), 0),
           IFNULL(SUM(d.Estado = 3 AND a.Cantidad <> d.Cantd_Aprobada), 0)
      INTO vAjenas, vExcedidas, vOrdenadas
      FROM log_decididas a
      LEFT JOIN log_requerimiento_det d ON d.Id_Registro = a.Id_Registro AND d.Id_Requerimiento = vId;
    CALL prg_exigir(vAjenas = 0, 'El requerimiento cambió en otra estación; vuelva a abrirlo');
    CALL prg_exigir(vExcedidas = 0, 'No puede aprobar compra mayor a lo solicitado');
    CALL prg_exigir(vOrdenadas = 0, 'Un item ya está en una orden de compra');

    -- Both updates go by the requirement's own lines, already locked. Read from the whole table, or through the
    -- index of Estado, they would lock the lines of every other requirement too, and two approvals would deadlock.
    UPDATE log_requerimiento_det d FORCE INDEX (Id_Requerimiento)
      JOIN log_decididas a ON a.Id_Registro = d.Id_Registro
       SET d.Estado = IF(a.Cantidad > 0, 2, 0), d.Cantd_Aprobada = a.Cantidad, d.Id_User_Aprueba = a.Id_User,
           d.Fec_Aprueba = CURDATE(), d.Hor_Aprueba = prg_hora_actual()
     WHERE d.Id_Requerimiento = vId AND d.Estado <> 3;
    IF doc_campo(vCabecera, 2) = 'S' THEN
        UPDATE log_requerimiento_det FORCE INDEX (Id_Requerimiento) SET Estado = 0
         WHERE Id_Requerimiento = vId AND Estado = 1;
        UPDATE log_requerimiento_cab SET Estado = 2 WHERE Id_Requerimiento = vId;
    END IF;
    COMMIT;
END;
