CREATE TABLE IF NOT EXISTS log_orden_cabecera (
    Id_Orden        VARCHAR(15) NOT NULL,
    Id_Local        VARCHAR(5) NOT NULL DEFAULT '',
    Correativo      VARCHAR(10) NOT NULL DEFAULT '',
    Tipo_Orden      VARCHAR(1) NOT NULL DEFAULT '',
    Fec_Emision     DATE NOT NULL DEFAULT '1900-01-01',
    Id_CondPago     VARCHAR(15) NOT NULL DEFAULT '',
    FecAtenc        DATE NOT NULL DEFAULT '1900-01-01',
    Id_Proveedor    VARCHAR(15) NOT NULL DEFAULT '',
    Id_LocAtenc     VARCHAR(5) NOT NULL DEFAULT '',
    Justifica       VARCHAR(240) NOT NULL DEFAULT '',
    Anotacion       VARCHAR(240) NOT NULL DEFAULT '',
    Monto_Afecto    DECIMAL(16,4) NOT NULL DEFAULT 0,
    Monto_Impuesto  DECIMAL(16,4) NOT NULL DEFAULT 0,
    Monto_Total     DECIMAL(16,4) NOT NULL DEFAULT 0,
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_User_Aprueba VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Aprueba     DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Aprueba     DECIMAL(4,0) NOT NULL DEFAULT 0,
    User_Crea       VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Orden)
);

CREATE TABLE IF NOT EXISTS log_orden_detalle (
    Id_Registro      VARCHAR(15) NOT NULL,
    Id_Orden         VARCHAR(15) NOT NULL DEFAULT '',
    Id_Item          VARCHAR(5) NOT NULL DEFAULT '',
    Adic_Descripcion VARCHAR(240) NOT NULL DEFAULT '',
    Id_UndMedida     VARCHAR(15) NOT NULL DEFAULT '',
    Cantidad         DECIMAL(18,6) NOT NULL DEFAULT 0,
    Prec_Unit        DECIMAL(18,6) NOT NULL DEFAULT 0,
    Valor_Compra     DECIMAL(16,4) NOT NULL DEFAULT 0,
    Valor_Impuesto   DECIMAL(16,4) NOT NULL DEFAULT 0,
    Total_Compra     DECIMAL(16,4) NOT NULL DEFAULT 0,
    Id_DetRequer     VARCHAR(15) NOT NULL DEFAULT '',
    Cantd_Ingreso    DECIMAL(18,6) NOT NULL DEFAULT 0,
    Id_User          VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Orden),
    KEY (Id_DetRequer),
    KEY (Id_Item),
    FOREIGN KEY (Id_Orden) REFERENCES log_orden_cabecera (Id_Orden)
);

CREATE FUNCTION log_estado_orden(pEstado INT) RETURNS VARCHAR(10) DETERMINISTIC NO SQL
BEGIN
    RETURN ELT(pEstado + 1, 'ANULADA', 'REGISTRADA', 'CERRADA', 'APROBADA');
END;

CREATE FUNCTION log_con_impuesto(pValor DECIMAL(36,12)) RETURNS DECIMAL(36,12) READS SQL DATA
BEGIN
    RETURN ROUND(pValor * (100 + CAST(prg_parametro('CTB01') AS DECIMAL(9,4))) / 100, 12);
END;

-- Of the item's latest receipt, per purchase unit and before tax; 0 when it was never bought.
CREATE FUNCTION log_ultimo_precio(pIdItem VARCHAR(5)) RETURNS DECIMAL(18,6) READS SQL DATA
BEGIN
    RETURN IFNULL((SELECT m.PU_Compra_Presenta
                     FROM log_orden_detalle o JOIN log_movalmacen_det m ON m.Id_DetOCompra = o.Id_Registro
                    WHERE o.Id_Item = pIdItem ORDER BY RIGHT(m.Id_Registro, 10) DESC LIMIT 1), 0);
END;

CREATE PROCEDURE log_items_para_ocompra()
BEGIN
    SELECT d.Id_Registro, l.Desc_Larga AS Desc_Local, c.Id_Requerimiento, c.Fec_Emision, c.Fec_Atencion,
           i.Desc_Larga AS Desc_Item, u.Desc_Larga AS Desc_UMedida, d.Cantd_Aprobada,
           log_ultimo_precio(d.Id_Item) AS UltimoPrecio
      FROM log_requerimiento_det d
      JOIN log_requerimiento_cab c ON c.Id_Requerimiento = d.Id_Requerimiento AND c.Estado <> 0
      JOIN gen_locales l ON l.Id_Local = c.Id_Local
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.UndMed_Proceso
     WHERE d.Estado = 2
     ORDER BY c.Fec_Atencion, i.Desc_Larga;
