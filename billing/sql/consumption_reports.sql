-- What diners consumed, for the printed reports and the workbooks. Annulled sales are left out.

-- The state is named once: a function called for each of thousands of lines costs more than the query.
CREATE PROCEDURE rpt_hoja_liquidacion(pIdLiquidacion VARCHAR(240))
BEGIN
    DECLARE vEstado VARCHAR(10);

    SELECT ope_estado_liquidacion(Estado) INTO vEstado FROM ope_liquida_cab WHERE Id_Liquidacion = pIdLiquidacion;
    SELECT c.Id_Liquidacion, e.RazSocial, e.NumDocumento AS DocCliente, c.Fec_Generacion, c.Fec_Desde, c.Fec_Hasta,
           vEstado AS Desc_Estado, l.Id_Comensal, k.Cod_Trabajador,
           CONCAT(TRIM(CONCAT(k.ApePat, ' ', k.ApeMat)), ', ', k.Nombres) AS Comensal, d.Fecha, v.Hora,
           s.Desc_Corta AS Desc_Local, i.Desc_Larga AS Desc_Item, d.Cantidad, l.Empr_Total, l.Empl_Total,
           l.Total_Afecto, l.Total_Impuetso, l.Total_LInea
      FROM ope_liquida_cab c
      JOIN com_clientes e ON e.Id_Cliente = c.Id_Cliente
      JOIN ope_liquida_det l ON l.Id_Liquidacion = c.Id_Liquidacion
      JOIN com_comensales_cllientes k ON k.Id_Registro = l.Id_Comensal
      JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta
      JOIN com_venta_cab v ON v.Id_Venta = d.Id_Venta
      JOIN log_items i ON i.Id_Item = d.Id_Item
      JOIN gen_locales s ON s.Id_Local = d.Id_Local
     WHERE c.Id_Liquidacion = pIdLiquidacion ORDER BY Comensal, l.Id_Comensal, d.Fecha, v.Hora;
END;

CREATE PROCEDURE rpt_consumo_comensal_periodo(pIdComensal VARCHAR(240), pDesde DATE, pHasta DATE)
BEGIN
    SELECT CONCAT(TRIM(CONCAT(k.ApePat, ' ', k.ApeMat)), ', ', k.Nombres) AS Comensal, k.Cod_Trabajador,
           k.NumDocumento, e.RazSocial, d.Fecha, v.Hora, s.Desc_Corta AS Desc_Local, i.Desc_Larga AS Desc_Item,
           m.Desc_Corta AS Medio, d.Cantidad, d.PrecUnit, d.Total
      FROM com_comensales_cllientes k
      JOIN com_venta_det d ON d.Id_Comensal = k.Id_Registro AND d.Fecha BETWEEN pDesde AND pHasta AND d.Estado = 1
      JOIN com_venta_cab v ON v.Id_Venta = d.Id_Venta
      JOIN log_items i ON i.Id_Item = d.Id_Item
      JOIN gen_locales s ON s.Id_Local = d.Id_Local
      LEFT JOIN com_clientes e ON e.Id_Cliente = k.Id_Cliente
      LEFT JOIN ctb_mpagcob m ON m.Id_Medio = d.Id_MPago
     WHERE k.Id_Registro = pIdComensal ORDER BY d.Fecha, v.Hora, d.Id_Registro;
END;

-- The hour is written as prg_hora_texto writes it, without calling it for each of thousands of rows.
CREATE PROCEDURE excl_consumos_detalle_x_local_periodo(pIdLocal VARCHAR(240), pIdCliente VARCHAR(240), pDesde DATE,
                                                       pHasta DATE)
