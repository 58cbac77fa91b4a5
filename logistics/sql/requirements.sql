CREATE TABLE IF NOT EXISTS log_requerimiento_cab (
    Id_Requerimiento   VARCHAR(15) NOT NULL,
    Id_Local           VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo        VARCHAR(10) NOT NULL DEFAULT '',
    Id_Personal        VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Requerimiento VARCHAR(1) NOT NULL DEFAULT '',
    Fec_Emision        DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Desde          DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Hasta          DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Atencion       DATE NOT NULL DEFAULT '1900-01-01',
    Justifica          VARCHAR(240) NOT NULL DEFAULT '',
    Estado             DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Requerimiento),
    KEY (Id_Local)
);

CREATE TABLE IF NOT EXISTS log_requerimiento_det (
    Id_Registro         VARCHAR(15) NOT NULL,
    Id_Requerimiento    VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Requerimiento  VARCHAR(1) NOT NULL DEFAULT '',
    Id_Item             VARCHAR(5) NOT NULL DEFAULT '',
    Id_UndMed           VARCHAR(15) NOT NULL DEFAULT '',
    Cant_Solic          DECIMAL(18,6) NOT NULL DEFAULT 0,
    Estado              DECIMAL(1,0) NOT NULL DEFAULT 0,
    Cantd_Aprobada      DECIMAL(18,6) NOT NULL DEFAULT 0,
    Cantd_Solic_Proceso DECIMAL(18,6) NOT NULL DEFAULT 0,
    UndMed_Proceso      VARCHAR(15) NOT NULL DEFAULT '',
    Fx_UMedida          DECIMAL(16,4) NOT NULL DEFAULT 0,
    Id_User_Aprueba     VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Aprueba         DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Aprueba         DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Plantilla        VARCHAR(15) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Requerimiento),
    KEY (Estado),
    FOREIGN KEY (Id_Requerimiento) REFERENCES log_requerimiento_cab (Id_Requerimiento)
);

-- A line's Estado: 1 registered, 2 approved, 3 on an order, 0 not approved.

CREATE FUNCTION log_estado_requerimiento(pEstado INT) RETURNS VARCHAR(10) DETERMINISTIC NO SQL
BEGIN
    RETURN ELT(pEstado + 1, 'ANULADO', 'REGISTRADO', 'CERRADO');
END;

CREATE FUNCTION log_tipo_requerimiento(pTipo VARCHAR(240)) RETURNS VARCHAR(14) DETERMINISTIC NO SQL
BEGIN
    RETURN CASE pTipo WHEN 'P' THEN 'PROGRAMADO' WHEN 'C' THEN 'COMPLEMENTARIO' WHEN 'E' THEN 'EXTRAORDINARIO' END;
END;

CREATE FUNCTION log_nombre_personal(pIdPersonal VARCHAR(15)) RETURNS VARCHAR(240) READS SQL DATA
BEGIN
    RETURN (SELECT CONCAT_WS(' ', Nombres, ApePat, ApeMat) FROM rhs_personal WHERE Id_Personal = pIdPersonal);
END;

CREATE PROCEDURE log_lista_req_compra_x_local(pIdLocal VARCHAR(5))
BEGIN
    SELECT c.Id_Requerimiento, log_tipo_requerimiento(c.Tipo_Requerimiento) AS Tipo, c.Fec_Emision, c.Fec_Desde,
           c.Fec_Hasta, c.Fec_Atencion, log_estado_requerimiento(c.Estado) AS Desc_Estado, c.Id_Local, c.Estado,
           c.Justifica, log_nombre_personal(c.Id_Personal) AS Generado_x, l.Desc_Larga AS Desc_Local, c.Id_Personal
      FROM log_requerimiento_cab c JOIN gen_locales l ON l.Id_Local = c.Id_Local
     WHERE c.Id_Local = pIdLocal
     ORDER BY c.Correlativo DESC;
END;

CREATE PROCEDURE log_detalle_requerimiento(pIdRequerimiento VARCHAR(15))
BEGIN
    SELECT i.Desc_Larga AS Desc_Item, u.Desc_Larga AS UndMedida, d.Cant_Solic, d.Id_Registro, d.Tipo_Requerimiento,
           d.Id_Item, d.Id_UndMed, d.UndMed_Proceso, d.Fx_UMedida, d.Estado, 'G' AS OpeReg
      FROM log_requerimiento_det d
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.Id_UndMed
     WHERE d.Id_Requerimiento = pIdRequerimiento
     ORDER BY i.Desc_Larga;
END;

