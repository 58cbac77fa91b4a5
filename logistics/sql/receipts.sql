CREATE TABLE IF NOT EXISTS ctb_docxpagar (
    Id_Documento     VARCHAR(15) NOT NULL,
    Id_DocTrib       VARCHAR(15) NOT NULL DEFAULT '',
    Serie            VARCHAR(4) NOT NULL DEFAULT '',
    NumDoc           VARCHAR(8) NOT NULL DEFAULT '',
    FecEmision       DATE NOT NULL DEFAULT '1900-01-01',
    Id_CondPago      VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Vencim       DATE NOT NULL DEFAULT '1900-01-01',
    Id_Emisor        VARCHAR(15) NOT NULL DEFAULT '',
    Afecto           DECIMAL(16,4) NOT NULL DEFAULT 0,
    Impuesto         DECIMAL(16,4) NOT NULL DEFAULT 0,
    Total            DECIMAL(16,4) NOT NULL DEFAULT 0,
    Saldo            DECIMAL(16,4) NOT NULL DEFAULT 0,
    Id_User_Registra VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Documento),
    UNIQUE KEY (Id_Emisor, Id_DocTrib, Serie, NumDoc)
);

-- Cantidad is what is still to come.
CREATE PROCEDURE log_items_para_ingreso_x_compra_local_proveedor(pIdLocal VARCHAR(5), pIdProveedor VARCHAR(15))
BEGIN
    SELECT o.Id_Orden, CONCAT(o.Id_Local, '-', o.Correativo) AS Cod_Orden, o.Fec_Emision, o.Justifica, d.Id_Registro,
           d.Id_Item, i.Desc_Larga AS Desc_Item, u.Desc_Larga AS Desc_UMed, d.Cantidad - d.Cantd_Ingreso AS Cantidad,
           d.Prec_Unit
      FROM log_orden_cabecera o
      JOIN log_orden_detalle d ON d.Id_Orden = o.Id_Orden AND d.Cantd_Ingreso < d.Cantidad
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.Id_UndMedida
     WHERE o.Estado = 3 AND o.Id_LocAtenc = pIdLocal AND o.Id_Proveedor = pIdProveedor
     ORDER BY o.Fec_Emision, o.Id_Orden, i.Desc_Larga;
END;

-- Turns the D records of doc_lineas into log_partidas, and counts them as received on their order lines.
CREATE PROCEDURE log_recibir_lineas(pIdLocal VARCHAR(5), pIdProveedor VARCHAR(15))
BEGIN
    DECLARE vEnviadas, vValidas, vDistintas INT;

    CALL log_preparar_partidas();
    INSERT INTO log_partidas (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo, PU_Compra_Presenta,
                              Id_DetOCompra, Ser_Guia, Num_Guia)
    SELECT Numero - 1, '', '', doc_campo(Registro, 3), 0, doc_campo(Registro, 4), doc_campo(Registro, 2),
           doc_campo(Registro, 5), doc_campo(Registro, 6)
      FROM doc_lineas WHERE Tipo = 'D';
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_partidas WHERE Cantd_Presenta <= 0 OR PU_Compra_Presenta <= 0),
                    'Las cantidades y los precios deben ser mayores a cero');

    SELECT COUNT(*), COUNT(o.Id_Orden), COUNT(DISTINCT p.Id_DetOCompra) INTO vEnviadas, vValidas, vDistintas
      FROM log_partidas p
      LEFT JOIN log_orden_detalle d ON d.Id_Registro = p.Id_DetOCompra
      LEFT JOIN log_orden_cabecera o
             ON o.Id_Orden = d.Id_Orden AND o.Estado = 3 AND o.Id_LocAtenc = pIdLocal AND o.Id_Proveedor = pIdProveedor;
    CALL prg_exigir(vEnviadas > 0, 'Debe de tener al menos un item por ingresar');
    CALL prg_exigir(vValidas = vEnviadas, 'Los items deben ser de una orden aprobada de este proveedor para este local');
    CALL prg_exigir(vDistintas = vEnviadas, 'Una línea de la orden está repetida');

    UPDATE log_partidas p
      JOIN log_orden_detalle d ON d.Id_Registro = p.Id_DetOCompra
      JOIN log_items i ON i.Id_Item = d.Id_Item AND i.Id_UM_Compra = d.Id_UndMedida AND i.Fx_desglose > 0
       SET p.Id_Item = d.Id_Item, p.Id_UM_Presenta = d.Id_UndMedida,
           p.Cantd_Calculo = ROUND(p.Cantd_Presenta * i.Fx_desglose, 6),
           p.PU_Compra_Calculo = ROUND(p.PU_Compra_Presenta / i.Fx_desglose, 6);
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_partidas WHERE Id_Item = ''),
                    'La unidad de compra de un item ya no es la de su orden');

    UPDATE log_orden_detalle d JOIN log_partidas p ON p.Id_DetOCompra = d.Id_Registro
       SET d.Cantd_Ingreso = d.Cantd_Ingreso + p.Cantd_Presenta;
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM log_partidas p JOIN log_orden_detalle d ON d.Id_Registro = p.Id_DetOCompra
                                 WHERE d.Cantd_Ingreso > d.Cantidad),
                    'La cantidad ingresada excede lo pendiente de la orden');
