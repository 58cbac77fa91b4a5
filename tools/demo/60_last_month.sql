-- Last month at LC002, still to be settled: on each working day SUPERVISORA kept a register, every active diner had
-- lunch, and 1001, 1003 and 2001 had breakfast too. 1005, who has no subsidy, paid by payroll. No cash changed hands,
-- so the registers opened and closed empty and the fund did not move.

SET @desde = LAST_DAY(CURDATE() - INTERVAL 2 MONTH) + INTERVAL 1 DAY, @hasta = LAST_DAY(CURDATE() - INTERVAL 1 MONTH);

CREATE TEMPORARY TABLE demo_dias
SELECT ROW_NUMBER() OVER (ORDER BY Fecha) AS Numero, Fecha, Id_Dia FROM prg_calendario
 WHERE Fecha BETWEEN @desde AND @hasta AND WEEKDAY(Fecha) < 5;
CALL prg_reservar_indices('CJA01', (SELECT COUNT(*) FROM demo_dias), @caja);
INSERT INTO cja_caja_cabecera (Id_Caja, Id_Local, Correlativo, Id_Dia, Id_User, Id_User_Autoriza, Id_Fondo, Fec_Apertura,
                               Hor_Apertura, Id_UserCierra, Fec_Cierre, Hor_Cierre, Estado)
SELECT prg_id_de_local('LC002', @caja + Numero - 1), 'LC002', LPAD(Numero, 10, '0'), Id_Dia, 'US003', 'US003',
       'LC0020000000012', Fecha, 390, 'US003', Fecha, 900, 0
  FROM demo_dias;

CREATE TEMPORARY TABLE demo_ventas
SELECT ROW_NUMBER() OVER (ORDER BY Fecha, Hora, Id_Comensal) AS Numero, comidas.*
  FROM (SELECT prg_id_de_local('LC002', @caja + d.Numero - 1) AS Id_Caja, d.Fecha, d.Id_Dia,
               IF(p.Id_Item = '00001', 400, 720) + (c.Cod_Trabajador * 17 + d.Numero * 7) MOD 100 AS Hora,
               c.Id_Registro AS Id_Comensal, c.Id_DocIdent, c.NumDocumento,
               CONCAT_WS(' ', c.Nombres, c.ApePat, c.ApeMat) AS Nombre, p.Id_Item, p.Prec_Afecto, p.Impuesto,
               p.Prec_Venta, s.ServDieta, s.Porc_subv > 0 AS Subsidio, IF(s.Porc_subv > 0, '002', '004') AS Id_Medio
          FROM demo_dias d
          JOIN com_comensales_cllientes c ON com_comensal_activo(c.Id_Registro)
          JOIN com_comensal_set_serv s ON s.Id_Comensal = c.Id_Registro
          JOIN log_item_servicio v ON v.Id_Servicio = s.Id_Servicio
          JOIN com_precventa p ON p.Id_Local = 'LC002' AND p.Id_Item = v.Id_Item
         WHERE p.Id_Item = '00002'
            OR p.Id_Item = '00001' AND c.NumDocumento IN ('41000001', '41000003', '42000001')) comidas;

SET @ventas = (SELECT COUNT(*) FROM demo_ventas);
CALL prg_reservar_indices('COM08', @ventas, @venta);
CALL prg_reservar_indices('COM09', @ventas, @linea);
CALL prg_reservar_indices('COM10', @ventas, @cobro);

INSERT INTO com_venta_cab (Id_Venta, Id_Local, Correlativo, Id_Caja, Fecha, Id_Dia, Hora, Id_Comensal, Id_DocIdent, NumDoc,
                           RazSoc, SubTotal, Impuesto, Total, Estado)
SELECT prg_id_de_local('LC002', @venta + Numero - 1), 'LC002', LPAD(Numero, 10, '0'), Id_Caja, Fecha, Id_Dia, Hora,
       Id_Comensal, Id_DocIdent, NumDocumento, Nombre, Prec_Afecto, Impuesto, Prec_Venta, 1
  FROM demo_ventas;
INSERT INTO com_venta_det (Id_Registro, Id_Local, Id_Venta, Id_Caja, Id_Comensal, Id_DocIdent, NumDoc, RazSocial, Id_Item,
                           SDieta, Cantidad, PrecUnit, SubTotal, Impuesto, Total, Subsidio, Fecha, IdDia, Id_MPago, Estado)
SELECT prg_id_de_local('LC002', @linea + Numero - 1), 'LC002', prg_id_de_local('LC002', @venta + Numero - 1), Id_Caja,
       Id_Comensal, Id_DocIdent, NumDocumento, Nombre, Id_Item, ServDieta, 1, Prec_Venta, Prec_Afecto, Impuesto,
       Prec_Venta, Subsidio, Fecha, Id_Dia, Id_Medio, 1
  FROM demo_ventas;
INSERT INTO com_venta_cobros (Id_Registro, Id_Venta, Id_Caja, Id_Medio, Monto, Estado)
SELECT prg_id_de_local('LC002', @cobro + Numero - 1), prg_id_de_local('LC002', @venta + Numero - 1), Id_Caja, Id_Medio,
       Prec_Venta, 1
  FROM demo_ventas;

DROP TEMPORARY TABLE demo_dias, demo_ventas;
