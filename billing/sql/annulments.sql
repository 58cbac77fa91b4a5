-- Annulling a document by credit note or daily summary, and storing what SUNAT answers.
-- A document's Estado_Snt is 'P' pending, 'A' accepted, 'R' rejected or 'N' annulled.

-- The credit note, or the summary, that is on its way to annul the document; NULL when there is none.
CREATE FUNCTION ctb_nota_en_curso(pIdDocumento VARCHAR(15)) RETURNS VARCHAR(15) READS SQL DATA
BEGIN
    RETURN (SELECT MAX(Id_Documento) FROM ctb_docemitidos_cab
             WHERE Id_DocReferencia = pIdDocumento AND Estado_Snt <> 'R');
END;

CREATE FUNCTION ctb_resumen_en_curso(pIdDocumento VARCHAR(15)) RETURNS VARCHAR(15) READS SQL DATA
BEGIN
    RETURN (SELECT MAX(c.Id_Resumen)
              FROM ctb_resumendiario_det d JOIN ctb_resumendiario_cab c ON c.Id_Resumen = d.Id_Resumen
             WHERE d.Id_Documento = pIdDocumento AND c.Estado_Snt <> 'R');
END;

CREATE PROCEDURE ctb_comprobantes_x_anular()
BEGIN
    SELECT t.Desc_Larga AS Dl_DocTributario, CONCAT(c.Serie, '-', c.NumComprob) AS SerNum, c.Fec_Emision,
           i.Desc_Corta AS DocIdentifica, c.NumDocumento, c.Razon_Social, c.Importe_Total, c.Id_Documento
      FROM ctb_docemitidos_cab c
      JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
      LEFT JOIN gen_docidentidad i ON i.Id_DocIdentidad = c.Id_DocIdent
     WHERE c.Estado_Snt = 'A' AND t.Inverso = 0 ORDER BY c.Fec_Emision DESC, c.Correlativo DESC;
END;

-- Locks an issued document, if there is one.
CREATE PROCEDURE ctb_bloquear_documento(pIdDocumento VARCHAR(15))
BEGIN
    DECLARE vFilas INT;
    SELECT COUNT(*) INTO vFilas FROM ctb_docemitidos_cab WHERE Id_Documento = pIdDocumento FOR UPDATE;
END;

-- Locks the document, and refuses unless it is an accepted invoice or receipt.
CREATE PROCEDURE ctb_bloquear_anulable(pIdDocumento VARCHAR(240))
BEGIN
    DECLARE vIdDocTrib VARCHAR(15);

    SELECT MIN(Id_DocTrib) INTO vIdDocTrib FROM ctb_docemitidos_cab
     WHERE Id_Documento = pIdDocumento AND Estado_Snt = 'A' FOR UPDATE;
    CALL prg_exigir((SELECT Inverso = 0 FROM ctb_doctributario WHERE Id_DocTrib = vIdDocTrib),
                    'Este documento no se puede anular');
END;

-- A note repeats the buyer and the lines of the document that it annuls.
CREATE PROCEDURE ctb_emitir_nota(pIdDocumento VARCHAR(15), pIdSerie VARCHAR(240), pIdMotivo VARCHAR(240),
                                 pJustifica VARCHAR(240), pIdUser VARCHAR(5), OUT pIdNota VARCHAR(15))
