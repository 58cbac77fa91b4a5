-- What both dining halls sell, at the same prices:
--   00001 breakfast 6.00, 00002 lunch 12.00, 00003 dinner 10.00 (services LC0000000000001 to ...003)
--   00004 water 2.00, 00005 soda 3.50, 00006 biscuits 1.50 (48 of each in stock; barcodes 775000000000N)
--   00007 coffee 2.50 (no stock control), 00008 chocolate 3.00 (out of stock)

INSERT INTO log_items (Id_Item, CodBarra, Desc_Larga, Desc_Corta, Id_Grupo, Id_UM_Compra, Id_UM_Consumo, Fx_desglose,
                       Comercial, SrvAlim, Control_Stock, Estado) VALUES
    ('00001', '', 'DESAYUNO', 'DESAYUNO', 'LC0000000000021', '002', '002', 1, 1, 1, 0, 1),
    ('00002', '', 'ALMUERZO', 'ALMUERZO', 'LC0000000000021', '002', '002', 1, 1, 1, 0, 1),
    ('00003', '', 'CENA', 'CENA', 'LC0000000000021', '002', '002', 1, 1, 1, 0, 1),
    ('00004', '7750000000004', 'AGUA MINERAL 625 ML', 'AGUA', 'LC0000000000022', '008', '001', 12, 1, 0, 1, 1),
    ('00005', '7750000000005', 'GASEOSA 500 ML', 'GASEOSA', 'LC0000000000022', '008', '001', 12, 1, 0, 1, 1),
    ('00006', '7750000000006', 'GALLETAS DE VAINILLA', 'GALLETAS', 'LC0000000000023', '007', '001', 24, 1, 0, 1, 1),
    ('00007', '', 'CAFÉ PASADO', 'CAFÉ', 'LC0000000000022', '001', '001', 1, 1, 0, 0, 1),
    ('00008', '7750000000008', 'CHOCOLATE CON MANÍ', 'CHOCOLATE', 'LC0000000000023', '007', '001', 24, 1, 0, 1, 1);
INSERT INTO log_item_servicio (Id_Servicio, Id_Item) VALUES
    ('LC0000000000001', '00001'), ('LC0000000000002', '00002'), ('LC0000000000003', '00003');

INSERT INTO com_precventa (Id_Registro, Id_Local, Id_Item, Prec_Venta)
SELECT LPAD(ROW_NUMBER() OVER (ORDER BY Id_Local, Id_Item), 10, '0'), Id_Local, Id_Item,
       ELT(Id_Item, 6.00, 12.00, 10.00, 2.00, 3.50, 1.50, 2.50, 3.00)
  FROM gen_locales, log_items WHERE Tipo_Local = 'C';
UPDATE com_precventa SET Prec_Afecto = ROUND(Prec_Venta / 1.18, 2), Impuesto = Prec_Venta - ROUND(Prec_Venta / 1.18, 2);

INSERT INTO prg_botcaja_x_local (Id_Registro, Id_Local, Id_Item, Etiqueta)
SELECT prg_id_de_local(Id_Local, ROW_NUMBER() OVER (ORDER BY Id_Local, Id_Item)), Id_Local, Id_Item, i.Desc_Corta
  FROM gen_locales, log_items i WHERE Tipo_Local = 'C' AND Id_Item <= '00007';

INSERT INTO log_movimientos (Id_Movimiento, Tipo_Movimiento, Desc_Larga, Desc_Corta, Estado)
VALUES ('011', 'I', 'INVENTARIO INICIAL', 'INVENTARIO', 1);
CALL log_preparar_partidas();
INSERT INTO log_partidas (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo) VALUES
    (1, '00004', '008', 4, 48), (2, '00005', '008', 4, 48), (3, '00006', '007', 2, 48);
SET @nota_ate = '', @nota_lurin = '';
CALL log_mover_stock('LC001', '001', '011', 'I', CURDATE() - INTERVAL 2 MONTH, 'US002', @nota_ate);
CALL log_mover_stock('LC002', '001', '011', 'I', CURDATE() - INTERVAL 2 MONTH, 'US003', @nota_lurin);

UPDATE prg_tablas SET Valor_Indice = 8 WHERE Id_Tabla = 'LOG03';
UPDATE prg_tablas SET Valor_Indice = 11 WHERE Id_Tabla = 'LOG07';
UPDATE prg_tablas SET Valor_Indice = 16 WHERE Id_Tabla IN ('COM01', 'PRG01');