CREATE PROCEDURE log_programacion_menus_requerimiento_compra(pIdLocal VARCHAR(5), pDesde DATE, pHasta DATE)
BEGIN
    SELECT Id_Receta, Porc_Solict FROM prd_programacion_menu
     WHERE Id_Local = pIdLocal AND Estado = 2
       AND Id_Fecha BETWEEN DATE_FORMAT(pDesde, '%Y%m%d') AND DATE_FORMAT(pHasta, '%Y%m%d')
     ORDER BY Id_Programacion;
END;

-- Moves doc_lineas to log_requeridas. Nuevo numbers, from 0, the lines that are not stored yet.
CREATE PROCEDURE log_leer_requeridas()
BEGIN
    DROP TEMPORARY TABLE IF EXISTS log_requeridas;
    CREATE TEMPORARY TABLE log_requeridas (
        Id_Registro VARCHAR(15), Tipo VARCHAR(1), Id_Item VARCHAR(5), Id_UndMed VARCHAR(15), Cantidad DECIMAL(18,6),
        UndMed_Proceso VARCHAR(15), Factor DECIMAL(16,4), Nuevo INT
    ) ENGINE = MEMORY;
    INSERT INTO log_requeridas
    SELECT doc_campo(Registro, 2), doc_campo(Registro, 4), doc_campo(Registro, 5), doc_campo(Registro, 6),
           doc_campo(Registro, 7), doc_campo(Registro, 11), doc_campo(Registro, 12),
           IF(doc_campo(Registro, 2) = REPEAT('X', 15),
              ROW_NUMBER() OVER (PARTITION BY doc_campo(Registro, 2) ORDER BY Numero) - 1, NULL)
      FROM doc_lineas;

    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_requeridas WHERE Cantidad < 0 OR Factor <= 0),
                    'Las cantidades no pueden ser negativas');
    CALL prg_exigir(NOT EXISTS (
        SELECT 1 FROM log_requeridas r LEFT JOIN log_items i ON i.Id_Item = r.Id_Item
         WHERE r.Nuevo IS NOT NULL
           AND (r.Tipo IN ('C', 'P') AND r.UndMed_Proceso = i.Id_UM_Compra
                AND r.Factor = CASE r.Id_UndMed WHEN i.Id_UM_Compra THEN 1 WHEN i.Id_UM_Consumo THEN i.Fx_desglose END)
               IS NOT TRUE), 'Un item o su unidad de medida no corresponde a lo registrado');
END;

-- Of a stored line only the quantity changes, and only until it is approved. One that was not approved then
-- waits for a new decision.
CREATE PROCEDURE log_actualizar_requeridas(pIdRequerimiento VARCHAR(15))
BEGIN
    DECLARE vPerdidas, vAprobadas INT;

    SELECT IFNULL(SUM(d.Id_Registro IS NULL), 0), IFNULL(SUM(d.Estado >= 2 AND d.Cant_Solic <> r.Cantidad), 0)
      INTO vPerdidas, vAprobadas
      FROM log_requeridas r
      LEFT JOIN log_requerimiento_det d ON d.Id_Registro = r.Id_Registro AND d.Id_Requerimiento = pIdRequerimiento
     WHERE r.Nuevo IS NULL;
    CALL prg_exigir(vPerdidas = 0, 'El requerimiento cambió en otra estación; vuelva a abrirlo');
    CALL prg_exigir(vAprobadas = 0, 'No se puede modificar un item que ya fue aprobado');

    UPDATE log_requerimiento_det d JOIN log_requeridas r ON r.Id_Registro = d.Id_Registro
       SET d.Cant_Solic = r.Cantidad, d.Cantd_Solic_Proceso = ROUND(r.Cantidad / d.Fx_UMedida, 6), d.Estado = 1,
           d.Id_User_Aprueba = '', d.Fec_Aprueba = '1900-01-01', d.Hor_Aprueba = 0
     WHERE d.Cant_Solic <> r.Cantidad;
END;