BEGIN
    DECLARE vLetra, vIdDocTrib, vIdOperacion, vIdCliente, vIdDocIdent VARCHAR(15);
    DECLARE vNumDocumento, vRazonSocial, vDireccion VARCHAR(240);

    SELECT LEFT(Serie, 1), Id_DocTrib, Id_TipoOperacion, Id_Cliente, Id_DocIdent, NumDocumento, Razon_Social, DirCliente
      INTO vLetra, vIdDocTrib, vIdOperacion, vIdCliente, vIdDocIdent, vNumDocumento, vRazonSocial, vDireccion
      FROM ctb_docemitidos_cab WHERE Id_Documento = pIdDocumento;
    CALL ctb_bloquear_serie(pIdSerie);
    CALL prg_exigir(EXISTS (SELECT 1 FROM ctb_series s JOIN ctb_doctributario t ON t.Id_DocTrib = s.Id_DocTrib
                             WHERE s.Id_Serie = pIdSerie AND s.Estado = 1 AND t.Estado = 1 AND t.Inverso = 1
                               AND LEFT(s.CodSerie, 1) = vLetra),
                    CONCAT('Seleccione una serie activa de nota de crédito que empiece con ', vLetra));
    CALL prg_exigir(ctb_codigo_activo('SNT16', pIdMotivo), 'El motivo de la nota de crédito no está registrado');

    CALL ctb_preparar_lineas();
    INSERT INTO ctb_lineas (NumLinea, Id_Item, Descripcion, Anota_descrip, Cantidad, Val_Unitario, Precio_Unitario,
                            Descuento, Valor_Venta, AfectacionIgv, Base_IGV, Porcentaje_IGV, Importe_IGV, Importe_ISC,
                            Importe_ICBPER, Importe_Total)
    SELECT NumLinea, Id_Item, Descripcion, Anota_descrip, Cantidad, Val_Unitario, Precio_Unitario, Descuento,
           Valor_Venta, AfectacionIgv, Base_IGV, Porcentaje_IGV, Importe_IGV, Importe_ISC, Importe_ICBPER,
           Importe_Total
      FROM ctb_docemitidos_det WHERE Id_Documento = pIdDocumento;
    CALL ctb_emitir(pIdSerie, CURDATE(), pIdUser, vIdOperacion, vIdCliente, vIdDocIdent, vNumDocumento, vRazonSocial,
                    vDireccion, prg_parametro('CTB02'), CURDATE(), '', pIdNota);
    UPDATE ctb_docemitidos_cab
       SET Id_DocTribRef = vIdDocTrib, Id_DocReferencia = pIdDocumento, Id_MotReferencia = pIdMotivo,
           Motivo_Ref = IF(pJustifica <> '', pJustifica,
                           (SELECT Desc_Larga FROM snt_parametricas WHERE Id_Registro = pIdMotivo))
     WHERE Id_Documento = pIdNota;
END;

CREATE PROCEDURE ctb_genera_nota_cred_deb(pIdDocumento VARCHAR(240), pIdSerie VARCHAR(240), pIdMotivo VARCHAR(240),
                                          pJustifica VARCHAR(240), pIdUser VARCHAR(5))
BEGIN
    DECLARE vMensaje VARCHAR(500);
    DECLARE vIdNota VARCHAR(15);
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS Id_Documento;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    CALL ctb_bloquear_anulable(pIdDocumento);
    CALL prg_exigir(ctb_resumen_en_curso(pIdDocumento) IS NULL,
                    'El documento tiene un resumen de anulación pendiente de envío');
    SET vIdNota = ctb_nota_en_curso(pIdDocumento);
    IF vIdNota IS NULL THEN
        CALL ctb_emitir_nota(pIdDocumento, pIdSerie, pIdMotivo, pJustifica, pIdUser, vIdNota);
    END IF;
    -- An answer that left the note pending must not keep it from being sent again.
    UPDATE ctb_docemitidos_cab SET Cod_RptaSunat = '' WHERE Id_Documento = vIdNota AND Estado_Snt = 'P';
    COMMIT;
    CALL ctb_responder_emitido(vIdNota);
END;

CREATE PROCEDURE ctb_emitir_resumen(pIdDocumento VARCHAR(15), pIdUser VARCHAR(5), pCodAnula VARCHAR(10),
                                    OUT pIdResumen VARCHAR(15))
BEGIN
    DECLARE vIdLocal, vIdDia, vIdLinea VARCHAR(15);
    DECLARE vFecha DATE;
    DECLARE vCorrelativo INT;

    SELECT Id_Local, Fec_Emision, DATE_FORMAT(Fec_Emision, '%Y%m%d') INTO vIdLocal, vFecha, vIdDia
      FROM ctb_docemitidos_cab WHERE Id_Documento = pIdDocumento;
    -- The counter's lock also guards the day's number.
    CALL prg_nuevo_id_de_local(vIdLocal, 'CTB09', pIdResumen);
    CALL prg_nuevo_id_de_local(vIdLocal, 'CTB10', vIdLinea);
    SELECT COUNT(*) + 1 INTO vCorrelativo FROM ctb_resumendiario_cab WHERE Id_Dia = vIdDia;
    INSERT INTO ctb_resumendiario_cab (Id_Resumen, Id_Dia, Correlativo, Cod_Resumen, Fec_Generacion, Id_UserGenera,
                                       Fec_Documento, Estado_Snt)
    VALUES (pIdResumen, vIdDia, vCorrelativo, CONCAT('RC-', vIdDia, '-', vCorrelativo), CURDATE(), pIdUser, vFecha, 'P');
    INSERT INTO ctb_resumendiario_det (Id_Registro, Id_Resumen, Id_Documento, NumLin, Cod_Anula)
    VALUES (vIdLinea, pIdResumen, pIdDocumento, '1', pCodAnula);
