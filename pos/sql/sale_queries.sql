-- The sales of a register, one by one.

CREATE PROCEDURE cja_ventas_x_cja(pIdCaja VARCHAR(240))
BEGIN
    SELECT v.Correlativo, v.Fecha, prg_hora_texto(v.Hora) AS Hora, v.RazSoc, v.Total, v.Estado, v.Id_Venta,
           cja_codigo(v.Id_Local, v.Correlativo) AS Cod_Venta, c.Fec_Apertura, u.User_Nombre,
           IFNULL(CONCAT(t.Desc_Corta, ' ', e.Serie, '-', e.NumComprob), '') AS DocEmitido,
           CAST(l.Facturables AS CHAR) AS xFacturar
      -- A line left to a settlement is one that cja_linea_por_liquidar gives it, its test written as two joins.
      FROM (SELECT d.Id_Venta, MAX(d.Id_Comprobante) AS Id_Comprobante,
                   SUM(d.Estado = 1 AND d.Id_MPago <> '' AND d.Id_Comprobante = ''
                       AND NOT (d.Subsidio = 1 OR (i.SrvAlim = 1 AND m.LiqCliente = 1) IS TRUE)) AS Facturables
              FROM com_venta_det d
              LEFT JOIN log_items i ON i.Id_Item = d.Id_Item
              LEFT JOIN ctb_mpagcob m ON m.Id_Medio = d.Id_MPago
             WHERE d.Id_Caja = pIdCaja GROUP BY d.Id_Venta) l
      JOIN com_venta_cab v ON v.Id_Venta = l.Id_Venta
      JOIN cja_caja_cabecera c ON c.Id_Caja = pIdCaja
      LEFT JOIN seg_usuarios u ON u.Id_User = c.Id_User
      LEFT JOIN ctb_docemitidos_cab e ON e.Id_Documento = l.Id_Comprobante
      LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = e.Id_DocTrib
     ORDER BY v.Correlativo DESC;
END;

CREATE PROCEDURE cja_detalle_venta(pIdVenta VARCHAR(240))
BEGIN
    SELECT i.Desc_Larga AS Desc_Item, u.Desc_Larga AS UndMedida, d.Cantidad, d.Total, d.Id_Registro
      FROM com_venta_det d
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = i.Id_UM_Consumo
     WHERE d.Id_Venta = pIdVenta ORDER BY d.Id_Registro;
END;

CREATE PROCEDURE cja_platos_x_servicios(pIdRegDetVenta VARCHAR(240))
BEGIN
    SELECT r.Descripcion
      FROM com_serv_detventa s
      JOIN prd_programacion_menu p ON p.Id_Programacion = s.Id_Programacion
      JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
      LEFT JOIN prd_despacho_produccion d ON d.Id_Programacion = s.Id_Programacion
     WHERE s.Id_RegDetVenta = pIdRegDetVenta ORDER BY d.Tipo, r.Descripcion;
END;

CREATE PROCEDURE cja_cobros_x_Venta(pIdVenta VARCHAR(240))
BEGIN
    SELECT m.Desc_Corta AS Medio, c.Monto, c.CodOpera, IFNULL(e.Desc_Corta, '') AS Entidad
      FROM com_venta_cobros c
      JOIN ctb_mpagcob m ON m.Id_Medio = c.Id_Medio
      LEFT JOIN snt_parametricas e ON e.Id_Registro = c.Id_EntFinac
     WHERE c.Id_Venta = pIdVenta ORDER BY c.Id_Registro;
END;

CREATE PROCEDURE cja_ultimo_documento_venta(pIdVenta VARCHAR(240))
BEGIN
    SELECT c.Estado_Snt, c.Msg_RptaSunat
      FROM com_venta_det d
      JOIN ctb_docemitidos_det l ON l.Id_RegDetVenta = d.Id_Registro
      JOIN ctb_docemitidos_cab c ON c.Id_Documento = l.Id_Documento
     WHERE d.Id_Venta = pIdVenta ORDER BY RIGHT(c.Id_Documento, 10) DESC LIMIT 1;
END;

