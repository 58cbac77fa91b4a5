-- What scripts/bench adds to the demo company, a site at a time. Site N is LC1NN and serves client 900NN, whose
-- 1,000 diners have the worker codes NN0001 to NN1000. The last hundred of site 20 are a small client, 90021.
-- SUPERVISOR (US002) keeps every register.

DELIMITER //

CREATE PROCEDURE bench_add_site(pSite INT)
BEGIN
    DECLARE vIdLocal VARCHAR(5) DEFAULT CONCAT('LC', 100 + pSite);
    DECLARE vId BIGINT;

    INSERT INTO gen_locales (Id_Local, Tipo_Local, Desc_Larga, Desc_Corta, ImpTiket, NomImpresora, CritBusComensal,
                             CritBusItem, Estado)
    VALUES (vIdLocal, 'C', CONCAT('COMEDOR ', vIdLocal), vIdLocal, 1, 'Tickets', 'C', 'I', 1);
    INSERT INTO seg_user_local (Id_User, Id_Local) VALUES ('US002', vIdLocal);
    INSERT INTO ope_fondos (Id_Fondo, Id_Local, Fec_Apertura, Descripcion, Id_User_Resp, Id_User_Apertura, Estado)
    VALUES (prg_id_de_local(vIdLocal, 1), vIdLocal, CURDATE() - INTERVAL 1 YEAR, 'CAJA CHICA', '00003', 'US002', 1);
    INSERT INTO ctb_series (Id_Serie, CodSerie, Id_DocTrib, Id_Local, Estado) VALUES
        (90100 + pSite, CONCAT('B', 100 + pSite), '002', vIdLocal, 1),
        (90200 + pSite, CONCAT('T', 100 + pSite), '004', vIdLocal, 1);
    INSERT INTO com_precventa
    SELECT CONCAT(vIdLocal, Id_Item), vIdLocal, Id_Item, Prec_Afecto, Impuesto, Prec_Venta
      FROM com_precventa WHERE Id_Local = 'LC001';
    INSERT INTO prg_botcaja_x_local
    SELECT CONCAT(vIdLocal, RIGHT(Id_Registro, 10)), vIdLocal, Id_Item, Etiqueta
      FROM prg_botcaja_x_local WHERE Id_Local = 'LC001';

    CALL prg_reservar_indices('COM03', 1000, vId);
    INSERT INTO com_comensales_cllientes (Id_Registro, Id_Local_Reg, Id_Cliente, Cod_Trabajador, Id_DocIdent,
                                          NumDocumento, ApePat, ApeMat, Nombres, Sexo)
    SELECT prg_id_de_local(vIdLocal, vId + seq - 1), vIdLocal, 90000 + pSite + (pSite = 20 AND seq > 900),
           LPAD(pSite * 10000 + seq, 6, '0'), '001', 50000000 + pSite * 10000 + seq,
           ELT(seq MOD 7 + 1, 'QUISPE', 'FLORES', 'ROJAS', 'TORRES', 'MAMANI', 'VARGAS', 'RAMOS'),
           ELT(seq MOD 11 + 1, 'PAZ', 'CRUZ', 'SOTO', 'VEGA', 'LUNA', 'RUIZ', 'SILVA', 'APAZA', 'SALAS', 'CONDORI', 'MEZA'),
           CONCAT(ELT(seq MOD 3 + 1, 'ELENA ', 'LUISA ', 'JULIA '), UPPER(LEFT(MD5(pSite * 10000 + seq), 5))), 'F'
      FROM seq_1_to_1000;
    INSERT INTO com_clientes (Id_Cliente, Tipo_Personeria, Id_DocIdentidad, NumDocumento, RazSocial, Estado)
    SELECT DISTINCT Id_Cliente, 'J', '002', CONCAT('206000', Id_Cliente), CONCAT('CLIENTE ', Id_Cliente), 1
      FROM com_comensales_cllientes WHERE Id_Local_Reg = vIdLocal;
    INSERT INTO com_local_cliente (Id_Local, Id_Cliente)
    SELECT DISTINCT vIdLocal, Id_Cliente FROM com_comensales_cllientes WHERE Id_Local_Reg = vIdLocal;

    CALL prg_reservar_indices('COM06', 1000, vId);
    INSERT INTO com_hist_alta_baja_comensal (Id_Registro, Id_Comensal, Fec_Alta, Estado)
    SELECT prg_id_de_local(vIdLocal, vId + ROW_NUMBER() OVER (ORDER BY Id_Registro) - 1), Id_Registro,
           CURDATE() - INTERVAL 1 YEAR, 1
      FROM com_comensales_cllientes WHERE Id_Local_Reg = vIdLocal;

    -- The daily maximum leaves room for measuring again and again.
    CALL prg_reservar_indices('COM07', 3000, vId);
    INSERT INTO com_comensal_set_serv (Id_Registro, Fec_Ini, Id_Comensal, Id_Servicio, Porc_subv, Cantd_Mx_Sv, Estado)
    SELECT prg_id_de_local(vIdLocal, vId + ROW_NUMBER() OVER (ORDER BY c.Id_Registro, v.Id_Servicio) - 1),
           CURDATE() - INTERVAL 1 YEAR, c.Id_Registro, v.Id_Servicio, 60, 999, 1
      FROM com_comensales_cllientes c, log_item_servicio v WHERE c.Id_Local_Reg = vIdLocal;