END;

CREATE PROCEDURE log_linea_item_compra(pIdRegistro VARCHAR(15))
BEGIN
    SELECT c.Id_Requerimiento, c.Fec_Emision, l.Desc_Larga AS Desc_Local, log_nombre_personal(c.Id_Personal) AS Generado_x,
           i.Desc_Larga AS Desc_Item, u.Desc_Larga AS Desc_UM_Larga, d.Cantd_Aprobada,
           log_ultimo_precio(d.Id_Item) AS UltimoPrecio
      FROM log_requerimiento_det d
      JOIN log_requerimiento_cab c ON c.Id_Requerimiento = d.Id_Requerimiento
      JOIN gen_locales l ON l.Id_Local = c.Id_Local
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.UndMed_Proceso
     WHERE d.Id_Registro = pIdRegistro;
END;

CREATE PROCEDURE log_detalle_ordencompra_x_ocompra(pIdOrden VARCHAR(15))
BEGIN
    SELECT i.Desc_Larga AS Desc_Item, u.Desc_Larga AS Desc_UndMedida, d.Cantidad, d.Prec_Unit, d.Valor_Compra,
           d.Valor_Impuesto, d.Total_Compra, d.Id_Registro, d.Id_DetRequer, d.Id_Item, d.Id_User
      FROM log_orden_detalle d
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.Id_UndMedida
     WHERE d.Id_Orden = pIdOrden
     ORDER BY d.Id_Registro;
END;

CREATE PROCEDURE log_listado_ordenes()
BEGIN
    SELECT CONCAT(o.Id_Local, '-', o.Correativo) AS Cod_Orden, IF(o.Tipo_Orden = 'C', 'COMPRA', 'SERVICIO') AS Tipo,
           o.Fec_Emision, c.Desc_Corta AS Cond_Pago, l.Desc_Larga AS Desc_Local, p.RazSocial, o.Monto_Total,
           log_estado_orden(o.Estado) AS Desc_Estado, o.Id_Orden, o.Estado, o.User_Crea
      FROM log_orden_cabecera o
      JOIN ctb_condiciones_pago c ON c.Id_Condicion = o.Id_CondPago
      JOIN gen_locales l ON l.Id_Local = o.Id_LocAtenc
      JOIN log_proveedores p ON p.Id_Proveedor = o.Id_Proveedor
     ORDER BY o.Correativo DESC;
END;

-- The header's amounts are rounded once, from the exact values of the lines.
CREATE PROCEDURE log_totalizar_orden(pIdOrden VARCHAR(15))
BEGIN
    DECLARE vValor DECIMAL(36,12);

    UPDATE log_orden_detalle
       SET Valor_Compra = ROUND(Cantidad * Prec_Unit, 4), Total_Compra = ROUND(log_con_impuesto(Cantidad * Prec_Unit), 4),
           Valor_Impuesto = ROUND(log_con_impuesto(Cantidad * Prec_Unit) - Cantidad * Prec_Unit, 4)
     WHERE Id_Orden = pIdOrden;
    SELECT IFNULL(SUM(Cantidad * Prec_Unit), 0) INTO vValor FROM log_orden_detalle WHERE Id_Orden = pIdOrden;
    UPDATE log_orden_cabecera
       SET Monto_Afecto = ROUND(vValor, 4), Monto_Impuesto = ROUND(log_con_impuesto(vValor) - vValor, 4),
           Monto_Total = ROUND(log_con_impuesto(vValor), 4)
     WHERE Id_Orden = pIdOrden;
END;

-- Moves doc_lineas to log_ordenadas. Nuevo numbers, from 0, the lines that are not stored yet.
CREATE PROCEDURE log_leer_ordenadas()
BEGIN
    DROP TEMPORARY TABLE IF EXISTS log_ordenadas;
    CREATE TEMPORARY TABLE log_ordenadas (
        Id_Registro VARCHAR(15), Id_Item VARCHAR(5), Cantidad DECIMAL(18,6), Prec_Unit DECIMAL(18,6),
        Id_DetRequer VARCHAR(15), Id_User VARCHAR(5), Nuevo INT
    ) ENGINE = MEMORY;
    INSERT INTO log_ordenadas
    SELECT doc_campo(Registro, 2), doc_campo(Registro, 3), doc_campo(Registro, 4), doc_campo(Registro, 5),
           doc_campo(Registro, 6), doc_campo(Registro, 7),
           IF(doc_campo(Registro, 2) = REPEAT('X', 15),
              ROW_NUMBER() OVER (PARTITION BY doc_campo(Registro, 2) ORDER BY Numero) - 1, NULL)
      FROM doc_lineas;

    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_ordenadas WHERE Cantidad <= 0 OR Prec_Unit <= 0),
                    'Las cantidades y los precios deben ser mayores a cero');
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_ordenadas WHERE Id_Item NOT IN (SELECT Id_Item FROM log_items)),
                    'Un item no está registrado');
