-- Invoices, receipts and credit notes at every site, and plain tickets at the dining halls.

INSERT INTO ctb_series (Id_Serie, CodSerie, Id_DocTrib, Id_Local, Estado) VALUES
    ('00001', 'F001', '001', 'LC000', 1), ('00002', 'B001', '002', 'LC000', 1),
    ('00003', 'FC01', '003', 'LC000', 1), ('00004', 'BC01', '003', 'LC000', 1),

    ('00005', 'F002', '001', 'LC001', 1), ('00006', 'B002', '002', 'LC001', 1),
    ('00007', 'FC02', '003', 'LC001', 1), ('00008', 'BC02', '003', 'LC001', 1),
    ('00009', 'T002', '004', 'LC001', 1),

    ('00010', 'F003', '001', 'LC002', 1), ('00011', 'B003', '002', 'LC002', 1),
    ('00012', 'FC03', '003', 'LC002', 1), ('00013', 'BC03', '003', 'LC002', 1),
    ('00014', 'T003', '004', 'LC002', 1);

UPDATE prg_tablas SET Valor_Indice = 14 WHERE Id_Tabla = 'CTB05';

-- It signs with a throwaway key and sends nothing.
UPDATE prg_parametros SET Valor_Parametro = 'morvel-firma-demo' WHERE Id_Parametro = 'PRG20';
