CREATE TABLE IF NOT EXISTS log_requerimiento_cab (
    Id_Requerimiento   VARCHAR(15) NOT NULL,
    Id_Local           VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo        VARCHAR(10) NOT NULL DEFAULT '',
    Id_Personal        VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Requerimiento VARCHAR(1) NOT NULL DEFAULT '',
    Fec_Emision        DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Desde          DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Hasta          DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Atencion       DATE NOT NULL DEFAULT '1900-01-01',
    Justifica          VARCHAR(240) NOT NULL DEFAULT '',
    Estado             DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Requerimiento),
    KEY (Id_Local)
);

CREATE TABLE IF NOT EXISTS log_requerimiento_det (
    Id_Registro         VARCHAR(15) NOT NULL,
    Id_Requerimiento    VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Requerimiento  VARCHAR(1) NOT NULL DEFAULT '',
    Id_Item             VARCHAR(5) NOT NULL DEFAULT '',
    Id_UndMed           VARCHAR(15) NOT NULL DEFAULT '',
    Cant_Solic          DECIMAL(18,6) NOT NULL DEFAULT 0,
    Estado              DECIMAL(1,0) NOT NULL DEFAULT 0,
    Cantd_Aprobada      DECIMAL(18,6) NOT NULL DEFAULT 0,
    Cantd_Solic_Proceso DECIMAL(18,6) NOT NULL DEFAULT 0,
    UndMed_Proceso      VARCHAR(15) NOT NULL DEFAULT '',
    Fx_UMedida          DECIMAL(16,4) NOT NULL DEFAULT 0,
    Id_User_Aprueba     VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Aprueba         DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Aprueba         DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Plantilla        VARCHAR(15) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Requerimiento),
    FOREIGN KEY (Id_Requerimiento) REFERENCES log_requerimiento_cab (Id_Requerimiento)
);
