-- Invoices and receipts written by hand, whose lines may come from settlements.

CREATE PROCEDURE com_items_facturables()
BEGIN
    SELECT i.Id_Grupo, IFNULL(g.Desc_Larga, 'SIN GRUPO') AS Desc_Grupo, i.Id_Item, i.Desc_Larga AS Desc_Item,
           u.Desc_Larga AS UndMedida
      FROM log_items i
      LEFT JOIN gen_tcomunes g ON g.Id_Registro = i.Id_Grupo
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = i.Id_UM_Consumo
     WHERE i.Comercial = 1 AND i.Estado = 1 ORDER BY Desc_Grupo, Desc_Item;
END;

-- What ties a document's line to one item of a settlement.
CREATE FUNCTION ope_enlace(pIdLiquidacion VARCHAR(15), pIdItem VARCHAR(5), pGenerada DATE) RETURNS VARCHAR(30)
    DETERMINISTIC NO SQL
BEGIN
    RETURN CONCAT(pIdLiquidacion, '|', pIdItem, '|', DATE_FORMAT(pGenerada, '%Y%m%d'));
END;

-- One line for each item of an approved settlement, at the average of the prices it was sold at.
CREATE PROCEDURE com_items_por_facturar_resumen_liquidacion()
BEGIN
    SELECT c.Id_Cliente, e.RazSocial, c.Id_Liquidacion, c.Fec_Generacion, c.Fec_Desde, c.Fec_Hasta, c.Id_Local,
           r.Id_Item, i.Desc_Larga, ROUND(r.Total_Linea / r.Cantidad, 2) AS PUnitario, r.Cantidad, r.Total_Linea,
           ope_enlace(c.Id_Liquidacion, r.Id_Item, c.Fec_Generacion) AS Identificador
      FROM (SELECT c.Id_Liquidacion, d.Id_Item, SUM(d.Cantidad) AS Cantidad, SUM(l.Total_LInea) AS Total_Linea
              FROM ope_liquida_cab c
              STRAIGHT_JOIN ope_liquida_det l ON l.Id_Liquidacion = c.Id_Liquidacion AND l.Facturado = 0
              STRAIGHT_JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta
             WHERE c.Estado = 2 GROUP BY c.Id_Liquidacion, d.Id_Item) r
      JOIN ope_liquida_cab c ON c.Id_Liquidacion = r.Id_Liquidacion
      JOIN com_clientes e ON e.Id_Cliente = c.Id_Cliente
      JOIN log_items i ON i.Id_Item = r.Id_Item
     ORDER BY c.Fec_Generacion, c.Id_Liquidacion, i.Desc_Larga;
END;

-- Fills ctb_lineas from doc_lineas, and refuses lines or a header that do not add up.
CREATE PROCEDURE ctb_documento_leer_lineas(pCabecera VARCHAR(4000))
BEGIN
    DECLARE vLineas, vNumeros, vDesconocidas, vDescuadradas, vSinBase, vCuadra INT;

    CALL ctb_preparar_lineas();
    INSERT INTO ctb_lineas (NumLinea, Id_Item, Anota_descrip, Cantidad, Val_Unitario, Precio_Unitario, Descuento,
                            Valor_Venta, AfectacionIgv, Base_IGV, Porcentaje_IGV, Importe_IGV, Importe_ISC,
                            Importe_ICBPER, Importe_Total, Enlace, Origen)
    SELECT doc_campo(Registro, 2), doc_campo(Registro, 3), doc_campo(Registro, 4), doc_campo(Registro, 5),
           doc_campo(Registro, 6), doc_campo(Registro, 7), doc_campo(Registro, 8), doc_campo(Registro, 9),
           doc_campo(Registro, 10), doc_campo(Registro, 11), doc_campo(Registro, 12), doc_campo(Registro, 13),
           doc_campo(Registro, 14), doc_campo(Registro, 15), doc_campo(Registro, 16),
           SUBSTRING_INDEX(SUBSTRING_INDEX(Registro, '|', 19), '|', -3), doc_campo(Registro, 20)
      FROM doc_lineas;

    SELECT COUNT(*), COUNT(DISTINCT IF(l.NumLinea BETWEEN 1 AND 99, l.NumLinea, NULL)),
           SUM(i.Id_Item IS NULL OR NOT ctb_codigo_activo('SNT18', l.AfectacionIgv)),
           SUM(LEAST(l.Cantidad, l.Precio_Unitario) <= 0
               OR LEAST(l.Val_Unitario, l.Descuento, l.Porcentaje_IGV, l.Importe_ISC, l.Importe_ICBPER) < 0
               OR l.Valor_Venta <> ROUND(l.Cantidad * l.Val_Unitario, 2)
               OR l.Base_IGV <> GREATEST(l.Valor_Venta - l.Descuento, 0)
               OR l.Importe_IGV <> ROUND(l.Base_IGV * l.Porcentaje_IGV / 100, 2)
               OR l.Importe_Total <> l.Base_IGV + l.Importe_IGV + l.Importe_ISC + l.Importe_ICBPER),
           SUM(l.Base_IGV <= 0),
           (SUM(l.Valor_Venta), SUM(l.Descuento), 0, 0, 0, SUM(l.Base_IGV), SUM(l.Importe_IGV), SUM(l.Importe_ISC),
            SUM(l.Importe_ICBPER), SUM(l.Importe_Total))
           = (doc_campo(pCabecera, 13), doc_campo(pCabecera, 14), doc_campo(pCabecera, 15), doc_campo(pCabecera, 16),
              doc_campo(pCabecera, 17), doc_campo(pCabecera, 18), doc_campo(pCabecera, 19), doc_campo(pCabecera, 20),
              doc_campo(pCabecera, 21), doc_campo(pCabecera, 22))
      INTO vLineas, vNumeros, vDesconocidas, vDescuadradas, vSinBase, vCuadra
      FROM ctb_lineas l LEFT JOIN log_items i ON i.Id_Item = l.Id_Item;
    CALL prg_exigir(vLineas > 0, 'El comprobante no tiene items');
    CALL prg_exigir(vNumeros = vLineas, 'Los números de línea deben ser distintos, del 1 al 99');
    CALL prg_exigir(vDesconocidas = 0, 'Un item o su tipo de afectación no está registrado');
    CALL prg_exigir(vDescuadradas = 0, 'Los importes de una línea no son válidos');
    -- SUNAT refuses a taxed line whose base is 0.00.
    CALL prg_exigir(vSinBase = 0, 'Una línea no tiene base imponible: su descuento debe ser menor que su valor venta');
    CALL prg_exigir(vCuadra, 'Los totales del comprobante no coinciden con sus líneas');
