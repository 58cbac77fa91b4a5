-- Issuing a tax document: whoever issues fills the temporary table ctb_lineas and calls ctb_emitir.

CREATE PROCEDURE ctb_preparar_lineas()
BEGIN
    DROP TEMPORARY TABLE IF EXISTS ctb_lineas;
    CREATE TEMPORARY TABLE ctb_lineas (
        NumLinea INT, Id_Item VARCHAR(5), Descripcion VARCHAR(500), Anota_descrip VARCHAR(240) DEFAULT '',
        Cantidad DECIMAL(18,6), Val_Unitario DECIMAL(18,6), Precio_Unitario DECIMAL(18,6),
        Descuento DECIMAL(14,2) DEFAULT 0, Valor_Venta DECIMAL(14,2), AfectacionIgv VARCHAR(15),
        Base_IGV DECIMAL(14,2), Porcentaje_IGV DECIMAL(5,2), Importe_IGV DECIMAL(14,2),
        Importe_ISC DECIMAL(14,2) DEFAULT 0, Importe_ICBPER DECIMAL(14,2) DEFAULT 0, Importe_Total DECIMAL(14,2),
        Enlace VARCHAR(30) DEFAULT 'XXXXXXXXXXXXXXX|XXXXX|XXXXXXXX',
        Id_RegDetVenta VARCHAR(15) DEFAULT 'XXXXXXXXXXXXXXX', Origen VARCHAR(1) DEFAULT 'M'
    ) ENGINE = MEMORY;
END;

CREATE FUNCTION ctb_codigo_activo(pIdTabla VARCHAR(5), pIdRegistro VARCHAR(240)) RETURNS BOOLEAN READS SQL DATA
BEGIN
    RETURN EXISTS (SELECT 1 FROM snt_parametricas
                    WHERE Id_Registro = pIdRegistro AND Id_Tabla = pIdTabla AND Estado = 1);
END;

-- Takes the series for update before anything reads it. A check reads under a shared lock, and two stations that
-- both held one and then wanted to number would wait for each other.
CREATE PROCEDURE ctb_bloquear_serie(pIdSerie VARCHAR(240))
BEGIN
    DECLARE vFilas INT;
    SELECT COUNT(*) INTO vFilas FROM ctb_series WHERE Id_Serie = pIdSerie FOR UPDATE;
END;

-- Refuses unless that site may issue to that buyer an invoice or a receipt of the series, which stays locked.
CREATE PROCEDURE ctb_validar_emision(pIdSerie VARCHAR(240), pIdLocal VARCHAR(240), pIdDocIdent VARCHAR(240),
                                     pNumDocumento VARCHAR(240), pRazonSocial VARCHAR(240))
BEGIN
    DECLARE vIdDocTrib VARCHAR(15);

    CALL ctb_bloquear_serie(pIdSerie);
    SELECT MIN(s.Id_DocTrib) INTO vIdDocTrib
      FROM ctb_series s JOIN ctb_doctributario t ON t.Id_DocTrib = s.Id_DocTrib
     WHERE s.Id_Serie = pIdSerie AND s.Id_Local = pIdLocal AND s.Estado = 1 AND t.Estado = 1 AND t.Inverso = 0;
    CALL prg_exigir(vIdDocTrib IS NOT NULL, 'La serie no es una serie de venta activa de este local');
    CALL prg_exigir(ctb_identidad_permitida(vIdDocTrib, pIdDocIdent),
                    'Documento de identidad no permitido para el documento tributario');
    CALL prg_exigir(TRIM(pNumDocumento) <> '' AND TRIM(pRazonSocial) <> '',
                    'Falta el nombre o el número de documento del cliente');
END;

-- Numbers and stores the document of ctb_lineas. The series stays locked, so numbers neither skip nor repeat.
CREATE PROCEDURE ctb_emitir(pIdSerie VARCHAR(15), pFecha DATE, pIdUser VARCHAR(5), pIdOperacion VARCHAR(15),
                            pIdCliente VARCHAR(5), pIdDocIdent VARCHAR(15), pNumDocumento VARCHAR(99),
                            pRazonSocial VARCHAR(240), pDireccion VARCHAR(240), pIdCondicion VARCHAR(15),
                            pVence DATE, pObservacion VARCHAR(240), OUT pIdDocumento VARCHAR(15))
