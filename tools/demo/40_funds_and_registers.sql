-- Funds: LC0010000000011 at LC001, kept by SUPERVISOR, and LC0020000000012 at LC002, kept by SUPERVISORA.
-- Both were fed with 1,000.00. CAJERA's register LC0010000000001 is open at LC001 with 100.00 and has no sales.

INSERT INTO ope_fondos (Id_Fondo, Id_Local, Fec_Apertura, Descripcion, Id_User_Resp, Id_User_Apertura, Saldo, Estado) VALUES
    ('LC0010000000011', 'LC001', CURDATE() - INTERVAL 2 MONTH, 'CAJA CHICA ATE', '00003', 'US002', 1000, 1),
    ('LC0020000000012', 'LC002', CURDATE() - INTERVAL 2 MONTH, 'CAJA CHICA LURÍN', '00004', 'US003', 1000, 1);
INSERT INTO ope_mov_fondo_operacion (Id_Registro, Id_Fondo, Tipo_Movimiento, Fecha, Hora, Id_Concepto, Desc_Adicional,
                                     Id_User, SinDocSustento, Id_Dt_Sustento, Ser_Dt_Sustento, Cor_Dt_Sustento, Monto)
SELECT Id_Fondo, Id_Fondo, 'I', Fec_Apertura, 540, 'LC0000000000003', 'APORTE INICIAL', Id_User_Apertura, 1, 'XXX', 'XXXX',
       'XXXXXXXX', Saldo
  FROM ope_fondos;

-- A purchase, and the income that made it good.
INSERT INTO ope_mov_fondo_operacion VALUES
    ('LC0010000000013', 'LC0010000000011', 'E', CURDATE() - INTERVAL 9 DAY, 615, 'LC0000000000004', 'BALÓN DE GAS', '',
     'US002', 0, '002', 'B015', '00004821', 45.50, ''),
    ('LC0010000000014', 'LC0010000000011', 'I', CURDATE() - INTERVAL 5 DAY, 930, 'LC0000000000003', 'REPOSICIÓN DE GASTOS',
     '', 'US002', 1, 'XXX', 'XXXX', 'XXXXXXXX', 45.50, '');
UPDATE prg_tablas SET Valor_Indice = 14 WHERE Id_Tabla IN ('OPE01', 'OPE03');

CALL cja_apertura_caja('LC001', DATE_FORMAT(CURDATE(), '%Y%m%d'), 'US002', 'US001', 'LC0010000000011', 100);
