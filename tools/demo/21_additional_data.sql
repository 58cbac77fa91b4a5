-- The second client keeps a cost centre and a hiring date for its diners.

INSERT INTO com_datos_adicional_clientes (Id_Registro, Id_Cliente, Nombre_Campo, Tipo_Valor, Obligatorio) VALUES
    ('LC0000000000001', '00002', 'CENTRO DE COSTO', 'C', 1),
    ('LC0000000000002', '00002', 'FECHA DE INGRESO', 'F', 0);
INSERT INTO com_datos_adicional_comensal (Id_Registro, Id_Dato, Id_Comensal, Id_Cliente, Valor) VALUES
    ('LC0000000000001', 'LC0000000000001', 'LC0010000000109', '00002', 'FUNDICIÓN'),
    ('LC0000000000002', 'LC0000000000001', 'LC0010000000110', '00002', 'MANTENIMIENTO'),
    ('LC0000000000003', 'LC0000000000002', 'LC0010000000109', '00002', '01/04/2021');

UPDATE prg_tablas SET Valor_Indice = 3 WHERE Id_Tabla IN ('COM04', 'COM05');
