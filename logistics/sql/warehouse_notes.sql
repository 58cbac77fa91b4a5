CREATE PROCEDURE log_listado_movalmacen_x_local(pIdLocal VARCHAR(5))
BEGIN
    SELECT c.Correlativo, c.Fecha, a.Desc_Larga AS Almacen, IF(m.Tipo_Movimiento = 'I', 'INGRESO', 'SALIDA') AS Tipo,
           m.Desc_Larga AS Movimiento, c.Id_Registro, c.Id_Movimiento
      FROM log_movalmacen_cab c
      JOIN log_almacenes a ON a.Id_Almacen = c.Id_Almacen
      JOIN log_movimientos m ON m.Id_Movimiento = c.Id_Movimiento
     WHERE c.Id_Local = pIdLocal
     ORDER BY c.Fecha DESC, c.Correlativo DESC;
END;

-- The columns of the order and of the supplier's invoice are NULL unless the note is of a purchase.
CREATE PROCEDURE rpt_nota_almacen(pIdRegistro VARCHAR(15))
BEGIN
    SELECT c.Id_Registro, c.Correlativo, c.Fecha, c.Hora, l.Desc_Larga AS Desc_Local, a.Desc_Larga AS Almacen,
           m.Desc_Larga AS Movimiento, log_nombre_personal(s.Id_Personal) AS Registrado_x, d.Id_Item,
           i.Desc_Larga AS Desc_Item, u.Desc_Corta AS UndMedida, d.Cantd_Presenta AS Cantidad,
           d.PU_Compra_Presenta AS Prec_Unit, d.Cantd_Presenta * d.PU_Compra_Presenta AS Valor,
           CONCAT_WS('-', NULLIF(d.Ser_Guia, ''), NULLIF(d.Num_Guia, '')) AS Guia,
           INSERT(o.Id_Orden, 6, 0, '-') AS Cod_Orden, p.RazSocial, p.NumDoc,
           CONCAT(t.Desc_Corta, ' ', f.Serie, '-', f.NumDoc) AS Comprobante, f.FecEmision, f.Fec_Vencim, f.Afecto,
           f.Impuesto, f.Total
      FROM log_movalmacen_cab c
      JOIN gen_locales l ON l.Id_Local = c.Id_Local
      JOIN log_almacenes a ON a.Id_Almacen = c.Id_Almacen
      JOIN log_movimientos m ON m.Id_Movimiento = c.Id_Movimiento
      JOIN log_movalmacen_det d ON d.Id_Cabecera = c.Id_Registro
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN seg_usuarios s ON s.Id_User = c.Id_User
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.Id_UM_Presenta
      LEFT JOIN log_orden_detalle o ON o.Id_Registro = d.Id_DetOCompra
      LEFT JOIN ctb_docxpagar f ON f.Id_Documento = d.Id_DocPago
      LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = f.Id_DocTrib
      LEFT JOIN log_proveedores p ON p.Id_Proveedor = f.Id_Emisor
     WHERE c.Id_Registro = pIdRegistro
     ORDER BY d.Id_Registro;
END;

CREATE PROCEDURE rpt_nota_ingreso_compra(pIdRegistro VARCHAR(15))
BEGIN
    CALL rpt_nota_almacen(pIdRegistro);
END;