END;

-- The text must list the order's stored lines as they are, so one that is stale, or sent twice, adds nothing.
CREATE PROCEDURE log_cotejar_ordenadas(pIdOrden VARCHAR(15))
BEGIN
    DECLARE vEnviadas, vIguales INT;

    SELECT COUNT(*), COUNT(DISTINCT d.Id_Registro) INTO vEnviadas, vIguales
      FROM log_ordenadas o
      LEFT JOIN log_orden_detalle d ON d.Id_Orden = pIdOrden AND d.Id_Registro = o.Id_Registro AND d.Id_Item = o.Id_Item
                                   AND d.Cantidad = o.Cantidad AND d.Prec_Unit = o.Prec_Unit
     WHERE o.Nuevo IS NULL;
    CALL prg_exigir(vIguales = vEnviadas AND vIguales = (SELECT COUNT(*) FROM log_orden_detalle WHERE Id_Orden = pIdOrden),
                    'La orden cambió en otra estación; vuelva a abrirla');
END;

-- Marks as ordered the requirement lines that the new lines come from. Their requirements are locked first, in
-- order, as their approval locks them: reading one under a shared lock while its approval holds it and waits for
-- a line taken here would deadlock.
CREATE PROCEDURE log_tomar_aprobadas()
BEGIN
    DECLARE vPedidas, vTomadas INT;
    DECLARE vIdRequerimiento VARCHAR(15);
    DECLARE cRequerimientos CURSOR FOR
        SELECT DISTINCT d.Id_Requerimiento
          FROM log_ordenadas o JOIN log_requerimiento_det d ON d.Id_Registro = o.Id_DetRequer
         WHERE o.Nuevo IS NOT NULL ORDER BY d.Id_Requerimiento;

    OPEN cRequerimientos;
    BEGIN
        DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cRequerimientos;
        LOOP
            FETCH cRequerimientos INTO vIdRequerimiento;
            SELECT COUNT(*) INTO vTomadas FROM log_requerimiento_cab
             WHERE Id_Requerimiento = vIdRequerimiento FOR UPDATE;
        END LOOP;
    END;

    SELECT COUNT(Nuevo) INTO vPedidas FROM log_ordenadas WHERE Id_DetRequer <> REPEAT('X', 15);
    UPDATE log_requerimiento_det d
      JOIN log_ordenadas o ON o.Id_DetRequer = d.Id_Registro AND o.Nuevo IS NOT NULL
       SET d.Estado = 3
     WHERE d.Estado = 2 AND d.Id_Item = o.Id_Item AND d.Cantd_Aprobada = o.Cantidad
       AND EXISTS (SELECT 1 FROM log_requerimiento_cab c WHERE c.Id_Requerimiento = d.Id_Requerimiento AND c.Estado <> 0);
    SET vTomadas = ROW_COUNT();
    CALL prg_exigir(vTomadas = vPedidas, 'Un item requerido ya está en otra orden o su aprobación cambió');
END;

