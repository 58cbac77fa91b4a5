-- The kitchen of LC002.
--   Ingredients 00009 to 00016, kept in grams (oil in millilitres) and bought in kilograms; salt has no stock control.
--   Today's lunch is cooked and enabled, 40 portions a dish: LC0020000000001 and ...002 (starters), ...003 and ...004.
--   Today's dinner (...005, ...006) is approved and waits for its dispatch; tomorrow's lunch (...007, ...008) is
--   approved too.

INSERT INTO log_items (Id_Item, Desc_Larga, Desc_Corta, Id_Grupo, Id_UM_Compra, Id_UM_Consumo, Fx_desglose, Receta,
                       Perecible, Control_Stock, Estado, Fx_Base_Nuticional, Caloria, Proteina, Grasa, Carbohidrato,
                       Sodio, Azucar, Fibra) VALUES
    ('00009', 'ARROZ EXTRA', 'ARROZ', 'LC0000000000024', '003', '004', 1000, 1, 0, 1, 1, 100, 358, 7.8, 0.7, 77.6, 5, 0.1, 0.4),
    ('00010', 'PAPA BLANCA', 'PAPA', 'LC0000000000026', '003', '004', 1000, 1, 1, 1, 1, 100, 97, 2.1, 0.1, 22.3, 6, 0.8, 1.8),
    ('00011', 'PECHUGA DE POLLO', 'POLLO', 'LC0000000000025', '003', '004', 1000, 1, 1, 1, 1, 100, 119, 21.4, 3.1, 0, 77, 0, 0),
    ('00012', 'LOMO DE RES', 'LOMO', 'LC0000000000025', '003', '004', 1000, 1, 1, 1, 1, 100, 105, 21.3, 1.6, 0, 59, 0, 0),
    ('00013', 'QUINUA', 'QUINUA', 'LC0000000000024', '003', '004', 1000, 1, 0, 1, 1, 100, 343, 13.6, 5.8, 66.6, 5, 2, 5.9),
    ('00014', 'QUESO FRESCO', 'QUESO', 'LC0000000000024', '003', '004', 1000, 1, 1, 1, 1, 100, 264, 17.5, 20.1, 3.3, 700, 2.3, 0),
    ('00015', 'ACEITE VEGETAL', 'ACEITE', 'LC0000000000024', '005', '006', 1000, 1, 0, 1, 1, 100, 813, 0, 92, 0, 0, 0, 0),
    ('00016', 'SAL DE COCINA', 'SAL', 'LC0000000000024', '003', '004', 1000, 1, 0, 0, 1, 100, 0, 0, 0, 0, 38700, 0, 0);

CALL log_preparar_partidas();
INSERT INTO log_partidas (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo)
SELECT ROW_NUMBER() OVER (ORDER BY Id_Item), Id_Item, Id_UM_Compra, 20, 20000 FROM log_items WHERE Receta = 1;
SET @nota = '';
CALL log_mover_stock('LC002', '001', '011', 'I', CURDATE() - INTERVAL 2 DAY, 'US003', @nota);

INSERT INTO prd_recetas_cab (Id_Receta, Id_Grupo, Descripcion, Porciones, Estado) VALUES
    ('00001', 'LC0000000000011', 'PAPA A LA HUANCAÍNA', 1, 1),
    ('00002', 'LC0000000000012', 'SOPA DE QUINUA', 1, 1),
    ('00003', 'LC0000000000013', 'ARROZ CON POLLO', 1, 1),
    ('00004', 'LC0000000000013', 'LOMO SALTADO', 1, 1);
INSERT INTO prd_recetas_det (Id_Registro, Id_Receta, Id_Item, Cantidad, Id_UndMed) VALUES
    ('0000000001', '00001', '00010', 150, '004'), ('0000000002', '00001', '00014', 40, '004'),
    ('0000000003', '00002', '00013', 40, '004'), ('0000000004', '00002', '00010', 50, '004'),
    ('0000000005', '00003', '00009', 100, '004'), ('0000000006', '00003', '00011', 150, '004'),
    ('0000000007', '00003', '00015', 15, '006'), ('0000000008', '00003', '00016', 1.5, '004'),
    ('0000000009', '00004', '00012', 140, '004'), ('0000000010', '00004', '00009', 80, '004'),
    ('0000000011', '00004', '00010', 120, '004'), ('0000000012', '00004', '00015', 20, '006');

INSERT INTO prd_programacion_menu (Id_Programacion, Id_Local, Correlativo, Id_Personal, Id_Fecha, Id_Receta, Id_Servicio,
                                   Porc_Solict, Estado, User_Aprueba, Fec_Aprueba, Hor_Aprueba)
SELECT prg_id_de_local('LC002', Numero), 'LC002', LPAD(Numero, 10, '0'), '00004',
       DATE_FORMAT(CURDATE() + INTERVAL Dias DAY, '%Y%m%d'), LPAD(Receta, 5, '0'), prg_id_de_local('LC000', Servicio),
       Porciones, 2, 'US003', CURDATE() - INTERVAL 1 DAY, 960
  FROM (SELECT 1 AS Numero, 0 AS Dias, 2 AS Servicio, 1 AS Receta, 40 AS Porciones
        UNION SELECT 2, 0, 2, 2, 40 UNION SELECT 3, 0, 2, 3, 40 UNION SELECT 4, 0, 2, 4, 40
        UNION SELECT 5, 0, 3, 2, 25 UNION SELECT 6, 0, 3, 3, 25
        UNION SELECT 7, 1, 2, 1, 60 UNION SELECT 8, 1, 2, 4, 60) menu;

CALL prd_calcular_insumos('LC0020000000001,LC0020000000002,LC0020000000003,LC0020000000004');
SET @despacho = (SELECT CONCAT('C|LC002|001|', CURDATE(), '|US003\r\nP|LC0020000000001\r\nP|LC0020000000002\r\n',
                               'P|LC0020000000003\r\nP|LC0020000000004\r\n',
                               GROUP_CONCAT('D|', Id_Item, '|', Cantd_Calculo SEPARATOR '\r\n')) FROM log_partidas);
CALL log_despachar_produccion(@despacho);
CALL prd_habilitar_producccion('LC0020000000001', 40, 'E');
CALL prd_habilitar_producccion('LC0020000000002', 40, 'E');
CALL prd_habilitar_producccion('LC0020000000003', 40, 'F');
CALL prd_habilitar_producccion('LC0020000000004', 40, 'F');

UPDATE prg_tablas SET Valor_Indice = 16 WHERE Id_Tabla = 'LOG03';
UPDATE prg_tablas SET Valor_Indice = 4 WHERE Id_Tabla = 'PRD02';
UPDATE prg_tablas SET Valor_Indice = 12 WHERE Id_Tabla = 'PRD03';
UPDATE prg_tablas SET Valor_Indice = 8 WHERE Id_Tabla = 'PRD05';
