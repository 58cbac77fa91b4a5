-- Issued documents, as they are listed, printed and written as XML.

CREATE FUNCTION ctb_estado_sunat(pEstado VARCHAR(1), pElectronico INT) RETURNS VARCHAR(20) DETERMINISTIC NO SQL
BEGIN
    RETURN IF(pElectronico = 1, CASE pEstado WHEN 'P' THEN 'PENDIENTE' WHEN 'A' THEN 'ACEPTADO'
                                     WHEN 'R' THEN 'RECHAZADO' WHEN 'N' THEN 'ANULADO' ELSE 'DESCONOCIDO' END,
              'NO SE ENVÍA');
END;

CREATE PROCEDURE ctb_listado_documentos_emitidos()
BEGIN
    SELECT c.Id_Documento, c.Id_DocTrib, t.Cod_Sunat, t.Desc_Corta AS DocTributario, t.Desc_Larga AS Dl_DocTributario,
           CONCAT(c.Serie, '-', c.NumComprob) AS SerNum, c.Fec_Emision, c.Hor_Emision, i.Desc_Corta AS DocIdentifica,
           c.NumDocumento, c.Razon_Social, c.Importe_Total, t.ModElect AS Envio_Sunat, c.Estado_Snt,
           ctb_estado_sunat(c.Estado_Snt, t.ModElect) AS Desc_Estado_Snt,
           IF(c.Saldo_Documento > 0, 'POR COBRAR', 'CANCELADO') AS Desc_Est_Pago, c.Msg_RptaSunat,
           c.Cadena_Qr AS Cadena_qr
      FROM ctb_docemitidos_cab c
      JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
      LEFT JOIN gen_docidentidad i ON i.Id_DocIdentidad = c.Id_DocIdent
     ORDER BY c.Fec_Emision DESC, c.Hor_Emision DESC, c.Correlativo DESC;
END;

CREATE PROCEDURE ctb_obtener_documento_emitido(pIdDocumento VARCHAR(240))
BEGIN
    SELECT c.Id_Documento, t.Desc_Larga AS Dl_DocTributario, CONCAT(c.Serie, '-', c.NumComprob) AS SerNum,
           c.Fec_Emision, c.Hor_Emision, c.Valor_Venta, c.Total_Descuento, c.Total_Exonerado, c.Total_Inafecto,
           c.Total_Gratuito, c.Total_Gravado, c.Total_IGV AS Total_Igv, c.Importe_Total, c.Saldo_Documento,
           c.Fec_Envio, c.Hor_Envio, c.Estado_Snt, ctb_estado_sunat(c.Estado_Snt, t.ModElect) AS Desc_Estado_Snt,
           c.Msg_RptaSunat, c.CodHash
      FROM ctb_docemitidos_cab c JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
     WHERE c.Id_Documento = pIdDocumento;
END;

-- A stored line's UndMedida is the id of its unit.
CREATE PROCEDURE ctb_detalle_x_id_comprobante(pIdDocumento VARCHAR(240))
BEGIN
    SELECT d.NumLinea, d.Id_Item, d.Descripcion, CONCAT(u.Desc_Corta, ' (', u.Cod_Sunat, ')') AS UndMed, d.Cantidad,
           d.Val_Unitario, d.Importe_Total, d.Precio_Unitario, d.Descuento, d.Valor_Venta, d.AfectacionIgv,
           d.Base_IGV, d.Porcentaje_IGV, d.Importe_IGV, d.Importe_ISC, d.Importe_ICBPER, d.Id_Liquidacion_Id_Item,
           d.Id_RegDetVenta, d.Id_Registro, d.Anota_descrip, d.Origen
      FROM ctb_docemitidos_det d LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.UndMedida
     WHERE d.Id_Documento = pIdDocumento ORDER BY d.NumLinea;
END;

