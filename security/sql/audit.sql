CREATE TABLE IF NOT EXISTS seg_sesiones (
    Id_Sesion  VARCHAR(15) NOT NULL,
    Id_User    VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Inicio DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Inicio DECIMAL(4,0) NOT NULL DEFAULT 0,
    Fec_Cierre DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Final  DECIMAL(4,0) NOT NULL DEFAULT 0,
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Sesion),
    KEY (Id_User)
);

CREATE TABLE IF NOT EXISTS seg_bitacora (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Sesion   VARCHAR(15) NOT NULL DEFAULT '',
    Fecha       DATE NOT NULL DEFAULT '1900-01-01',
    Hora        DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Tabla    VARCHAR(5) NOT NULL DEFAULT '',
    Accion      VARCHAR(2) NOT NULL DEFAULT '',
    Id_RegTabla VARCHAR(15) NOT NULL DEFAULT '',
    Mensaje     VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Sesion)
);
