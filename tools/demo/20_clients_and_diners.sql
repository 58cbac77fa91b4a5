-- Clients: 00001 TEXTILES DEL SUR, served at LC001 and LC002; 00002 METALMECÁNICA ANDINA, served at LC002.
-- Diners LC0010000000101 to ...108 (worker codes 1001 to 1008) are of the first, and ...109 to ...112 of the
-- second (2001, 2002, 2003 and a second 1001). Each may have breakfast, lunch and dinner once a day.
--   1001, 1002, 1008  fully subsidised      1003  subsidised at 60 %      1004  at 50 %, with the diet service
--   1005  no subsidy, two meals a day       1006  lunch only              1007  removed
--   the second client's  subsidised at 70 %

INSERT INTO com_clientes (Id_Cliente, Tipo_Personeria, Id_DocIdentidad, NumDocumento, RazSocial, Direccion, Estado) VALUES
    ('00001', 'J', '002', '20500000016', 'TEXTILES DEL SUR S.A.C.', 'AV. LOS FRUTALES 420, ATE', 1),
    ('00002', 'J', '002', '20500000024', 'METALMECÁNICA ANDINA S.A.', 'PANAMERICANA SUR KM 33, LURÍN', 1);
INSERT INTO com_local_cliente (Id_Local, Id_Cliente) VALUES ('LC001', '00001'), ('LC002', '00001'), ('LC002', '00002');

INSERT INTO com_comensales_cllientes
    (Id_Registro, Id_Local_Reg, Id_Cliente, Cod_Trabajador, Id_DocIdent, NumDocumento, ApePat, ApeMat, Nombres, Sexo,
     Fec_Nacimiento)
VALUES
    ('LC0010000000101', 'LC001', '00001', '1001', '001', '41000001', 'TORRES', 'VEGA', 'ANA', 'F', '1990-03-12'),
    ('LC0010000000102', 'LC001', '00001', '1002', '001', '41000002', 'RAMOS', 'CHÁVEZ', 'LUIS', 'M', '1985-07-30'),
    ('LC0010000000103', 'LC001', '00001', '1003', '001', '41000003', 'FLORES', 'PEÑA', 'MARÍA', 'F', '1993-11-05'),
    ('LC0010000000104', 'LC001', '00001', '1004', '001', '41000004', 'CASTILLO', 'RÍOS', 'PEDRO', 'M', '1978-01-22'),
    ('LC0010000000105', 'LC001', '00001', '1005', '001', '41000005', 'MENDOZA', 'SOTO', 'JULIA', 'F', '1996-05-17'),
    ('LC0010000000106', 'LC001', '00001', '1006', '001', '41000006', 'CONDORI', 'APAZA', 'RAÚL', 'M', '1988-09-09'),
    ('LC0010000000107', 'LC001', '00001', '1007', '001', '41000007', 'VARGAS', 'LUNA', 'ELENA', 'F', '1982-12-01'),
    ('LC0010000000108', 'LC001', '00001', '1008', '003', '001000008', 'D''ANGELO', 'RUIZ', 'MARCO', 'M', '1991-02-14'),
    ('LC0010000000109', 'LC001', '00002', '2001', '001', '42000001', 'GUTIÉRREZ', 'PAZ', 'SOFÍA', 'F', '1994-06-25'),
    ('LC0010000000110', 'LC001', '00002', '2002', '001', '42000002', 'ESPINOZA', 'CRUZ', 'DIEGO', 'M', '1987-10-03'),
    ('LC0010000000111', 'LC001', '00002', '2003', '001', '42000003', 'YUPANQUI', 'SILVA', 'NORMA', 'F', '1980-04-28'),
    ('LC0010000000112', 'LC001', '00002', '1001', '001', '42000004', 'AGUILAR', 'MUÑOZ', 'CÉSAR', 'M', '1999-08-19');

INSERT INTO com_hist_alta_baja_comensal (Id_Registro, Id_Comensal, Fec_Alta, Estado)
SELECT Id_Registro, Id_Registro, CURDATE() - INTERVAL 6 MONTH, 1 FROM com_comensales_cllientes;
UPDATE com_hist_alta_baja_comensal SET Fec_Baja = CURDATE() - INTERVAL 3 MONTH, Anota_Baja = 'RENUNCIA', Estado = 0
 WHERE Id_Comensal = 'LC0010000000107';

INSERT INTO com_comensal_set_serv (Id_Registro, Fec_Ini, Id_Comensal, Id_Servicio, Porc_subv, Cantd_Mx_Sv, ServDieta, Estado)
SELECT prg_id_de_local('LC001', ROW_NUMBER() OVER (ORDER BY c.Id_Registro, s.Codigo)), CURDATE() - INTERVAL 6 MONTH,
       c.Id_Registro, s.Id_Registro,
       IF(c.Id_Cliente = '00002', 70, CASE c.Cod_Trabajador WHEN '1003' THEN 60 WHEN '1004' THEN 50 WHEN '1005' THEN 0 ELSE 100 END),
       IF(c.Cod_Trabajador = '1005', 2, 1), c.Cod_Trabajador = '1004', 1
  FROM com_comensales_cllientes c JOIN gen_tcomunes s ON s.Id_Tabla = 'PRD04'
 WHERE c.Cod_Trabajador <> '1006' OR s.Codigo = '002';

UPDATE prg_tablas SET Valor_Indice = 2 WHERE Id_Tabla = 'COM02';
UPDATE prg_tablas SET Valor_Indice = 112 WHERE Id_Tabla IN ('COM03', 'COM06', 'COM07');