END;

CREATE PROCEDURE log_registro_ingeso_x_compra(pTexto LONGTEXT)
BEGIN
    DECLARE vFactura, vMovimiento, vMensaje, vIdDocTrib, vIdProveedor, vSerie, vNumero, vIdCondicion, vIdUser, vIdLocal
        VARCHAR(4000);
    DECLARE vIdNota, vIdDocumento VARCHAR(15);
    DECLARE vEmision, vVencimiento DATE;
    DECLARE vTotal, vAfecto DECIMAL(16,4);
    DECLARE vProveedores INT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Resultado, '' AS pIdMovimiento, vMensaje AS Mensaje;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 'F|t|t|t|t|f|t|f|n|t|t', 'C|t|t D|t|n|n|t|t', vFactura);
    CALL prg_exigir((SELECT MAX(Numero) = 1 FROM doc_lineas WHERE Tipo = 'C'), 'El texto del documento está mal formado');
    SELECT Registro INTO vMovimiento FROM doc_lineas WHERE Numero = 1;
    SET vIdDocTrib = doc_campo(vFactura, 2), vIdProveedor = doc_campo(vFactura, 3), vSerie = doc_campo(vFactura, 4),
        vNumero = doc_campo(vFactura, 5), vEmision = doc_campo(vFactura, 6), vIdCondicion = doc_campo(vFactura, 7),
        vVencimiento = doc_campo(vFactura, 8), vTotal = doc_campo(vFactura, 9), vIdUser = doc_campo(vFactura, 10),
        vIdLocal = doc_campo(vFactura, 11);
    CALL prg_exigir(EXISTS (SELECT 1 FROM log_almacenes
                             WHERE Id_Almacen = doc_campo(vMovimiento, 2) AND Compras = 1 AND Estado = 1),
                    'El almacén no recibe compras');
    CALL prg_exigir(EXISTS (SELECT 1 FROM ctb_doctributario WHERE Id_DocTrib = vIdDocTrib AND Recep = 1),
                    'Seleccione tipo de comprobante');
    CALL prg_exigir(vSerie <> '' AND vNumero <> '', 'Ingrese serie y correlativo del comprobante');
    CALL prg_exigir(vEmision > '1900-01-01' AND vVencimiento >= vEmision, 'Las fechas del comprobante no son válidas');
    CALL prg_exigir(EXISTS (SELECT 1 FROM ctb_condiciones_pago WHERE Id_Condicion = vIdCondicion),
                    'Seleccione condición de pago del comprobante');
    CALL prg_exigir(vTotal > 0, 'Ingrese monto del comprobante');
    CALL seg_exigir_usuario(vIdUser);

    START TRANSACTION;
    -- One receipt of a supplier at a time, which guards both its invoices and its order lines.
    SELECT COUNT(*) INTO vProveedores FROM log_proveedores WHERE Id_Proveedor = vIdProveedor FOR UPDATE;
    CALL prg_exigir(vProveedores = 1, 'Seleccione Emisor del comprobante');
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM ctb_docxpagar WHERE Id_Emisor = vIdProveedor AND Id_DocTrib = vIdDocTrib
                                                              AND Serie = vSerie AND NumDoc = vNumero),
                    'El comprobante ya está registrado para este proveedor');
    CALL log_recibir_lineas(vIdLocal, vIdProveedor);
    CALL prg_exigir((SELECT ABS(vTotal - SUM(ROUND(log_con_impuesto(Cantd_Presenta * PU_Compra_Presenta), 4))) <= 0.15
                       FROM log_partidas),
                    'Incoherencia entre el valor total del comprobante y a valorización del Ingreso');
    CALL log_mover_stock(vIdLocal, doc_campo(vMovimiento, 2), doc_campo(vMovimiento, 3), 'I', CURDATE(), vIdUser, vIdNota);

    SET vAfecto = ROUND(vTotal / log_con_impuesto(1), 4);
    CALL prg_nuevo_id_de_local(vIdLocal, 'CTB11', vIdDocumento);
    INSERT INTO ctb_docxpagar (Id_Documento, Id_DocTrib, Serie, NumDoc, FecEmision, Id_CondPago, Fec_Vencim, Id_Emisor,
                               Afecto, Impuesto, Total, Saldo, Id_User_Registra)
    VALUES (vIdDocumento, vIdDocTrib, vSerie, vNumero, vEmision, vIdCondicion, vVencimiento, vIdProveedor, vAfecto,
            vTotal - vAfecto, vTotal, vTotal, vIdUser);
    UPDATE log_movalmacen_det SET Id_DocPago = vIdDocumento WHERE Id_Cabecera = vIdNota;
    COMMIT;
    SELECT '1' AS Resultado, vIdNota AS pIdMovimiento, 'Ingreso registrado' AS Mensaje;
END;
