CREATE TABLE IF NOT EXISTS ope_fondos (
    Id_Fondo         VARCHAR(15) NOT NULL,
    Id_Local         VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Apertura     DATE NOT NULL DEFAULT '1900-01-01',
    Descripcion      VARCHAR(60) NOT NULL DEFAULT '',
    Id_User_Resp     VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Cierre       DATE NOT NULL DEFAULT '1900-01-01',
    Id_User_Apertura VARCHAR(5) NOT NULL DEFAULT '',
    Saldo            DECIMAL(14,2) NOT NULL DEFAULT 0,
    Estado           DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Fondo),
    KEY (Id_Local),
    CHECK (Saldo >= 0)
);

CREATE TABLE IF NOT EXISTS ope_conceptos_fondo_operacion (
    Id_Concepto VARCHAR(15) NOT NULL,
    Desc_Larga  VARCHAR(90) NOT NULL DEFAULT '',
    Desc_Corta  VARCHAR(30) NOT NULL DEFAULT '',
    Tipo        VARCHAR(10) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Concepto)
);

CREATE TABLE IF NOT EXISTS ope_mov_fondo_operacion (
    Id_Registro     VARCHAR(15) NOT NULL,
    Id_Fondo        VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Movimiento VARCHAR(1) NOT NULL DEFAULT '',
    Fecha           DATE NOT NULL DEFAULT '1900-01-01',
    Hora            DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Concepto     VARCHAR(15) NOT NULL DEFAULT '',
    Desc_Adicional  VARCHAR(240) NOT NULL DEFAULT '',
    Id_Caja         VARCHAR(15) NOT NULL DEFAULT '',
    Id_User         VARCHAR(5) NOT NULL DEFAULT '',
    SinDocSustento  DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_Dt_Sustento  VARCHAR(15) NOT NULL DEFAULT '',
    Ser_Dt_Sustento VARCHAR(4) NOT NULL DEFAULT '',
    Cor_Dt_Sustento VARCHAR(8) NOT NULL DEFAULT '',
    Monto           DECIMAL(14,2) NOT NULL DEFAULT 0,
    Origen          VARCHAR(1) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Fondo),
    FOREIGN KEY (Id_Fondo) REFERENCES ope_fondos (Id_Fondo)
);

INSERT IGNORE INTO ope_conceptos_fondo_operacion (Id_Concepto, Desc_Larga, Desc_Corta, Tipo, Estado) VALUES
    ('LC0000000000001', 'APERTURA DE CAJA', 'APERTURA DE CAJA', 'E', 1),
    ('LC0000000000002', 'CIERRE DE CAJA', 'CIERRE DE CAJA', 'I', 1),
    ('LC0000000000003', 'APORTE AL FONDO', 'APORTE', 'I', 1),
    ('LC0000000000004', 'GASTOS MENORES', 'GASTOS MENORES', 'E', 1);