END//

-- The last 50 days, with a register each. Every diner had a subsidised breakfast and lunch, and 20 of them bought
-- water for cash and got a receipt. The first 25 days are settled, and at the first site also approved.
CREATE PROCEDURE bench_add_history(pSite INT)
BEGIN
    DECLARE vIdLocal VARCHAR(5) DEFAULT CONCAT('LC', 100 + pSite);
    DECLARE vFirstDay DATE DEFAULT CURDATE() - INTERVAL 50 DAY;

    SET SESSION foreign_key_checks = 0, tx_isolation = 'READ-COMMITTED', max_heap_table_size = 1 << 28;
    CALL bench_plan_sales(vIdLocal, vFirstDay);
    CALL bench_store_sales(vIdLocal);
    CALL bench_store_stock(vIdLocal, vFirstDay);
    CALL bench_store_receipts(vIdLocal, 90100 + pSite);
    CALL bench_store_settlements(vIdLocal, vFirstDay, vFirstDay + INTERVAL 24 DAY);
    DROP TEMPORARY TABLE bench_day, bench_days, bench_sales;
END//

-- Leaves in bench_days the registers, and in bench_sales a row for each sale of one line. Bottle numbers the water
-- sold, from 1, and is 0 for a meal. Ids are joined by hand: a stored function would take most of the time.
CREATE PROCEDURE bench_plan_sales(pIdLocal VARCHAR(5), pFirstDay DATE)
BEGIN
    DECLARE vCaja, vNota, vVenta, vLinea, vDocumento BIGINT;

    CREATE TEMPORARY TABLE bench_day ENGINE = MEMORY
    SELECT ROW_NUMBER() OVER (ORDER BY p.Id_Item, c.Id_Registro) AS Turn, c.Id_Registro AS Id_Comensal, c.Id_Cliente,
           CAST(c.NumDocumento AS CHAR(8)) AS NumDoc,
           CAST(CONCAT_WS(' ', c.Nombres, c.ApePat, c.ApeMat) AS CHAR(30)) AS Nombre,
           p.Id_Item, p.Prec_Afecto, p.Impuesto, p.Prec_Venta
      FROM com_comensales_cllientes c JOIN com_precventa p ON p.Id_Local = pIdLocal
     WHERE c.Id_Local_Reg = pIdLocal
       AND (p.Id_Item IN ('00001', '00002') OR p.Id_Item = '00004' AND c.Cod_Trabajador MOD 50 = 0);

    CALL prg_reservar_indices('CJA01', 50, vCaja);
    CALL prg_reservar_indices('LOG13', 50, vNota);
    CREATE TEMPORARY TABLE bench_days ENGINE = MEMORY
    SELECT CAST(seq AS SIGNED) AS Day, Fecha, Id_Dia, prg_id_de_local(pIdLocal, vCaja + seq) AS Id_Caja,
           prg_id_de_local(pIdLocal, vNota + seq) AS Id_Nota
      FROM seq_0_to_49 JOIN prg_calendario ON Fecha = pFirstDay + INTERVAL seq DAY;

    CALL prg_reservar_indices('COM08', 101000, vVenta);
    CALL prg_reservar_indices('COM09', 101000, vLinea);
    CALL prg_reservar_indices('CTB07', 1000, vDocumento);
    CREATE TEMPORARY TABLE bench_sales ENGINE = MEMORY
    SELECT sales.*, CONCAT(pIdLocal, LPAD(vVenta + Number - 1, 10, '0')) AS Id_Venta,
           CONCAT(pIdLocal, LPAD(vLinea + Number - 1, 10, '0')) AS Id_Linea, IF(Bottle, '001', '002') AS Id_Medio,
           IF(Bottle, CONCAT(pIdLocal, LPAD(vDocumento + Bottle - 1, 10, '0')), '') AS Id_Documento
      FROM (SELECT *, Day * 2020 + Turn AS Number, IF(Turn > 2000, Day * 20 + Turn - 2000, 0) AS Bottle,
                   IF(Turn <= 1000, 400, 620) + Turn DIV 10 AS Hora
              FROM bench_days, bench_day) sales
     ORDER BY Number;