END;

CREATE PROCEDURE ctb_anular_boleta_venta(pIdDocumento VARCHAR(240), pIdUser VARCHAR(5), pCodAnula VARCHAR(10))
BEGIN
    DECLARE vMensaje VARCHAR(500);
    DECLARE vIdResumen VARCHAR(15);
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS Id_Resumen;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    CALL ctb_bloquear_anulable(pIdDocumento);
    CALL prg_exigir((SELECT t.Tipo_Envio = 'R'
                       FROM ctb_docemitidos_cab c JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
                      WHERE c.Id_Documento = pIdDocumento), 'Este documento se anula con una nota de crédito');
    CALL prg_exigir(ctb_nota_en_curso(pIdDocumento) IS NULL,
                    'El documento tiene una nota de crédito pendiente de envío');
    SET vIdResumen = ctb_resumen_en_curso(pIdDocumento);
    IF vIdResumen IS NULL THEN
        CALL ctb_emitir_resumen(pIdDocumento, pIdUser, pCodAnula, vIdResumen);
    ELSE
        -- An answer that neither accepted nor rejected it must not keep it from being sent again.
        UPDATE ctb_resumendiario_cab SET Cod_RptaSunat = '' WHERE Id_Resumen = vIdResumen;
    END IF;
    COMMIT;
    SELECT '1' AS Estado, 'Resumen diario generado' AS Mensaje, vIdResumen AS Id_Resumen;
END;

-- The sale lines and settled items that the document billed can be billed again.
CREATE PROCEDURE ctb_liberar_lineas(pIdDocumento VARCHAR(15))
BEGIN
    DECLARE vIdLiquidacion, vIdItem, vIdRegDetVenta, vOrigen VARCHAR(15);
    DECLARE cLineas CURSOR FOR
        SELECT SUBSTRING_INDEX(Id_Liquidacion_Id_Item, '|', 1), Id_Item, Id_RegDetVenta, Origen
          FROM ctb_docemitidos_det WHERE Id_Documento = pIdDocumento ORDER BY Id_Liquidacion_Id_Item, Id_RegDetVenta;
    DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cLineas;

    OPEN cLineas;
    LOOP
        FETCH cLineas INTO vIdLiquidacion, vIdItem, vIdRegDetVenta, vOrigen;
        IF vOrigen = 'L' THEN
            UPDATE ope_liquida_cab SET Estado = 2, Id_Comprobante = '' WHERE Id_Liquidacion = vIdLiquidacion;
            CALL ope_marcar_facturado(vIdLiquidacion, vIdItem, 0);
        ELSE
            UPDATE com_venta_det SET Id_Comprobante = '' WHERE Id_Registro = vIdRegDetVenta;
        END IF;
    END LOOP;
END;

CREATE PROCEDURE ctb_dar_por_anulado(pIdDocumento VARCHAR(15))
BEGIN
    UPDATE ctb_docemitidos_cab SET Estado_Snt = 'N', Saldo_Documento = 0
     WHERE Id_Documento = pIdDocumento AND Estado_Snt = 'A';
    IF ROW_COUNT() > 0 THEN
        CALL ctb_liberar_lineas(pIdDocumento);
    END IF;
END;

CREATE PROCEDURE ctb_grabar_respuesta(pIdDocumento VARCHAR(15), pEstado VARCHAR(1), pCodigo VARCHAR(240),
                                      pMensaje LONGTEXT, pFecEnvio DATE, pHorEnvio INT, pFecRpta DATE, pHorRpta INT,
                                      pHash VARCHAR(240), pCadenaQr LONGTEXT, pXml LONGTEXT)
