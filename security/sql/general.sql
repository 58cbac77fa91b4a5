CREATE TABLE IF NOT EXISTS gen_locales (
    Id_Local        VARCHAR(5) NOT NULL,
    Tipo_Local      VARCHAR(1) NOT NULL DEFAULT '',
    Desc_Larga      VARCHAR(160) NOT NULL DEFAULT '',
    Desc_Corta      VARCHAR(45) NOT NULL DEFAULT '',
    Direccion       VARCHAR(240) NOT NULL DEFAULT '',
    ImpTiket        DECIMAL(1,0) NOT NULL DEFAULT 0,
    NomImpresora    VARCHAR(240) NOT NULL DEFAULT '',
    NumImpTk        DECIMAL(1,0) NOT NULL DEFAULT 1,
    CritBusComensal VARCHAR(1) NOT NULL DEFAULT '',
    CritBusItem     VARCHAR(1) NOT NULL DEFAULT '',
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    Cnt_Produc      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Local)
);

CREATE TABLE IF NOT EXISTS gen_docidentidad (
    Id_DocIdentidad VARCHAR(15) NOT NULL,
    Desc_Larga      VARCHAR(60) NOT NULL DEFAULT '',
    Desc_Corta      VARCHAR(8) NOT NULL DEFAULT '',
    Cod_Sunat       VARCHAR(5) NOT NULL DEFAULT '',
    Ancho           DECIMAL(9,0) NOT NULL DEFAULT 0,
    Pers_Juridica   DECIMAL(1,0) NOT NULL DEFAULT 0,
    Pers_Natural    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_DocIdentidad)
);

CREATE TABLE IF NOT EXISTS gen_tcomunes (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Tabla    VARCHAR(5) NOT NULL DEFAULT '',
    Codigo      VARCHAR(15) NOT NULL DEFAULT '',
    Desc_Larga  VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta  VARCHAR(90) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Tabla)
);

CREATE TABLE IF NOT EXISTS gen_ubigeo (
    Id_Ubigeo   VARCHAR(6) NOT NULL,
    Descripcion VARCHAR(240) NOT NULL DEFAULT '',
    Tipo        VARCHAR(10) NOT NULL DEFAULT '',
    Cobertura   DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Ubigeo)
);

CREATE PROCEDURE gentcomunes_listado_x_tabla(pIdTabla VARCHAR(5))
BEGIN
    SELECT * FROM gen_tcomunes WHERE Id_Tabla = pIdTabla ORDER BY Codigo;
END;

INSERT IGNORE INTO gen_ubigeo (Id_Ubigeo, Descripcion, Tipo) VALUES
    (LEFT(@ubigeo, 2), @departamento, 'DP'),
    (LEFT(@ubigeo, 4), @provincia, 'PV'),
    (@ubigeo, @distrito, 'DT');

INSERT IGNORE INTO gen_docidentidad
    (Id_DocIdentidad, Desc_Larga, Desc_Corta, Cod_Sunat, Ancho, Pers_Juridica, Pers_Natural, Estado)
VALUES
    ('001', 'DOCUMENTO NACIONAL DE IDENTIDAD', 'DNI', '1', 8, 0, 1, 1),
    ('002', 'REGISTRO ÚNICO DE CONTRIBUYENTES', 'RUC', '6', 11, 1, 0, 1),
    ('003', 'CARNÉ DE EXTRANJERÍA', 'CE', '4', 9, 0, 1, 1),
    ('004', 'PASAPORTE', 'PAS', '7', 9, 0, 1, 1);

INSERT IGNORE INTO gen_tcomunes (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
    ('LC0000000000001', 'PRD04', '001', 'DESAYUNO', 'DESAYUNO', 1),
    ('LC0000000000002', 'PRD04', '002', 'ALMUERZO', 'ALMUERZO', 1),
    ('LC0000000000003', 'PRD04', '003', 'CENA', 'CENA', 1),
    ('LC0000000000011', 'PRD01', '001', 'ENTRADAS', 'ENTRADAS', 1),
    ('LC0000000000012', 'PRD01', '002', 'SOPAS', 'SOPAS', 1),
    ('LC0000000000013', 'PRD01', '003', 'PLATOS DE FONDO', 'FONDOS', 1),
    ('LC0000000000014', 'PRD01', '004', 'POSTRES', 'POSTRES', 1),
    ('LC0000000000021', 'LOG02', '001', 'SERVICIOS DE ALIMENTACIÓN', 'SERVICIOS', 1),
    ('LC0000000000022', 'LOG02', '002', 'BEBIDAS', 'BEBIDAS', 1),
    ('LC0000000000023', 'LOG02', '003', 'GOLOSINAS', 'GOLOSINAS', 1),
    ('LC0000000000024', 'LOG02', '004', 'ABARROTES', 'ABARROTES', 1),
    ('LC0000000000025', 'LOG02', '005', 'CARNES', 'CARNES', 1),
    ('LC0000000000026', 'LOG02', '006', 'FRUTAS Y VERDURAS', 'VERDURAS', 1),
    ('LC0000000000031', 'RHS06', '001', 'CARNÉ DE SANIDAD', 'SANIDAD', 1),
    ('LC0000000000032', 'RHS06', '002', 'CERTIFICADO DE ANTECEDENTES', 'ANTECEDENTES', 1),
    ('LC0000000000033', 'RHS06', '003', 'CURRÍCULUM VITAE', 'CV', 1);
