-- Today's lunch at LC002, cooked and enabled with 40 portions of each dish. Recipes 00001 to 00004 are programmed as
-- LC0020000000001 and ...002 (starters) and ...003 and ...004 (main courses).

INSERT INTO prd_recetas_cab (Id_Receta, Id_Grupo, Descripcion, Porciones, Estado) VALUES
    ('00001', 'LC0000000000011', 'PAPA A LA HUANCAÍNA', 1, 1),
    ('00002', 'LC0000000000012', 'SOPA DE QUINUA', 1, 1),
    ('00003', 'LC0000000000013', 'ARROZ CON POLLO', 1, 1),
    ('00004', 'LC0000000000013', 'LOMO SALTADO', 1, 1);

INSERT INTO prd_programacion_menu (Id_Programacion, Id_Local, Correlativo, Id_Personal, Id_Fecha, Id_Receta, Id_Servicio,
                                   Porc_Solict, Porc_Resulta, Estado, User_Aprueba, Fec_Aprueba, Hor_Aprueba)
SELECT prg_id_de_local('LC002', Id_Receta), 'LC002', LPAD(Id_Receta, 10, '0'), '00004', DATE_FORMAT(CURDATE(), '%Y%m%d'),
       Id_Receta, 'LC0000000000002', 40, 40, 2, 'US003', CURDATE() - INTERVAL 1 DAY, 960
  FROM prd_recetas_cab;

INSERT INTO prd_despacho_produccion (Id_Registro, Id_Local, Corelativo, Id_Dia, Hora, Id_Programacion, Cantd_Solic,
                                     Cantd_Obtenida, Habilitado, Tipo)
SELECT Id_Programacion, Id_Local, Correlativo, Id_Fecha, 420, Id_Programacion, 40, 40, 1, IF(Id_Receta <= '00002', 'E', 'F')
  FROM prd_programacion_menu;

UPDATE prg_tablas SET Valor_Indice = 4 WHERE Id_Tabla IN ('PRD02', 'PRD05', 'PRD06');
