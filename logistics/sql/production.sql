CREATE TABLE IF NOT EXISTS prd_programacion_menu (
    Id_Programacion VARCHAR(15) NOT NULL,
    Id_Local        VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo     VARCHAR(10) NOT NULL DEFAULT '',
    Id_Personal     VARCHAR(15) NOT NULL DEFAULT '',
    Id_Fecha        VARCHAR(8) NOT NULL DEFAULT '',
    Id_Receta       VARCHAR(15) NOT NULL DEFAULT '',
    Id_Servicio     VARCHAR(15) NOT NULL DEFAULT '',
    Porc_Solict     DECIMAL(9,0) NOT NULL DEFAULT 0,
    Porc_Resulta    DECIMAL(9,0) NOT NULL DEFAULT 0,
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    User_Aprueba    VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Aprueba     DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Aprueba     DECIMAL(4,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Programacion),
    KEY (Id_Local, Id_Fecha)
);

CREATE TABLE IF NOT EXISTS prd_despacho_produccion (
    Id_Registro      VARCHAR(15) NOT NULL,
    Id_Local         VARCHAR(5) NOT NULL DEFAULT '',
    Corelativo       VARCHAR(10) NOT NULL DEFAULT '',
    Id_Dia           VARCHAR(8) NOT NULL DEFAULT '',
    Hora             DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Programacion  VARCHAR(15) NOT NULL DEFAULT '',
    Cantd_Solic      DECIMAL(9,0) NOT NULL DEFAULT 0,
    Id_MovAlmacen    VARCHAR(15) NOT NULL DEFAULT '',
    Cantd_Obtenida   DECIMAL(9,0) NOT NULL DEFAULT 0,
    Cantd_Despachada DECIMAL(9,0) NOT NULL DEFAULT 0,
    Habilitado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    Tipo             VARCHAR(10) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Programacion),
    KEY (Id_Local, Id_Dia)
);
