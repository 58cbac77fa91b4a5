CREATE TABLE IF NOT EXISTS rhs_personal (
    Id_Personal     VARCHAR(15) NOT NULL,
    Id_DocIdentf    VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc          VARCHAR(99) NOT NULL DEFAULT '',
    ApePat          VARCHAR(40) NOT NULL DEFAULT '',
    ApeMat          VARCHAR(40) NOT NULL DEFAULT '',
    Nombres         VARCHAR(45) NOT NULL DEFAULT '',
    Sexo            VARCHAR(1) NOT NULL DEFAULT '',
    FecNacim        DATE NOT NULL DEFAULT '1900-01-01',
    Id_Nacionalidad VARCHAR(15) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Personal)
);

CREATE TABLE IF NOT EXISTS rhs_areas (
    Id_Area    VARCHAR(15) NOT NULL,
    Desc_Larga VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(30) NOT NULL DEFAULT '',
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Area)
);

CREATE TABLE IF NOT EXISTS rhs_cargos (
    Id_Cargo   VARCHAR(15) NOT NULL,
    Id_Area    VARCHAR(15) NOT NULL DEFAULT '',
    Desc_Larga VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(30) NOT NULL DEFAULT '',
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Cargo),
    KEY (Id_Area)
);

CREATE TABLE IF NOT EXISTS rhs_contratos (
    Id_Contrato       VARCHAR(15) NOT NULL,
    Id_Personal       VARCHAR(15) NOT NULL DEFAULT '',
    Id_Local          VARCHAR(5) NOT NULL DEFAULT '',
    Id_Area           VARCHAR(15) NOT NULL DEFAULT '',
    Id_Cargo          VARCHAR(15) NOT NULL DEFAULT '',
    Id_RegLaboral     VARCHAR(15) NOT NULL DEFAULT '',
    Id_TipoContrato   VARCHAR(15) NOT NULL DEFAULT '',
    Id_TipoTrabajador VARCHAR(15) NOT NULL DEFAULT '',
    Id_CatOcupacion   VARCHAR(15) NOT NULL DEFAULT '',
    Id_Ocupacion      VARCHAR(15) NOT NULL DEFAULT '',
    Id_RegSalud       VARCHAR(15) NOT NULL DEFAULT '',
    Id_EpsSalud       VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Inicio        DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Final         DATE NOT NULL DEFAULT '1900-01-01',
    SinFIn            DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_MotBaja        VARCHAR(15) NOT NULL DEFAULT '',
    Estado            DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Contrato),
    KEY (Id_Personal, Estado)
);

CREATE TABLE IF NOT EXISTS rhs_baja_personal (
    Id_EstTrab VARCHAR(15) NOT NULL,
    Desc_Larga VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(240) NOT NULL DEFAULT '',
    Cod_Sunat  VARCHAR(10) NOT NULL DEFAULT '',
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_EstTrab)
);

CREATE TABLE IF NOT EXISTS rhs_doc_adjuntos (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Personal    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Documento   VARCHAR(15) NOT NULL DEFAULT '',
    CodDocumento   VARCHAR(20) NOT NULL DEFAULT '',
    Caracteristica VARCHAR(240) NOT NULL DEFAULT '',
    Anotacion      VARCHAR(240) NOT NULL DEFAULT '',
    Fec_Emision    DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Vencim     DATE NOT NULL DEFAULT '1900-01-01',
    Vencimiento    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Renovacion     DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_RegAnterior VARCHAR(15) NOT NULL DEFAULT '',
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Personal)
);

CREATE TABLE IF NOT EXISTS rhs_epssalud (
    Id_EpsSalud  VARCHAR(15) NOT NULL,
    Id_DocIdentf VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc       VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial    VARCHAR(240) NOT NULL DEFAULT '',
    Cod_Sunat    VARCHAR(10) NOT NULL DEFAULT '',
    EsSalud      DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_EpsSalud)
);

-- The positions of area 000 are offered under every area.
INSERT IGNORE INTO rhs_areas (Id_Area, Desc_Larga, Desc_Corta, Estado) VALUES
    ('000', 'GENERAL', 'GENERAL', 1),
    ('001', 'ADMINISTRACIÓN', 'ADMINISTRACIÓN', 1);

INSERT IGNORE INTO rhs_cargos (Id_Cargo, Id_Area, Desc_Larga, Desc_Corta, Estado) VALUES
    ('001', '001', 'ADMINISTRADOR DEL SISTEMA', 'ADMINISTRADOR', 1),
    ('002', '000', 'RESPONSABLE DE LOCAL', 'RESPONSABLE', 1),
    ('003', '000', 'AUDITOR DE CALIDAD', 'AUDITOR', 1);

INSERT IGNORE INTO rhs_baja_personal (Id_EstTrab, Desc_Larga, Desc_Corta, Cod_Sunat, Estado) VALUES
    ('001', 'TERMINACIÓN DE LA OBRA O VENCIMIENTO DEL PLAZO', 'FIN DE CONTRATO', '07', 1),
    ('002', 'RENUNCIA', 'RENUNCIA', '01', 1),
    ('003', 'DESPIDO O DESTITUCIÓN', 'DESPIDO', '03', 1),
    ('004', 'JUBILACIÓN', 'JUBILACIÓN', '05', 1),
    ('005', 'MUTUO DISENSO', 'MUTUO DISENSO', '08', 1);