END//

CREATE PROCEDURE bench_store_sales(pIdLocal VARCHAR(5))
BEGIN
    DECLARE vCobro BIGINT;

    INSERT INTO cja_caja_cabecera (Id_Caja, Id_Local, Correlativo, Id_Dia, Id_User, Id_User_Autoriza, Id_Fondo,
                                   Fec_Apertura, Hor_Apertura, Id_UserCierra, Fec_Cierre, Hor_Cierre, Id_MovAlmacen)
    SELECT Id_Caja, pIdLocal, LPAD(Day + 1, 10, '0'), Id_Dia, 'US002', 'US002', prg_id_de_local(pIdLocal, 1), Fecha,
           390, 'US002', Fecha, 900, Id_Nota
      FROM bench_days;
    INSERT INTO com_venta_cab (Id_Venta, Id_Local, Correlativo, Id_Caja, Fecha, Id_Dia, Hora, Id_Comensal, Id_DocIdent,
                               NumDoc, RazSoc, SubTotal, Impuesto, Total, Estado)
    SELECT Id_Venta, pIdLocal, LPAD(Number, 10, '0'), Id_Caja, Fecha, Id_Dia, Hora, Id_Comensal, '001', NumDoc, Nombre,
           Prec_Afecto, Impuesto, Prec_Venta, 1
      FROM bench_sales;
    INSERT INTO com_venta_det (Id_Registro, Id_Local, Id_Venta, Id_Caja, Id_Comensal, Id_DocIdent, NumDoc, RazSocial,
                               Id_Item, Cantidad, PrecUnit, SubTotal, Impuesto, Total, Subsidio, Fecha, IdDia,
                               Id_Comprobante, Id_MPago, Estado)
    SELECT Id_Linea, pIdLocal, Id_Venta, Id_Caja, Id_Comensal, '001', NumDoc, Nombre, Id_Item, 1, Prec_Venta,
           Prec_Afecto, Impuesto, Prec_Venta, Bottle = 0, Fecha, Id_Dia, Id_Documento, Id_Medio, 1
      FROM bench_sales;
    CALL prg_reservar_indices('COM10', 101000, vCobro);
    INSERT INTO com_venta_cobros (Id_Registro, Id_Venta, Id_Caja, Id_Medio, Monto, Estado)
    SELECT CONCAT(pIdLocal, LPAD(vCobro + Number - 1, 10, '0')), Id_Venta, Id_Caja, Id_Medio, Prec_Venta, 1
      FROM bench_sales;
END//

-- 1,200 bottles came in, and 1,000 left on the registers' notes.
CREATE PROCEDURE bench_store_stock(pIdLocal VARCHAR(5), pFirstDay DATE)
BEGIN
    DECLARE vIdEntrada VARCHAR(15) DEFAULT '';
    DECLARE vLinea BIGINT;

    CALL log_preparar_partidas();
    INSERT INTO log_partidas (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo)
    VALUES (1, '00004', '008', 100, 1200);
    CALL log_mover_stock(pIdLocal, '001', '011', 'I', pFirstDay, 'US002', vIdEntrada);

    INSERT INTO log_movalmacen_cab (Id_Registro, Id_Local, Correlativo, Id_Almacen, Id_Movimiento, Fecha, Hora, Id_User)
    SELECT Id_Nota, pIdLocal, LPAD(Day + 2, 10, '0'), '001', '003', Fecha, 820, 'US002' FROM bench_days;
    CALL prg_reservar_indices('LOG14', 1000, vLinea);
    INSERT INTO log_movalmacen_det (Id_Registro, Id_Cabecera, Id_Item, Id_UM_Presenta, Cantd_Presenta, Id_UM_Calculo,
                                    Cantd_Calculo, PU_Venta_Presenta, PU_Venta_Calculo, Id_RegDeVta)
    SELECT prg_id_de_local(pIdLocal, vLinea + Bottle - 1), Id_Nota, Id_Item, '001', 1, '001', 1, Prec_Venta, Prec_Venta,
           Id_Linea
      FROM bench_sales WHERE Bottle;
    UPDATE log_stocks SET Cantidad = Cantidad - 1000 WHERE Id_Local = pIdLocal;
END//

