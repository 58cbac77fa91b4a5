-- What a register collected and sold. Annulled sales count nowhere.

CREATE PROCEDURE caja_resumen_mpagos_x_caja(pIdCaja VARCHAR(240))
BEGIN
    SELECT m.Desc_Larga, SUM(c.Monto) AS Monto, m.Id_Medio
      FROM com_venta_cobros c JOIN ctb_mpagcob m ON m.Id_Medio = c.Id_Medio
     WHERE c.Id_Caja = pIdCaja AND c.Estado = 1
     GROUP BY m.Id_Medio, m.Desc_Larga ORDER BY m.Desc_Larga;
END;

CREATE PROCEDURE cja_venta_items_x_caja(pIdCaja VARCHAR(240))
BEGIN
    SELECT i.Desc_Larga AS Desc_Item, SUM(d.Cantidad) AS Cantidad, SUM(d.Total) AS Total, i.Id_Item
      FROM com_venta_det d JOIN log_items i ON i.Id_Item = d.Id_Item
     WHERE d.Id_Caja = pIdCaja AND d.Estado = 1
     GROUP BY i.Id_Item, i.Desc_Larga ORDER BY i.Desc_Larga;
END;

CREATE PROCEDURE cja_conteo_items_x_caja(pIdCaja VARCHAR(240))
BEGIN
    SELECT i.Desc_Larga, SUM(d.Cantidad) AS Cantidad, i.Id_Item
      FROM com_venta_det d JOIN log_items i ON i.Id_Item = d.Id_Item
     WHERE d.Id_Caja = pIdCaja AND d.Estado = 1
     GROUP BY i.Id_Item, i.Desc_Larga, i.SrvAlim ORDER BY i.SrvAlim DESC, i.Desc_Larga;
END;

CREATE PROCEDURE cja_rpt_cabecera_caja(pIdCaja VARCHAR(240))
BEGIN
    SELECT cja_codigo(c.Id_Local, c.Correlativo) AS Cod_Caja, l.Desc_Larga AS Desc_Local,
           cja_nombre_usuario(c.Id_User) AS Responsable, c.Fec_Apertura, prg_hora_texto(c.Hor_Apertura) AS Hor_Apertura,
           c.Fec_Cierre, IF(c.Estado = 1, '', prg_hora_texto(c.Hor_Cierre)) AS Hor_Cierre,
           IF(c.Estado = 1, 'ABIERTA', 'CERRADA') AS Desc_Estado, c.Monto_Apertura, c.Monto_Cierre, u.User_Nombre
      FROM cja_caja_cabecera c JOIN gen_locales l ON l.Id_Local = c.Id_Local
      LEFT JOIN seg_usuarios u ON u.Id_User = c.Id_User
     WHERE c.Id_Caja = pIdCaja;
END;

-- The closing ticket in sections. Items sold equal collections plus the sales left uncollected.
CREATE PROCEDURE cja_rptcierre_caja(pIdCaja VARCHAR(240))
BEGIN
    SELECT 1 AS Orden, 'ITEMS VENDIDOS' AS Seccion, i.Desc_Larga AS Descripcion, SUM(d.Cantidad) AS Cantidad,
           SUM(d.Total) AS Monto
      FROM com_venta_det d JOIN log_items i ON i.Id_Item = d.Id_Item
     WHERE d.Id_Caja = pIdCaja AND d.Estado = 1 GROUP BY i.Id_Item, i.Desc_Larga
    UNION ALL
    SELECT 2, 'COBROS', m.Desc_Larga, COUNT(*), SUM(c.Monto)
      FROM com_venta_cobros c JOIN ctb_mpagcob m ON m.Id_Medio = c.Id_Medio
     WHERE c.Id_Caja = pIdCaja AND c.Estado = 1 GROUP BY m.Id_Medio, m.Desc_Larga
    UNION ALL
    SELECT 3, 'VENTAS SIN COBRO', cja_codigo(v.Id_Local, v.Correlativo), NULL, v.Total
      FROM com_venta_cab v
     WHERE v.Id_Caja = pIdCaja AND v.Estado = 1
       AND NOT EXISTS (SELECT 1 FROM com_venta_cobros c WHERE c.Id_Venta = v.Id_Venta)
    ORDER BY Orden, Descripcion;
END;