CREATE PROCEDURE cja_datos_ventas_x_caja(pIdCaja VARCHAR(240))
BEGIN
    DECLARE vNomCajero VARCHAR(240);

    -- The cashier's name, read once rather than for each line.
    SET vNomCajero = (SELECT cja_nombre_usuario(Id_User) FROM cja_caja_cabecera WHERE Id_Caja = pIdCaja);

    SELECT cja_codigo(c.Id_Local, c.Correlativo) AS Cod_Caja, vNomCajero AS NomCajero,
           c.Fec_Apertura, IF(c.Estado = 1, 'ABIERTA', 'CERRADA') AS Estado_Caja,
           cja_codigo(v.Id_Local, v.Correlativo) AS Cod_Venta, v.Fecha, prg_hora_texto(v.Hora) AS Hora_Formato,
           v.RazSoc, v.Total AS TotVenta, v.Estado AS Est_Venta,
           IF(v.Estado = 1, 'ACTIVA', 'ANULADA') AS Desc_Estado_Venta, d.Id_Item, i.Desc_Larga AS Desc_Item,
           m.Desc_Larga AS Desc_UMed, d.Cantidad, d.PrecUnit, d.Total, IF(d.Subsidio = 1, 'SI', 'NO') AS Desc_Subsidio,
           a.Fec_Anula, prg_hora_texto(a.Hor_Anula) AS Hor_Anula, u.User_Nombre AS User_Anula,
           a.Justifica AS Justif_Anula
      FROM cja_caja_cabecera c
      JOIN com_venta_cab v ON v.Id_Caja = c.Id_Caja
      JOIN com_venta_det d ON d.Id_Venta = v.Id_Venta
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida m ON m.Id_UndMedida = i.Id_UM_Consumo
      LEFT JOIN cja_registro_anula_venta a ON a.Id_Venta = v.Id_Venta
      LEFT JOIN seg_usuarios u ON u.Id_User = a.Id_User
     WHERE c.Id_Caja = pIdCaja ORDER BY v.Correlativo, d.Id_Registro;
END;

-- One row for each line; Platos and Cobros hold one dish or one collection per line of text.
CREATE PROCEDURE rpt_tik_venta(pIdVenta VARCHAR(240))
BEGIN
    SELECT l.Desc_Larga AS Desc_Local, l.Direccion, cja_codigo(v.Id_Local, v.Correlativo) AS Cod_Venta, v.Fecha, v.Hora,
           u.User_Nombre, v.RazSoc, IFNULL(e.RazSocial, '') AS Empresa_Cliente,
           v.Total AS TotVenta, v.Estado = 0 AS Anulada,
           i.Desc_Larga AS Desc_Item, d.Cantidad, d.PrecUnit, d.Total, d.SDieta,
           (SELECT GROUP_CONCAT(r.Descripcion ORDER BY h.Tipo, r.Descripcion SEPARATOR '\n')
              FROM com_serv_detventa s
              JOIN prd_programacion_menu p ON p.Id_Programacion = s.Id_Programacion
              JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
              LEFT JOIN prd_despacho_produccion h ON h.Id_Programacion = s.Id_Programacion
             WHERE s.Id_RegDetVenta = d.Id_Registro) AS Platos,
           (SELECT GROUP_CONCAT(m.Desc_Corta, ': ', FORMAT(b.Monto, 2) ORDER BY b.Id_Registro SEPARATOR '\n')
              FROM com_venta_cobros b JOIN ctb_mpagcob m ON m.Id_Medio = b.Id_Medio
             WHERE b.Id_Venta = pIdVenta) AS Cobros
      FROM com_venta_cab v
      JOIN com_venta_det d ON d.Id_Venta = v.Id_Venta
      JOIN log_items i ON i.Id_Item = d.Id_Item
      JOIN gen_locales l ON l.Id_Local = v.Id_Local
      JOIN cja_caja_cabecera c ON c.Id_Caja = v.Id_Caja
      LEFT JOIN seg_usuarios u ON u.Id_User = c.Id_User
      LEFT JOIN com_comensales_cllientes k ON k.Id_Registro = v.Id_Comensal
      LEFT JOIN com_clientes e ON e.Id_Cliente = k.Id_Cliente
     WHERE v.Id_Venta = pIdVenta ORDER BY d.Id_Registro;
END;