-- Each receipt holds a filler as long as a signed XML.
CREATE PROCEDURE bench_store_receipts(pIdLocal VARCHAR(5), pIdSerie VARCHAR(15))
BEGIN
    DECLARE vLinea BIGINT;
    DECLARE vLetras VARCHAR(240) DEFAULT ctb_importe_en_letras(2);
    DECLARE vOperacion VARCHAR(15) DEFAULT prg_parametro('CTB03');
    DECLARE vContado VARCHAR(15) DEFAULT prg_parametro('CTB02');
    DECLARE vAfectacion VARCHAR(15) DEFAULT prg_parametro('CTB04');

    INSERT INTO ctb_docemitidos_cab
        (Id_Documento, Id_Local, Correlativo, Id_TipoOperacion, Id_DocTrib, Id_Serie, Serie, NumComprob, Fec_Emision,
         Hor_Emision, Id_Cliente, Id_DocIdent, NumDocumento, Razon_Social, Valor_Venta, Total_Gravado, Total_IGV,
         Importe_Total, Importe_Letas, XmlFirmado, Estado_Snt, Msg_RptaSunat, Cadena_Qr, User_Genera, Id_Cond_Pago, FecVenc)
    SELECT Id_Documento, pIdLocal, RIGHT(Id_Documento, 10), vOperacion, Id_DocTrib, pIdSerie, CodSerie,
           LPAD(Bottle, 8, '0'), Fecha, Hora, 'X', '001', NumDoc, Nombre, Prec_Afecto, Prec_Afecto, Impuesto, Prec_Venta,
           vLetras, REPEAT('x', 9000), 'A', 'ACEPTADO', CONCAT_WS('|', CodSerie, Bottle, Prec_Venta, Fecha, NumDoc),
           'US002', vContado, Fecha
      FROM bench_sales, ctb_series WHERE Bottle AND Id_Serie = pIdSerie;
    CALL prg_reservar_indices('CTB08', 1000, vLinea);
    INSERT INTO ctb_docemitidos_det
        (Id_Registro, Id_Documento, NumLinea, Id_Item, Descripcion, UndMedida, Cantidad, Val_Unitario, Precio_Unitario,
         Valor_Venta, AfectacionIgv, Base_IGV, Porcentaje_IGV, Importe_IGV, Importe_Total, Id_Liquidacion_Id_Item,
         Id_RegDetVenta, Origen)
    SELECT prg_id_de_local(pIdLocal, vLinea + Bottle - 1), Id_Documento, 1, Id_Item, 'AGUA MINERAL 625 ML', '001', 1,
           Prec_Afecto, Prec_Venta, Prec_Afecto, vAfectacion, Prec_Afecto, 18, Impuesto, Prec_Venta,
           'XXXXXXXXXXXXXXX|XXXXX|XXXXXXXX', Id_Linea, 'M'
      FROM bench_sales WHERE Bottle;
    UPDATE ctb_series SET Correlativo = 1000 WHERE Id_Serie = pIdSerie;
END//

-- Client 900NN's settlement is LC00000000900NN.
CREATE PROCEDURE bench_store_settlements(pIdLocal VARCHAR(5), pDesde DATE, pHasta DATE)
BEGIN
    DECLARE vLinea BIGINT;

    INSERT INTO ope_liquida_cab (Id_Liquidacion, Id_Local, Correlativo, Fec_Generacion, Id_User_Genera, Id_Cliente,
                                 Fec_Desde, Fec_Hasta, Estado)
    SELECT prg_id_de_local('LC000', Id_Cliente), 'LC000', LPAD(Id_Cliente, 10, '0'), pHasta, 'US000', Id_Cliente, pDesde,
           pHasta, IF(pIdLocal = 'LC101', 2, 1)
      FROM com_local_cliente WHERE Id_Local = pIdLocal;
    UPDATE prg_tablas SET Valor_Indice = 90100 WHERE Id_Tabla = 'OPE04';

    CALL prg_reservar_indices('OPE05', 50500, vLinea);
    INSERT INTO ope_liquida_det (Id_Registro, Id_Liquidacion, Id_RegDetVenta, Id_Comensal, Empr_Afecto, Empr_Impuesto,
                                 Empr_Total, Empl_Afecto, Empl_Impuesto, Empl_Total, Total_Afecto, Total_Impuetso,
                                 Total_LInea)
    SELECT CONCAT('LC000', LPAD(vLinea + Number - 1, 10, '0')), CONCAT('LC00000000', Id_Cliente), Id_Linea, Id_Comensal,
           Afecto, Total - Afecto, Total, Prec_Afecto - Afecto, Impuesto - (Total - Afecto), Prec_Venta - Total,
           Prec_Afecto, Impuesto, Prec_Venta
      FROM (SELECT *, ROUND(Prec_Afecto * 0.6, 2) AS Afecto, ROUND(Prec_Venta * 0.6, 2) AS Total
              FROM bench_sales WHERE NOT Bottle AND Fecha <= pHasta) meals;
END//
