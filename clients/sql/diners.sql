CREATE TABLE IF NOT EXISTS com_comensales_cllientes (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Local_Reg   VARCHAR(5) NOT NULL DEFAULT '',
    Id_Cliente     VARCHAR(5) NOT NULL DEFAULT '',
    Cod_Trabajador VARCHAR(20) NOT NULL DEFAULT '',
    Id_DocIdent    VARCHAR(15) NOT NULL DEFAULT '',
    NumDocumento   VARCHAR(99) NOT NULL DEFAULT '',
    ApePat         VARCHAR(60) NOT NULL DEFAULT '',
    ApeMat         VARCHAR(60) NOT NULL DEFAULT '',
    Nombres        VARCHAR(60) NOT NULL DEFAULT '',
    Sexo           VARCHAR(1) NOT NULL DEFAULT '',
    Fec_Nacimiento DATE NOT NULL DEFAULT '1900-01-01',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Cliente),
    KEY (Cod_Trabajador),
    KEY (NumDocumento, Id_DocIdent)
);

CREATE TABLE IF NOT EXISTS com_datos_adicional_comensal (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Dato     VARCHAR(15) NOT NULL DEFAULT '',
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Id_Cliente  VARCHAR(5) NOT NULL DEFAULT '',
    Valor       VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Comensal)
);

CREATE TABLE IF NOT EXISTS com_hist_alta_baja_comensal (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Alta    DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Baja    DATE NOT NULL DEFAULT '1900-01-01',
    Anota_Baja  VARCHAR(240) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Comensal, Estado)
);

CREATE TABLE IF NOT EXISTS com_comensal_set_serv (
    Id_Registro VARCHAR(15) NOT NULL,
    Fec_Ini     DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Fin     DATE NOT NULL DEFAULT '1900-01-01',
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Id_Servicio VARCHAR(15) NOT NULL DEFAULT '',
    Porc_subv   DECIMAL(5,2) NOT NULL DEFAULT 0,
    Cantd_Mx_Sv DECIMAL(9,0) NOT NULL DEFAULT 0,
    ServDieta   DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Comensal, Id_Servicio)
);
