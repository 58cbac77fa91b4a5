-- The cashier's health card, renewed once, and the supervisor's, which has run out.

INSERT INTO rhs_doc_adjuntos (Id_Registro, Id_Personal, Id_Documento, CodDocumento, Caracteristica, Fec_Emision,
                              Fec_Vencim, Vencimiento, Renovacion, Id_RegAnterior, Estado) VALUES
    ('LC0000000000001', '00002', 'LC0000000000031', 'CS-104233', 'MUNICIPALIDAD DE ATE',
     CURDATE() - INTERVAL 240 DAY, CURDATE() - INTERVAL 61 DAY, 1, 0, '', 0),
    ('LC0000000000002', '00002', 'LC0000000000031', 'CS-118902', 'MUNICIPALIDAD DE ATE',
     CURDATE() - INTERVAL 60 DAY, CURDATE() + INTERVAL 120 DAY, 1, 1, 'LC0000000000001', 1),
    ('LC0000000000003', '00003', 'LC0000000000031', 'CS-099871', 'MUNICIPALIDAD DE ATE',
     CURDATE() - INTERVAL 190 DAY, CURDATE() - INTERVAL 10 DAY, 1, 0, '', 1);

UPDATE prg_tablas SET Valor_Indice = 3 WHERE Id_Tabla = 'RHS07';