CREATE PROCEDURE log_registro_requerimiento_compra(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vMensaje, vId, vIdLocal, vIdPersonal, vTipo, vJustifica VARCHAR(4000);
    DECLARE vEmision, vDesde, vHasta, vAtencion DATE;
    DECLARE vEstado, vNuevas INT;
    DECLARE vPrimero BIGINT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Resultado, '' AS Id_Requerimiento, vMensaje AS Mensaje;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 'C|t|t|t|t|t|f|f|f|f|t|e|t', 'D|t|t|t|t|t|n|e|n|n|t|n|t|f|e|t|', vCabecera);
    SET vId = doc_campo(vCabecera, 2), vIdLocal = doc_campo(vCabecera, 3), vIdPersonal = doc_campo(vCabecera, 5),
        vTipo = doc_campo(vCabecera, 6), vEmision = doc_campo(vCabecera, 7), vDesde = doc_campo(vCabecera, 8),
        vHasta = doc_campo(vCabecera, 9), vAtencion = doc_campo(vCabecera, 10), vJustifica = doc_campo(vCabecera, 11);
    CALL prg_exigir(vAtencion > '1900-01-01', 'Ingrese fecha de atención');
    CALL log_leer_requeridas();

    START TRANSACTION;
    IF vId = REPEAT('X', 15) THEN
        CALL prg_exigir(EXISTS (SELECT 1 FROM gen_locales WHERE Id_Local = vIdLocal), 'Seleccione Local o Punto de Venta');
        CALL prg_exigir(EXISTS (SELECT 1 FROM rhs_personal WHERE Id_Personal = vIdPersonal),
                        'El solicitante no está registrado');
        CALL prg_exigir(log_tipo_requerimiento(vTipo) IS NOT NULL, 'Seleccione tipo de requerimiento');
        CALL prg_exigir(vEmision >= CURDATE(), 'No se puede emitir un requerimiento con fecha pasada');
        CALL prg_exigir(vDesde <= vHasta, 'Existe error de la fecha de programación, verifique');
        CALL prg_nuevo_id_de_local(vIdLocal, 'LOG08', vId);
        INSERT INTO log_requerimiento_cab (Id_Requerimiento, Id_Local, Correlativo, Id_Personal, Tipo_Requerimiento,
                                           Fec_Emision, Fec_Desde, Fec_Hasta, Fec_Atencion, Justifica, Estado)
        VALUES (vId, vIdLocal, RIGHT(vId, 10), vIdPersonal, vTipo, vEmision, vDesde, vHasta, vAtencion, vJustifica, 1);
    ELSE
        SELECT MAX(Estado) INTO vEstado FROM log_requerimiento_cab WHERE Id_Requerimiento = vId FOR UPDATE;
        CALL prg_exigir(vEstado = 1, 'El requeriemiento ya sido procesado');
        UPDATE log_requerimiento_cab SET Fec_Atencion = vAtencion, Justifica = vJustifica WHERE Id_Requerimiento = vId;
    END IF;
    CALL log_actualizar_requeridas(vId);

    SELECT COUNT(Nuevo) INTO vNuevas FROM log_requeridas;
    IF vNuevas > 0 THEN
        CALL prg_reservar_indices('LOG09', vNuevas, vPrimero);
        INSERT INTO log_requerimiento_det (Id_Registro, Id_Requerimiento, Tipo_Requerimiento, Id_Item, Id_UndMed,
                                           Cant_Solic, Estado, Cantd_Solic_Proceso, UndMed_Proceso, Fx_UMedida)
        SELECT prg_id_de_local(LEFT(vId, 5), vPrimero + Nuevo), vId, Tipo, Id_Item, Id_UndMed, Cantidad, 1,
               ROUND(Cantidad / Factor, 6), UndMed_Proceso, Factor
          FROM log_requeridas WHERE Nuevo IS NOT NULL;
    END IF;
    CALL prg_exigir((SELECT COUNT(*) = COUNT(DISTINCT Id_Item) FROM log_requerimiento_det WHERE Id_Requerimiento = vId),
                    'Un item ya figura en el requerimiento');
    COMMIT;
    SELECT '1' AS Resultado, vId AS Id_Requerimiento, 'Requerimiento registrado' AS Mensaje;
END;

-- A requirement without lines gives one row, whose Desc_Item is NULL.
CREATE PROCEDURE rpt_requerimiento_compra(pIdRequerimiento VARCHAR(15))
BEGIN
    SELECT c.Id_Requerimiento, l.Desc_Larga AS Desc_Local, log_tipo_requerimiento(c.Tipo_Requerimiento) AS Tipo,
           c.Fec_Emision, c.Fec_Desde, c.Fec_Hasta, c.Fec_Atencion, c.Justifica,
           log_estado_requerimiento(c.Estado) AS Desc_Estado, log_nombre_personal(c.Id_Personal) AS Generado_x,
           d.Id_Item, i.Desc_Larga AS Desc_Item, d.Cant_Solic, u.Desc_Corta AS UndMedida, d.Cantd_Aprobada,
           p.Desc_Corta AS UndMed_Proceso,
           ELT(d.Estado + 1, 'NO APROBADO', 'REGISTRADO', 'APROBADO', 'EN ORDEN') AS Estado_Linea
      FROM log_requerimiento_cab c
      JOIN gen_locales l ON l.Id_Local = c.Id_Local
      LEFT JOIN log_requerimiento_det d ON d.Id_Requerimiento = c.Id_Requerimiento
      LEFT JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.Id_UndMed
      LEFT JOIN log_undmedida p ON p.Id_UndMedida = d.UndMed_Proceso
     WHERE c.Id_Requerimiento = pIdRequerimiento
     ORDER BY i.Desc_Larga;
END;