END;

-- Marks as invoiced what the lines of ctb_lineas take from settlements, which stay locked. Such a line bills what is
-- left of its item in the settlement, at the average price that com_items_por_facturar_resumen_liquidacion offers.
CREATE PROCEDURE ctb_documento_tomar_liquidaciones(pIdCliente VARCHAR(5))
BEGIN
    DECLARE vEnlace, vIdLiquidacion, vIdItem, vOrigen VARCHAR(30);
    DECLARE vCantidad, vPrecio, vPendiente, vPrecioLiquidado DECIMAL(18,6);
    DECLARE vEstado INT;
    DECLARE cLineas CURSOR FOR
        SELECT Enlace, SUBSTRING_INDEX(Enlace, '|', 1), Id_Item, Cantidad, Precio_Unitario, Origen FROM ctb_lineas
         WHERE Origen = 'L' OR Enlace <> 'XXXXXXXXXXXXXXX|XXXXX|XXXXXXXX' ORDER BY Enlace;
    DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cLineas;

    OPEN cLineas;
    LOOP
        FETCH cLineas INTO vEnlace, vIdLiquidacion, vIdItem, vCantidad, vPrecio, vOrigen;
        SELECT MIN(Estado) INTO vEstado FROM ope_liquida_cab
         WHERE Id_Liquidacion = vIdLiquidacion AND Id_Cliente = pIdCliente AND vOrigen = 'L'
           AND ope_enlace(Id_Liquidacion, vIdItem, Fec_Generacion) = vEnlace FOR UPDATE;
        CALL prg_exigir(vEstado IS NOT NULL, CONCAT('El item ', vIdItem, ' no es de una liquidación de este cliente'));
        CALL prg_exigir(vEstado >= 2, CONCAT('La liquidación ', vIdLiquidacion, ' no está aprobada'));

        SELECT SUM(d.Cantidad), ROUND(SUM(l.Total_LInea) / SUM(d.Cantidad), 2) INTO vPendiente, vPrecioLiquidado
          FROM ope_liquida_det l STRAIGHT_JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta
         WHERE l.Id_Liquidacion = vIdLiquidacion AND l.Facturado = 0 AND d.Id_Item = vIdItem;
        CALL prg_exigir(vPendiente IS NOT NULL, CONCAT('El item ', vIdItem, ' de la liquidación ya fue facturado'));
        CALL prg_exigir(vPendiente = vCantidad,
                        CONCAT('La cantidad del item ', vIdItem, ' no coincide con la de la liquidación'));
        CALL prg_exigir(vPrecioLiquidado = vPrecio,
                        CONCAT('El precio unitario del item ', vIdItem, ' no coincide con el de la liquidación'));
        CALL ope_marcar_facturado(vIdLiquidacion, vIdItem, 1);
    END LOOP;