BEGIN
    SELECT s.Desc_Larga AS Desc_Local, e.RazSocial AS Desc_Cliente, d.Fecha,
           CONCAT(LPAD(v.Hora DIV 60, 2, '0'), ':', LPAD(v.Hora MOD 60, 2, '0')) AS Hora,
           t.Desc_Corta AS DocIdent, k.NumDocumento, k.ApePat, k.ApeMat, k.Nombres, i.Desc_Larga AS Desc_Item
      FROM com_venta_det d
      JOIN com_comensales_cllientes k ON k.Id_Registro = d.Id_Comensal AND k.Id_Cliente = pIdCliente
      JOIN com_clientes e ON e.Id_Cliente = k.Id_Cliente
      JOIN com_venta_cab v ON v.Id_Venta = d.Id_Venta
      JOIN log_items i ON i.Id_Item = d.Id_Item
      JOIN gen_locales s ON s.Id_Local = d.Id_Local
      LEFT JOIN gen_docidentidad t ON t.Id_DocIdentidad = k.Id_DocIdent
     WHERE d.Id_Local = pIdLocal AND d.Fecha BETWEEN pDesde AND pHasta AND d.Estado = 1
     ORDER BY d.Fecha, v.Hora, d.Id_Registro;
END;

-- Every day of the period, with the quantity (q) of each half hour (f); C01 is 00:00 to 00:29.
CREATE PROCEDURE rpt_consumo_item_x_franja_hora(pIdLocal VARCHAR(240), pIdItem VARCHAR(240), pDesde DATE, pHasta DATE)
BEGIN
    SELECT Fecha, NomDia,
           SUM(q * (f = 1)) AS C01, SUM(q * (f = 2)) AS C02, SUM(q * (f = 3)) AS C03, SUM(q * (f = 4)) AS C04,
           SUM(q * (f = 5)) AS C05, SUM(q * (f = 6)) AS C06, SUM(q * (f = 7)) AS C07, SUM(q * (f = 8)) AS C08,
           SUM(q * (f = 9)) AS C09, SUM(q * (f = 10)) AS C10, SUM(q * (f = 11)) AS C11, SUM(q * (f = 12)) AS C12,
           SUM(q * (f = 13)) AS C13, SUM(q * (f = 14)) AS C14, SUM(q * (f = 15)) AS C15, SUM(q * (f = 16)) AS C16,
           SUM(q * (f = 17)) AS C17, SUM(q * (f = 18)) AS C18, SUM(q * (f = 19)) AS C19, SUM(q * (f = 20)) AS C20,
           SUM(q * (f = 21)) AS C21, SUM(q * (f = 22)) AS C22, SUM(q * (f = 23)) AS C23, SUM(q * (f = 24)) AS C24,
           SUM(q * (f = 25)) AS C25, SUM(q * (f = 26)) AS C26, SUM(q * (f = 27)) AS C27, SUM(q * (f = 28)) AS C28,
           SUM(q * (f = 29)) AS C29, SUM(q * (f = 30)) AS C30, SUM(q * (f = 31)) AS C31, SUM(q * (f = 32)) AS C32,
           SUM(q * (f = 33)) AS C33, SUM(q * (f = 34)) AS C34, SUM(q * (f = 35)) AS C35, SUM(q * (f = 36)) AS C36,
           SUM(q * (f = 37)) AS C37, SUM(q * (f = 38)) AS C38, SUM(q * (f = 39)) AS C39, SUM(q * (f = 40)) AS C40,
           SUM(q * (f = 41)) AS C41, SUM(q * (f = 42)) AS C42, SUM(q * (f = 43)) AS C43, SUM(q * (f = 44)) AS C44,
           SUM(q * (f = 45)) AS C45, SUM(q * (f = 46)) AS C46, SUM(q * (f = 47)) AS C47, SUM(q * (f = 48)) AS C48
      FROM (SELECT c.Fecha, c.NomDia, IFNULL(d.Cantidad, 0) AS q, IFNULL(v.Hora, 0) DIV 30 + 1 AS f
              FROM prg_calendario c
              LEFT JOIN com_venta_det d
                     ON d.Id_Local = pIdLocal AND d.Fecha = c.Fecha AND d.Id_Item = pIdItem AND d.Estado = 1
              LEFT JOIN com_venta_cab v ON v.Id_Venta = d.Id_Venta
             WHERE c.Fecha BETWEEN pDesde AND pHasta) consumos
     GROUP BY Fecha, NomDia ORDER BY Fecha;
END;