CREATE PROCEDURE ctb_cabecera_comprobante(pIdDocumento VARCHAR(240))
BEGIN
    SELECT c.*, t.Cod_Sunat AS CodSunat_DocTributario, o.Cod_Sunat AS CodOpera_Sunat, i.Cod_Sunat AS DocIden_CodSunat,
           r.Serie AS Serie_Afecta, r.NumComprob AS NumComprob_Afecta, rt.Cod_Sunat AS CodSunat_DocTribRef,
           m.Cod_Sunat AS IdMotRef
      FROM ctb_docemitidos_cab c
      JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
      LEFT JOIN snt_parametricas o ON o.Id_Registro = c.Id_TipoOperacion
      LEFT JOIN gen_docidentidad i ON i.Id_DocIdentidad = c.Id_DocIdent
      LEFT JOIN ctb_docemitidos_cab r ON r.Id_Documento = c.Id_DocReferencia
      LEFT JOIN ctb_doctributario rt ON rt.Id_DocTrib = c.Id_DocTribRef
      LEFT JOIN snt_parametricas m ON m.Id_Registro = c.Id_MotReferencia
     WHERE c.Id_Documento = pIdDocumento;
END;

CREATE PROCEDURE ctb_detalle_comprobante(pIdDocumento VARCHAR(240))
BEGIN
    SELECT d.*, u.Cod_Sunat AS CodSunat_UndMedida, a.Cod_Sunat AS Afecta_CodSunat
      FROM ctb_docemitidos_det d
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.UndMedida
      LEFT JOIN snt_parametricas a ON a.Id_Registro = d.AfectacionIgv
     WHERE d.Id_Documento = pIdDocumento ORDER BY d.NumLinea;
END;

-- One row for each line.
CREATE PROCEDURE rpt_comprobante_emitido(pIdDocumento VARCHAR(240))
BEGIN
    SELECT t.Desc_Larga AS Dl_DocTributario, t.ModElect, CONCAT(c.Serie, '-', c.NumComprob) AS SerNum, c.Fec_Emision,
           c.Hor_Emision, l.Desc_Larga AS Desc_Local, l.Direccion AS DirLocal, s.User_Nombre,
           i.Desc_Corta AS DocIdentifica, c.NumDocumento, c.Razon_Social, c.DirCliente, p.Desc_Larga AS Condicion,
           c.FecVenc, CONCAT(rt.Desc_Corta, ' ', r.Serie, '-', r.NumComprob) AS DocAfecta, c.Motivo_Ref,
           c.Observacion, c.Total_Descuento, c.Total_Gravado, c.Total_IGV, c.Importe_Total, c.Importe_Letas,
           IF(c.Estado_Snt IN ('R', 'N'), ctb_estado_sunat(c.Estado_Snt, 1), '') AS Sin_Validez, c.CodHash,
           c.Cadena_Qr AS Cadena_qr, d.NumLinea, d.Id_Item, d.Descripcion, u.Desc_Corta AS UndMed, d.Cantidad,
           d.Val_Unitario, d.Precio_Unitario, d.Descuento, d.Base_IGV, d.Porcentaje_IGV,
           d.Importe_Total AS Total_Linea
      FROM ctb_docemitidos_cab c
      JOIN ctb_docemitidos_det d ON d.Id_Documento = c.Id_Documento
      JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
      LEFT JOIN gen_locales l ON l.Id_Local = c.Id_Local
      LEFT JOIN seg_usuarios s ON s.Id_User = c.User_Genera
      LEFT JOIN gen_docidentidad i ON i.Id_DocIdentidad = c.Id_DocIdent
      LEFT JOIN ctb_condiciones_pago p ON p.Id_Condicion = c.Id_Cond_Pago
      LEFT JOIN ctb_docemitidos_cab r ON r.Id_Documento = c.Id_DocReferencia
      LEFT JOIN ctb_doctributario rt ON rt.Id_DocTrib = c.Id_DocTribRef
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.UndMedida
     WHERE c.Id_Documento = pIdDocumento ORDER BY d.NumLinea;
END;

CREATE PROCEDURE rpt_compelect_tiket(pIdVenta VARCHAR(240))
BEGIN
    CALL rpt_comprobante_emitido((SELECT MAX(Id_Comprobante) FROM com_venta_det WHERE Id_Venta = pIdVenta));
END;
