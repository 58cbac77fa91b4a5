CREATE TABLE IF NOT EXISTS ctb_resumendiario_cab (
    Id_Resumen     VARCHAR(15) NOT NULL,
    Id_Dia         VARCHAR(8) NOT NULL DEFAULT '',
    Correlativo    VARCHAR(10) NOT NULL DEFAULT '',
    Cod_Resumen    VARCHAR(20) NOT NULL DEFAULT '',
    Fec_Generacion DATE NOT NULL DEFAULT '1900-01-01',
    Id_UserGenera  VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Documento  DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Envio      DATE NOT NULL DEFAULT '1900-01-01',
    Xmlfirmado     LONGTEXT NOT NULL DEFAULT (''),
    Estado_Snt     VARCHAR(1) NOT NULL DEFAULT '',
    Cod_RptaSunat  VARCHAR(2000) NOT NULL DEFAULT '',
    Ticket         VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Resumen),
    UNIQUE KEY (Id_Dia, Correlativo)
);

CREATE TABLE IF NOT EXISTS ctb_resumendiario_det (
    Id_Registro  VARCHAR(15) NOT NULL,
    Id_Resumen   VARCHAR(15) NOT NULL DEFAULT '',
    Id_Documento VARCHAR(15) NOT NULL DEFAULT '',
    NumLin       VARCHAR(10) NOT NULL DEFAULT '',
    Cod_Anula    VARCHAR(10) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Resumen),
    KEY (Id_Documento),
    FOREIGN KEY (Id_Resumen) REFERENCES ctb_resumendiario_cab (Id_Resumen)
);
