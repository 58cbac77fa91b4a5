-- Three suppliers, and purchases at each stage.
--   Order LC0000000000001 (supplier 00001, for the office): its 10 L of oil are in, and 30 of its 50 kg of rice.
--   Requirement LC0020000000001 is processed. Its chicken is on order LC0000000000002 (supplier 00002), approved and
--   awaited at LC002; its rice (line LC0020000000002) and quinoa (...003) are approved and not yet ordered.
--   Requirement LC0010000000002, of water and biscuits, waits for the office.

INSERT INTO log_proveedores (Id_Proveedor, Id_DocIdentf, NumDoc, RazSocial, NomComercial, Direccion, telef01, Telef02,
                             Email01, Id_EntFinac, NumCuenta, Estado) VALUES
    ('00001', '002', '20600000111', 'ABARROTES DEL CENTRO S.A.C.', 'ABARROTES DEL CENTRO', 'JR. AYACUCHO 850, LIMA',
     '015550141', '955501410', 'ventas@abarrotes.example', '15001', '191-0000001-0-01', 1),
    ('00002', '002', '20600000227', 'AVÍCOLA EL VALLE S.R.L.', 'EL VALLE', 'AV. LIMA 1200, PACHACÁMAC',
     '015550142', '', 'pedidos@elvalle.example', '', '', 1),
    ('00003', '002', '20600000332', 'CAMPO FRESCO E.I.R.L.', 'CAMPO FRESCO', 'AV. LA CULTURA 808, SANTA ANITA',
     '015550143', '', 'ventas@campofresco.example', '', '', 1);
INSERT INTO log_provitem (Id_Item, Id_Proveedor, Tipo, Preferente) VALUES
    ('00009', '00001', 'I', 1), ('00009', '00003', 'I', 0), ('00010', '00003', 'I', 1), ('00011', '00002', 'I', 1);
UPDATE prg_tablas SET Valor_Indice = 3 WHERE Id_Tabla = 'LOG04';

SET @nuevo = REPEAT('X', 15), @sin_aprobar = '| |1900-01-01|0| |';

CALL log_registro_requerimiento_compra(CONCAT_WS('\r\n',
    CONCAT_WS('|', 'C', @nuevo, 'LC002', 'XXXXXXXXXX', '00004', 'C', CURDATE(), CURDATE() + INTERVAL 7 DAY,
              CURDATE() + INTERVAL 13 DAY, CURDATE() + INTERVAL 5 DAY, 'REFUERZO POR EL NUEVO TURNO DE NOCHE', 1, 'LC002'),
    CONCAT('D|', @nuevo, '|', @nuevo, '|C|00011|003|40|1|0|40|003|1', @sin_aprobar),
    CONCAT('D|', @nuevo, '|', @nuevo, '|C|00009|003|60|1|0|60|003|1', @sin_aprobar),
    CONCAT('D|', @nuevo, '|', @nuevo, '|C|00013|004|2500|1|0|2.5|003|1000', @sin_aprobar)));
CALL log_procesar_requerimeinto_compra(CONCAT_WS('\r\n', 'LC0020000000001|S',
    'LC0020000000001|40|US000', 'LC0020000000002|25|US000', 'LC0020000000003|2.5|US000'));
CALL log_registro_requerimiento_compra(CONCAT_WS('\r\n',
    CONCAT_WS('|', 'C', @nuevo, 'LC001', 'XXXXXXXXXX', '00003', 'E', CURDATE(), '1900-01-01', '1900-01-01',
              CURDATE() + INTERVAL 3 DAY, 'REPOSICIÓN DEL QUIOSCO', 1, 'LC001'),
    CONCAT('D|', @nuevo, '|', @nuevo, '|C|00004|008|10|1|0|10|008|1', @sin_aprobar),
    CONCAT('D|', @nuevo, '|', @nuevo, '|C|00006|001|24|1|0|1|007|24', @sin_aprobar)));

CALL log_grabar_ocompra(CONCAT_WS('\r\n',
    CONCAT_WS('|', 'C', @nuevo, 'LC000', 'XXXXXXXXXX', 'C', CURDATE() - INTERVAL 3 DAY, '003', CURDATE(), '00001', 'LC000',
              'RESERVA DE LA OFICINA', 275, 49.5, 324.5, 1, 'US000'),
    CONCAT('D|', @nuevo, '|00009|50|3.8|', @nuevo, '|US000'),
    CONCAT('D|', @nuevo, '|00015|10|8.5|', @nuevo, '|US000')));
CALL log_grabar_ocompra(CONCAT_WS('\r\n',
    CONCAT_WS('|', 'C', @nuevo, 'LC000', 'XXXXXXXXXX', 'C', CURDATE(), '002', CURDATE() + INTERVAL 4 DAY, '00002', 'LC002',
              'ENTREGAR REFRIGERADO ANTES DE LAS 8:00', 500, 90, 590, 1, 'US000'),
    CONCAT('D|', @nuevo, '|00011|40|12.5|LC0020000000001|US000')));
UPDATE log_orden_cabecera SET Estado = 3, Id_User_Aprueba = 'US000', Fec_Aprueba = Fec_Emision, Hor_Aprueba = 540;

CALL log_registro_ingeso_x_compra(CONCAT_WS('\r\n',
    CONCAT_WS('|', 'F|001|00001|F001|00004512', CURDATE(), '003', CURDATE() + INTERVAL 30 DAY, '234.82|US000|LC000'),
    'C|001|001', 'D|LC0000000000001|30|3.8|T001|00000871', 'D|LC0000000000002|10|8.5|T001|00000871'));
