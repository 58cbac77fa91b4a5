CREATE TABLE IF NOT EXISTS com_venta_cab (
    Id_Venta    VARCHAR(15) NOT NULL,
    Id_Local    VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo VARCHAR(10) NOT NULL DEFAULT '',
    Id_Caja     VARCHAR(15) NOT NULL DEFAULT '',
    Fecha       DATE NOT NULL DEFAULT '1900-01-01',
    Id_Dia      VARCHAR(8) NOT NULL DEFAULT '',
    Hora        DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Id_DocIdent VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc      VARCHAR(99) NOT NULL DEFAULT '',
    RazSoc      VARCHAR(240) NOT NULL DEFAULT '',
    SubTotal    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Impuesto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Venta),
    UNIQUE KEY (Id_Local, Correlativo),
    KEY (Id_Caja)
);

CREATE TABLE IF NOT EXISTS com_venta_det (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Local       VARCHAR(5) NOT NULL DEFAULT '',
    Id_Venta       VARCHAR(15) NOT NULL DEFAULT '',
    Id_Caja        VARCHAR(15) NOT NULL DEFAULT '',
    Id_Comensal    VARCHAR(15) NOT NULL DEFAULT '',
    Id_DocIdent    VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc         VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial      VARCHAR(240) NOT NULL DEFAULT '',
    Id_Item        VARCHAR(5) NOT NULL DEFAULT '',
    SDieta         DECIMAL(1,0) NOT NULL DEFAULT 0,
    Cantidad       DECIMAL(6,0) NOT NULL DEFAULT 0,
    PrecUnit       DECIMAL(14,2) NOT NULL DEFAULT 0,
    SubTotal       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Impuesto       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total          DECIMAL(14,2) NOT NULL DEFAULT 0,
    Subsidio       DECIMAL(1,0) NOT NULL DEFAULT 0,
    Fecha          DATE NOT NULL DEFAULT '1900-01-01',
    IdDia          VARCHAR(8) NOT NULL DEFAULT '',
    Id_Comprobante VARCHAR(15) NOT NULL DEFAULT '',
    Id_MPago       VARCHAR(15) NOT NULL DEFAULT '',
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Venta),
    KEY (Id_Caja),
    KEY (Id_Comensal, Fecha),
    KEY (Id_Local, Fecha),
    FOREIGN KEY (Id_Venta) REFERENCES com_venta_cab (Id_Venta)
);

CREATE TABLE IF NOT EXISTS com_serv_detventa (
    Id_RegDetVenta  VARCHAR(15) NOT NULL,
    Id_Programacion VARCHAR(15) NOT NULL,
    KEY (Id_RegDetVenta, Id_Programacion),
    KEY (Id_Programacion)
);

CREATE TABLE IF NOT EXISTS com_venta_cobros (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Venta    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Caja     VARCHAR(15) NOT NULL DEFAULT '',
    Id_Medio    VARCHAR(15) NOT NULL DEFAULT '',
    Monto       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Id_EntFinac VARCHAR(15) NOT NULL DEFAULT '',
    CodOpera    VARCHAR(99) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Venta),
    KEY (Id_Caja),
    FOREIGN KEY (Id_Venta) REFERENCES com_venta_cab (Id_Venta)
);

CREATE TABLE IF NOT EXISTS cja_registro_anula_venta (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Venta    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Caja     VARCHAR(15) NOT NULL DEFAULT '',
    Id_User     VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Anula   DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Anula   DECIMAL(4,0) NOT NULL DEFAULT 0,
    Justifica   VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Venta)
);