END;

CREATE PROCEDURE ope_marcar_facturado(pIdLiquidacion VARCHAR(15), pIdItem VARCHAR(5), pFacturado INT)
BEGIN
    UPDATE ope_liquida_det l SET l.Facturado = pFacturado
     WHERE l.Id_Liquidacion = pIdLiquidacion
       AND (SELECT d.Id_Item FROM com_venta_det d WHERE d.Id_Registro = l.Id_RegDetVenta) = pIdItem;
END;

CREATE PROCEDURE ctb_registra_doc_emitir(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vMensaje VARCHAR(4000);
    DECLARE vIdSerie, vIdCliente, vIdCondicion, vIdDocumento VARCHAR(15);
    DECLARE vFecha, vVence DATE;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000', SQLSTATE '22001', SQLSTATE '22003', SQLSTATE '22007' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS Id_Documento;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 'C|t|t|t|t|t|f|t|t|t|t|t|n|n|n|n|n|n|n|n|n|n|t|f|t|t',
                  'D|e|t|t|n|n|n|n|n|t|n|n|n|n|n|n|t|t|t|[LM]', vCabecera);
    SET vIdSerie = doc_campo(vCabecera, 5), vFecha = doc_campo(vCabecera, 7), vIdCliente = doc_campo(vCabecera, 8),
        vIdCondicion = doc_campo(vCabecera, 23), vVence = doc_campo(vCabecera, 24);

    START TRANSACTION;
    CALL ctb_documento_leer_lineas(vCabecera);
    -- The settlements are documents, locked before the series.
    CALL ctb_documento_tomar_liquidaciones(vIdCliente);
    CALL ctb_validar_emision(vIdSerie, doc_campo(vCabecera, 2), doc_campo(vCabecera, 9), doc_campo(vCabecera, 10),
                             doc_campo(vCabecera, 11));
    CALL prg_exigir((SELECT Id_DocTrib = doc_campo(vCabecera, 4) AND CodSerie = doc_campo(vCabecera, 6)
                       FROM ctb_series WHERE Id_Serie = vIdSerie), 'La serie no es del tipo de documento elegido');
    CALL prg_exigir(vFecha > '1900-01-01', 'Ingrese la fecha de emisión');
    CALL prg_exigir(vVence >= vFecha, 'La fecha de vencimiento es anterior a la de emisión');
    CALL prg_exigir(ctb_codigo_activo('SNT17', doc_campo(vCabecera, 3)), 'Seleccione un tipo de operación válido');
    CALL prg_exigir((SELECT Estado FROM ctb_condiciones_pago WHERE Id_Condicion = vIdCondicion),
                    'Seleccione una condición de pago válida');
    CALL prg_exigir(vIdCliente = 'X' OR (SELECT (Id_DocIdentidad, NumDocumento)
                                                = (doc_campo(vCabecera, 9), doc_campo(vCabecera, 10))
                                           FROM com_clientes WHERE Id_Cliente = vIdCliente),
                    'El cliente no está registrado con ese documento de identidad');

    CALL ctb_emitir(vIdSerie, vFecha, doc_campo(vCabecera, 25), doc_campo(vCabecera, 3), vIdCliente,
                    doc_campo(vCabecera, 9), doc_campo(vCabecera, 10), doc_campo(vCabecera, 11),
                    doc_campo(vCabecera, 12), vIdCondicion, vVence, doc_campo(vCabecera, 26), vIdDocumento);
    -- The settlements of its lines with nothing left to invoice are invoiced. They are held since they were taken,
    -- so a read without locks sees them as they are; a locking one, or a scan of the others, would wait for a
    -- station that holds another settlement and waits for the series.
    DROP TEMPORARY TABLE IF EXISTS ctb_liquidaciones_facturadas;
    CREATE TEMPORARY TABLE ctb_liquidaciones_facturadas (Id_Liquidacion VARCHAR(15) PRIMARY KEY) ENGINE = MEMORY;
    INSERT IGNORE INTO ctb_liquidaciones_facturadas
    SELECT SUBSTRING_INDEX(Enlace, '|', 1) FROM ctb_lineas k
     WHERE NOT EXISTS (SELECT 1 FROM ope_liquida_det l
                        WHERE l.Id_Liquidacion = SUBSTRING_INDEX(k.Enlace, '|', 1) AND l.Facturado = 0);
    UPDATE ctb_liquidaciones_facturadas k STRAIGHT_JOIN ope_liquida_cab c ON c.Id_Liquidacion = k.Id_Liquidacion
       SET c.Estado = 3, c.Id_Comprobante = vIdDocumento;
    COMMIT;
    CALL ctb_responder_emitido(vIdDocumento);
END;
