CREATE TABLE IF NOT EXISTS cld_evaluacion_cab (
    Id_Evaluacion      VARCHAR(15) NOT NULL,
    Id_Ficha           VARCHAR(15) NOT NULL DEFAULT '',
    Id_Local           VARCHAR(5) NOT NULL DEFAULT '',
    Id_Pers_Auditor    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Pers_Resp_Local VARCHAR(15) NOT NULL DEFAULT '',
    Num_Manipula       DECIMAL(9,0) NOT NULL DEFAULT 0,
    Fec_Evaluacion     DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Evaluacion     DECIMAL(4,0) NOT NULL DEFAULT 0,
    Fec_Registro       DATE NOT NULL DEFAULT '1900-01-01',
    Id_UserRegistra    VARCHAR(5) NOT NULL DEFAULT '',
    Punt_Obtenido      DECIMAL(9,0) NOT NULL DEFAULT 0,
    Porc_Obtenido      DECIMAL(5,2) NOT NULL DEFAULT 0,
    Estado             DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Evaluacion)
);

CREATE TABLE IF NOT EXISTS cld_evaluacion_det (
    Id_Registro     VARCHAR(15) NOT NULL,
    Id_Evaluacion   VARCHAR(15) NOT NULL DEFAULT '',
    Id_Criterio     VARCHAR(15) NOT NULL DEFAULT '',
    Valor_Obtenido  VARCHAR(2) NOT NULL DEFAULT '',
    Valor_Texto     VARCHAR(240) NOT NULL DEFAULT '',
    Id_User_Regisra VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Registro    DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Registro    DECIMAL(4,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Evaluacion, Id_Criterio),
    FOREIGN KEY (Id_Evaluacion) REFERENCES cld_evaluacion_cab (Id_Evaluacion)
);