BEGIN
    DECLARE vIdLocal, vIdDocTrib, vSerie VARCHAR(15);
    DECLARE vNumero, vLineas, vPrimera BIGINT;
    DECLARE vTotal DECIMAL(14,2);
    DECLARE vLetras VARCHAR(240);
    DECLARE vContado BOOLEAN DEFAULT pIdCondicion = prg_parametro('CTB02');

    CALL seg_exigir_usuario(pIdUser);
    SELECT COUNT(*), SUM(Importe_Total) INTO vLineas, vTotal FROM ctb_lineas;
    SET vLetras = ctb_importe_en_letras(vTotal);

    SELECT Id_Local, Id_DocTrib, CodSerie, Correlativo + 1 INTO vIdLocal, vIdDocTrib, vSerie, vNumero
      FROM ctb_series WHERE Id_Serie = pIdSerie FOR UPDATE;
    CALL prg_exigir(vNumero <= 99999999, CONCAT('Se agotó la numeración de la serie ', vSerie));
    UPDATE ctb_series SET Correlativo = vNumero WHERE Id_Serie = pIdSerie;
    CALL prg_nuevo_id_de_local(vIdLocal, 'CTB07', pIdDocumento);
    CALL prg_reservar_indices('CTB08', vLineas, vPrimera);

    INSERT INTO ctb_docemitidos_cab
        (Id_Documento, Id_Local, Correlativo, Id_TipoOperacion, Id_DocTrib, Id_Serie, Serie, NumComprob, Fec_Emision,
         Hor_Emision, Id_Cliente, Id_DocIdent, NumDocumento, Razon_Social, DirCliente, Valor_Venta, Total_Descuento,
         Total_Gravado, Total_IGV, Total_ISC, Total_ICBPER, Importe_Total, Importe_Letas, Estado_Snt, User_Genera,
         Saldo_Documento, Id_Cond_Pago, FecVenc, Observacion)
    SELECT pIdDocumento, vIdLocal, RIGHT(pIdDocumento, 10), pIdOperacion, vIdDocTrib, pIdSerie, vSerie,
           LPAD(vNumero, 8, '0'), pFecha, prg_hora_actual(), pIdCliente, pIdDocIdent, pNumDocumento, pRazonSocial,
           pDireccion, SUM(Valor_Venta), SUM(Descuento), SUM(Base_IGV), SUM(Importe_IGV), SUM(Importe_ISC),
           SUM(Importe_ICBPER), vTotal, vLetras, 'P', pIdUser, IF(vContado, 0, vTotal), pIdCondicion, pVence,
           pObservacion
      FROM ctb_lineas;
    INSERT INTO ctb_docemitidos_det
        (Id_Registro, Id_Documento, NumLinea, Id_Item, Descripcion, Anota_descrip, UndMedida, Cantidad, Val_Unitario,
         Precio_Unitario, Descuento, Valor_Venta, AfectacionIgv, Base_IGV, Porcentaje_IGV, Importe_IGV, Importe_ISC,
         Importe_ICBPER, Importe_Total, Id_Liquidacion_Id_Item, Id_RegDetVenta, Origen)
    SELECT prg_id_de_local(vIdLocal, vPrimera + ROW_NUMBER() OVER (ORDER BY l.NumLinea) - 1), pIdDocumento,
           l.NumLinea, l.Id_Item, IFNULL(l.Descripcion, TRIM(CONCAT(i.Desc_Larga, ' ', l.Anota_descrip))),
           l.Anota_descrip, i.Id_UM_Consumo, l.Cantidad, l.Val_Unitario, l.Precio_Unitario, l.Descuento,
           l.Valor_Venta, l.AfectacionIgv, l.Base_IGV, l.Porcentaje_IGV, l.Importe_IGV, l.Importe_ISC,
           l.Importe_ICBPER, l.Importe_Total, l.Enlace, l.Id_RegDetVenta, l.Origen
      FROM ctb_lineas l JOIN log_items i ON i.Id_Item = l.Id_Item;
END;

CREATE PROCEDURE ctb_responder_emitido(pIdDocumento VARCHAR(15))
BEGIN
    SELECT '1' AS Estado, CONCAT('Se registró el comprobante ', Serie, '-', NumComprob) AS Mensaje, Id_Documento
      FROM ctb_docemitidos_cab WHERE Id_Documento = pIdDocumento;