CREATE PROCEDURE log_grabar_ocompra(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vId, vIdLocal, vTipo, vIdCondicion, vIdProveedor, vIdRecibe, vIdUser VARCHAR(4000);
    DECLARE vEmision, vAtencion DATE;
    DECLARE vEstado, vNuevas INT;
    DECLARE vPrimero BIGINT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 'C|t|t|t|t|f|t|f|t|t|t|n|n|n|e|t', 'D|t|t|n|n|t|t', vCabecera);
    SET vId = doc_campo(vCabecera, 2), vIdLocal = doc_campo(vCabecera, 3), vTipo = doc_campo(vCabecera, 5),
        vEmision = doc_campo(vCabecera, 6), vIdCondicion = doc_campo(vCabecera, 7), vAtencion = doc_campo(vCabecera, 8),
        vIdProveedor = doc_campo(vCabecera, 9), vIdRecibe = doc_campo(vCabecera, 10), vIdUser = doc_campo(vCabecera, 16);
    CALL prg_exigir(vEmision > '1900-01-01', 'Ingrese fecha de emisión');
    CALL prg_exigir(vAtencion >= vEmision, 'La fecha de atención no puede ser menor a la de emisión');
    CALL prg_exigir(EXISTS (SELECT 1 FROM ctb_condiciones_pago WHERE Id_Condicion = vIdCondicion),
                    'Seleccione condición de pago');
    CALL prg_exigir(EXISTS (SELECT 1 FROM log_proveedores WHERE Id_Proveedor = vIdProveedor), 'Seleccione Proveedor');
    CALL prg_exigir(EXISTS (SELECT 1 FROM gen_locales WHERE Id_Local = vIdRecibe), 'Seleccione local de recepción');
    CALL prg_exigir(EXISTS (SELECT 1 FROM gen_locales WHERE Id_Local = vIdLocal), 'El local no está registrado');
    CALL seg_exigir_usuario(vIdUser);
    CALL prg_exigir(vTipo IN ('C', 'S'), 'El tipo de orden no es válido');
    CALL log_leer_ordenadas();

    START TRANSACTION;
    IF vId <> REPEAT('X', 15) THEN
        SELECT MAX(Estado) INTO vEstado FROM log_orden_cabecera WHERE Id_Orden = vId FOR UPDATE;
        CALL prg_exigir(vEstado = 1, 'Esta orden ya ha sido procesada');
    END IF;
    CALL log_cotejar_ordenadas(vId);
    CALL log_tomar_aprobadas();

    IF vId = REPEAT('X', 15) THEN
        CALL prg_nuevo_id_de_local(vIdLocal, 'LOG10', vId);
        INSERT INTO log_orden_cabecera (Id_Orden, Id_Local, Correativo, Tipo_Orden, Fec_Emision, Id_Proveedor, Estado,
                                        User_Crea)
        VALUES (vId, vIdLocal, RIGHT(vId, 10), vTipo, vEmision, vIdProveedor, 1, vIdUser);
    END IF;
    UPDATE log_orden_cabecera
       SET Id_CondPago = vIdCondicion, FecAtenc = vAtencion, Id_LocAtenc = vIdRecibe, Justifica = doc_campo(vCabecera, 11)
     WHERE Id_Orden = vId;

    SELECT COUNT(Nuevo) INTO vNuevas FROM log_ordenadas;
    IF vNuevas > 0 THEN
        CALL prg_reservar_indices('LOG11', vNuevas, vPrimero);
        INSERT INTO log_orden_detalle (Id_Registro, Id_Orden, Id_Item, Id_UndMedida, Cantidad, Prec_Unit, Id_DetRequer,
                                       Id_User)
        SELECT prg_id_de_local(LEFT(vId, 5), vPrimero + o.Nuevo), vId, o.Id_Item, IFNULL(r.UndMed_Proceso, i.Id_UM_Compra),
               o.Cantidad, o.Prec_Unit, o.Id_DetRequer, o.Id_User
          FROM log_ordenadas o
          JOIN log_items i ON i.Id_Item = o.Id_Item
          LEFT JOIN log_requerimiento_det r ON r.Id_Registro = o.Id_DetRequer
         WHERE o.Nuevo IS NOT NULL;
    END IF;
    CALL log_totalizar_orden(vId);
    COMMIT;
    SELECT vId AS Id_Orden;
END;

-- An order without lines gives one row, whose Desc_Item is NULL.
CREATE PROCEDURE rpt_log_orden(pIdOrden VARCHAR(15))
BEGIN
    SELECT CONCAT(o.Id_Local, '-', o.Correativo) AS Cod_Orden, log_estado_orden(o.Estado) AS Desc_Estado, o.Fec_Emision,
           o.FecAtenc, o.Justifica, o.Monto_Afecto, o.Monto_Impuesto, o.Monto_Total, c.Desc_Larga AS Cond_Pago,
           p.RazSocial, p.NumDoc, p.Direccion, p.telef01 AS Telefono, p.Email01, l.Desc_Larga AS Desc_Local,
           l.Direccion AS Direccion_Local, log_nombre_personal(e.Id_Personal) AS Elaborado_x,
           log_nombre_personal(a.Id_Personal) AS Aprobado_x, o.Fec_Aprueba, d.Id_Item, i.Desc_Larga AS Desc_Item,
           u.Desc_Corta AS UndMedida, d.Cantidad, d.Prec_Unit, d.Valor_Compra
      FROM log_orden_cabecera o
      JOIN ctb_condiciones_pago c ON c.Id_Condicion = o.Id_CondPago
      JOIN log_proveedores p ON p.Id_Proveedor = o.Id_Proveedor
      JOIN gen_locales l ON l.Id_Local = o.Id_LocAtenc
      LEFT JOIN seg_usuarios e ON e.Id_User = o.User_Crea
      LEFT JOIN seg_usuarios a ON a.Id_User = o.Id_User_Aprueba
      LEFT JOIN log_orden_detalle d ON d.Id_Orden = o.Id_Orden
      LEFT JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.Id_UndMedida
     WHERE o.Id_Orden = pIdOrden
     ORDER BY i.Desc_Larga, d.Id_Registro;
END;
