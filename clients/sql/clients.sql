CREATE TABLE IF NOT EXISTS com_clientes (
    Id_Cliente      VARCHAR(5) NOT NULL,
    Tipo_Personeria VARCHAR(1) NOT NULL DEFAULT '',
    Id_DocIdentidad VARCHAR(15) NOT NULL DEFAULT '',
    NumDocumento    VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial       VARCHAR(240) NOT NULL DEFAULT '',
    Direccion       VARCHAR(240) NOT NULL DEFAULT '',
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Cliente),
    KEY (NumDocumento, Id_DocIdentidad)
);

CREATE TABLE IF NOT EXISTS com_local_cliente (
    Id_Local   VARCHAR(5) NOT NULL,
    Id_Cliente VARCHAR(5) NOT NULL,
    PRIMARY KEY (Id_Local, Id_Cliente),
    KEY (Id_Cliente)
);

CREATE TABLE IF NOT EXISTS com_datos_adicional_clientes (
    Id_Registro  VARCHAR(15) NOT NULL,
    Id_Cliente   VARCHAR(5) NOT NULL DEFAULT '',
    Nombre_Campo VARCHAR(40) NOT NULL DEFAULT '',
    Tipo_Valor   VARCHAR(1) NOT NULL DEFAULT '',
    Obligatorio  DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Cliente)
);

CREATE TABLE IF NOT EXISTS padronrucs (
    Ruc       VARCHAR(11) NOT NULL,
    Social    VARCHAR(240) NOT NULL DEFAULT '',
    Ubigeo    VARCHAR(6) NOT NULL DEFAULT '',
    Activo    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Habido    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Direccion VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Ruc)
);