END;

-- The document of a register's sale: its collected lines that no settlement will bill, as they were stored.
CREATE PROCEDURE ctb_facturar_venta(pIdVenta VARCHAR(240), pIdSerie VARCHAR(240), pIdUser VARCHAR(5))
BEGIN
    DECLARE vMensaje VARCHAR(500);
    DECLARE vIdLocal, vIdDocIdent, vIdCliente, vIdDocumento VARCHAR(15);
    DECLARE vNumDoc, vRazSoc, vDireccion VARCHAR(240);
    DECLARE vAfectacion VARCHAR(240) DEFAULT prg_parametro('CTB04');
    DECLARE vIgv DECIMAL(5,2) DEFAULT prg_parametro('CTB01');
    DECLARE vEstado INT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS Id_Documento;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    SELECT MIN(Estado), MIN(Id_Local), MIN(Id_DocIdent), MIN(NumDoc), MIN(RazSoc)
      INTO vEstado, vIdLocal, vIdDocIdent, vNumDoc, vRazSoc FROM com_venta_cab WHERE Id_Venta = pIdVenta FOR UPDATE;
    CALL prg_exigir(vEstado IS NOT NULL, 'La venta no está registrada');
    CALL prg_exigir(vEstado = 1, 'La venta está anulada');
    CALL prg_exigir(EXISTS (SELECT 1 FROM com_venta_cobros WHERE Id_Venta = pIdVenta), 'La venta no ha sido cobrada');
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM com_venta_det WHERE Id_Venta = pIdVenta AND Id_Comprobante <> ''),
                    'La venta ya tiene un documento tributario emitido');

    CALL ctb_preparar_lineas();
    INSERT INTO ctb_lineas (NumLinea, Id_Item, Cantidad, Val_Unitario, Precio_Unitario, Valor_Venta, AfectacionIgv,
                            Base_IGV, Porcentaje_IGV, Importe_IGV, Importe_Total, Id_RegDetVenta)
    SELECT ROW_NUMBER() OVER (ORDER BY Id_Registro), Id_Item, Cantidad, SubTotal / Cantidad, PrecUnit, SubTotal,
           vAfectacion, SubTotal, vIgv, Impuesto, Total, Id_Registro
      FROM com_venta_det d
     WHERE Id_Venta = pIdVenta AND Estado = 1 AND NOT cja_linea_por_liquidar(Subsidio, Id_Item, Id_MPago)
       -- Its method may have been edited since the line was settled.
       AND NOT EXISTS (SELECT 1 FROM ope_liquida_det l JOIN ope_liquida_cab c ON c.Id_Liquidacion = l.Id_Liquidacion
                        WHERE l.Id_RegDetVenta = d.Id_Registro AND c.Estado <> 0);
    CALL prg_exigir(EXISTS (SELECT 1 FROM ctb_lineas),
                    'La venta no tiene items por facturar: su consumo se factura en la liquidación del cliente');
    CALL ctb_validar_emision(pIdSerie, vIdLocal, vIdDocIdent, vNumDoc, vRazSoc);
    CALL prg_exigir((SELECT t.ModElect FROM ctb_series s JOIN ctb_doctributario t ON t.Id_DocTrib = s.Id_DocTrib
                      WHERE s.Id_Serie = pIdSerie), 'La serie no emite comprobantes electrónicos');

    SELECT IFNULL(MIN(Id_Cliente), 'X'), IFNULL(MIN(Direccion), '') INTO vIdCliente, vDireccion FROM com_clientes
     WHERE NumDocumento = vNumDoc AND Id_DocIdentidad = vIdDocIdent;
    CALL ctb_emitir(pIdSerie, CURDATE(), pIdUser, prg_parametro('CTB03'), vIdCliente, vIdDocIdent, vNumDoc, vRazSoc,
                    vDireccion, prg_parametro('CTB02'), CURDATE(), '', vIdDocumento);
    UPDATE ctb_lineas l STRAIGHT_JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta
       SET d.Id_Comprobante = vIdDocumento;
    COMMIT;
    CALL ctb_responder_emitido(vIdDocumento);
END;
