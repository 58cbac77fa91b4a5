CREATE TABLE IF NOT EXISTS snt_parametricas (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Tabla    VARCHAR(5) NOT NULL DEFAULT '',
    Codigo      VARCHAR(15) NOT NULL DEFAULT '',
    Cod_Sunat   VARCHAR(8) NOT NULL DEFAULT '',
    Desc_Larga  VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta  VARCHAR(90) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Tabla)
);

CREATE PROCEDURE snt_listado_parametrica_x_tabla(pIdTabla VARCHAR(5))
BEGIN
    SELECT Codigo, Cod_Sunat, Desc_Larga, Estado, Id_Registro FROM snt_parametricas
     WHERE Id_Tabla = pIdTabla ORDER BY Codigo;
END;

-- An installed row's id is its catalogue's two digits and its code.
INSERT IGNORE INTO snt_parametricas (Id_Registro, Id_Tabla, Codigo, Cod_Sunat, Desc_Larga, Desc_Corta, Estado) VALUES
    ('02001', 'SNT02', '001', '9589', 'PERÚ', 'PERÚ', 1),
    ('02002', 'SNT02', '002', '9097', 'BOLIVIA', 'BOLIVIA', 1),
    ('02003', 'SNT02', '003', '9169', 'COLOMBIA', 'COLOMBIA', 1),
    ('02004', 'SNT02', '004', '9211', 'CHILE', 'CHILE', 1),
    ('02005', 'SNT02', '005', '9239', 'ECUADOR', 'ECUADOR', 1),
    ('02006', 'SNT02', '006', '9850', 'VENEZUELA', 'VENEZUELA', 1),
    ('05001', 'SNT05', '001', '19', 'EJECUTIVO', 'EJECUTIVO', 1),
    ('05002', 'SNT05', '002', '20', 'OBRERO', 'OBRERO', 1),
    ('05003', 'SNT05', '003', '21', 'EMPLEADO', 'EMPLEADO', 1),
    ('09001', 'SNT09', '001', '01', 'A PLAZO INDETERMINADO', 'INDETERMINADO', 1),
    ('09002', 'SNT09', '002', '02', 'A TIEMPO PARCIAL', 'PARCIAL', 1),
    ('09003', 'SNT09', '003', '03', 'POR INICIO O INCREMENTO DE ACTIVIDAD', 'INICIO DE ACTIVIDAD', 1),
    ('09004', 'SNT09', '004', '04', 'POR NECESIDADES DEL MERCADO', 'MERCADO', 1),
    ('09005', 'SNT09', '005', '07', 'DE SUPLENCIA', 'SUPLENCIA', 1),
    ('09006', 'SNT09', '006', '09', 'PARA OBRA DETERMINADA O SERVICIO ESPECÍFICO', 'SERVICIO ESPECÍFICO', 1),
    ('12001', 'SNT12', '001', '01', 'EJECUTIVO', 'EJECUTIVO', 1),
    ('12002', 'SNT12', '002', '02', 'OBRERO', 'OBRERO', 1),
    ('12003', 'SNT12', '003', '03', 'EMPLEADO', 'EMPLEADO', 1),
    ('13001', 'SNT13', '001', '00', 'ESSALUD REGULAR', 'ESSALUD', 1),
    ('13002', 'SNT13', '002', '01', 'ESSALUD REGULAR Y EPS', 'ESSALUD Y EPS', 1),
    ('14001', 'SNT14', '001', '01', 'PRIVADO GENERAL - D. LEG. 728', 'GENERAL', 1),
    ('14002', 'SNT14', '002', '16', 'MICROEMPRESA', 'MICROEMPRESA', 1),
    ('14003', 'SNT14', '003', '17', 'PEQUEÑA EMPRESA', 'PEQUEÑA EMPRESA', 1),
    ('15001', 'SNT15', '001', '002', 'BANCO DE CRÉDITO DEL PERÚ', 'BCP', 1),
    ('15002', 'SNT15', '002', '003', 'INTERBANK', 'INTERBANK', 1),
    ('15003', 'SNT15', '003', '009', 'SCOTIABANK PERÚ', 'SCOTIABANK', 1),
    ('15004', 'SNT15', '004', '011', 'BBVA PERÚ', 'BBVA', 1),
    ('15005', 'SNT15', '005', '018', 'BANCO DE LA NACIÓN', 'NACIÓN', 1),
    ('16001', 'SNT16', '001', '01', 'ANULACIÓN DE LA OPERACIÓN', 'ANULACIÓN', 1),
    ('16002', 'SNT16', '002', '02', 'ANULACIÓN POR ERROR EN EL RUC', 'ERROR EN EL RUC', 1),
    ('16003', 'SNT16', '003', '06', 'DEVOLUCIÓN TOTAL', 'DEVOLUCIÓN TOTAL', 1),
    ('17001', 'SNT17', '001', '0101', 'VENTA INTERNA', 'VENTA INTERNA', 1),
    ('18001', 'SNT18', '001', '10', 'GRAVADO - OPERACIÓN ONEROSA', 'GRAVADO', 1),
    ('18002', 'SNT18', '002', '20', 'EXONERADO - OPERACIÓN ONEROSA', 'EXONERADO', 0),
    ('18003', 'SNT18', '003', '30', 'INAFECTO - OPERACIÓN ONEROSA', 'INAFECTO', 0);