BEGIN
    DECLARE vIdReferencia VARCHAR(15);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    -- A note's document is locked before the note, as asking for the note locks them. Read plainly first: a
    -- subquery in a CALL would hold the note shared.
    SELECT MIN(Id_DocReferencia) INTO vIdReferencia FROM ctb_docemitidos_cab WHERE Id_Documento = pIdDocumento;
    CALL ctb_bloquear_documento(vIdReferencia);
    SELECT MIN(Id_DocReferencia) INTO vIdReferencia FROM ctb_docemitidos_cab
     WHERE Id_Documento = pIdDocumento AND Cod_RptaSunat = '' AND Estado_Snt NOT IN ('R', 'N') FOR UPDATE;
    CALL prg_exigir(vIdReferencia IS NOT NULL, 'Este documento ya ha sido enviado');
    UPDATE ctb_docemitidos_cab
       SET Estado_Snt = pEstado, Cod_RptaSunat = pCodigo, Msg_RptaSunat = pMensaje, Fec_Envio = pFecEnvio,
           Hor_Envio = pHorEnvio, Fec_RptaSunat = pFecRpta, Hor_RptaSunat = pHorRpta, CodHash = pHash,
           Cadena_Qr = pCadenaQr, XmlFirmado = pXml, Saldo_Documento = IF(pEstado = 'R', 0, Saldo_Documento)
     WHERE Id_Documento = pIdDocumento;
    IF pEstado = 'R' THEN
        CALL ctb_liberar_lineas(pIdDocumento);
    ELSEIF pEstado = 'A' AND vIdReferencia <> '' THEN
        CALL ctb_dar_por_anulado(vIdReferencia);
    END IF;
    COMMIT;
END;

-- A summary keeps SUNAT's message in Cod_RptaSunat.
CREATE PROCEDURE ctb_grabar_respuesta_resumen(pIdResumen VARCHAR(15), pEstado VARCHAR(1), pMensaje LONGTEXT,
                                              pTicket VARCHAR(240), pFecEnvio DATE, pXml LONGTEXT)
BEGIN
    DECLARE vSinRespuesta INT;
    DECLARE vIdDocumento VARCHAR(15);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    -- The receipt before its summary, as annulling it locks them.
    SELECT MIN(Id_Documento) INTO vIdDocumento FROM ctb_resumendiario_det WHERE Id_Resumen = pIdResumen;
    CALL ctb_bloquear_documento(vIdDocumento);
    SELECT COUNT(*) INTO vSinRespuesta FROM ctb_resumendiario_cab
     WHERE Id_Resumen = pIdResumen AND Cod_RptaSunat = '' FOR UPDATE;
    CALL prg_exigir(vSinRespuesta = 1, 'Este documento ya ha sido enviado');
    UPDATE ctb_resumendiario_cab
       SET Estado_Snt = pEstado, Cod_RptaSunat = LEFT(pMensaje, 2000), Ticket = pTicket, Fec_Envio = pFecEnvio,
           Xmlfirmado = pXml
     WHERE Id_Resumen = pIdResumen;
    IF pEstado = 'A' THEN
        CALL ctb_dar_por_anulado(vIdDocumento);
    END IF;
    COMMIT;
END;

CREATE PROCEDURE ctb_obtener_resumen_diario_cabecera(pIdResumen VARCHAR(240))
BEGIN
    SELECT Id_Dia, Correlativo, Fec_Documento, Estado_Snt, Cod_RptaSunat FROM ctb_resumendiario_cab
     WHERE Id_Resumen = pIdResumen;
END;

CREATE PROCEDURE ctb_obtener__resumen_diario_detalle(pIdResumen VARCHAR(240))
BEGIN
    SELECT d.NumLin, t.Cod_Sunat AS CoddtSunat, c.Serie, c.NumComprob, i.Cod_Sunat AS Cod_DocIdentidad,
           c.NumDocumento, d.Cod_Anula, c.Importe_Total, c.Total_IGV AS Total_igv, c.Total_Gravado
      FROM ctb_resumendiario_det d
      JOIN ctb_docemitidos_cab c ON c.Id_Documento = d.Id_Documento
      JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
      LEFT JOIN gen_docidentidad i ON i.Id_DocIdentidad = c.Id_DocIdent
     WHERE d.Id_Resumen = pIdResumen ORDER BY d.Id_Registro;
END;
