CREATE TABLE IF NOT EXISTS log_proveedores (
    Id_Proveedor VARCHAR(15) NOT NULL,
    Id_DocIdentf VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc       VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial    VARCHAR(240) NOT NULL DEFAULT '',
    NomComercial VARCHAR(240) NOT NULL DEFAULT '',
    Direccion    VARCHAR(240) NOT NULL DEFAULT '',
    telef01      VARCHAR(9) NOT NULL DEFAULT '',
    Telef02      VARCHAR(9) NOT NULL DEFAULT '',
    Email01      VARCHAR(120) NOT NULL DEFAULT '',
    Email02      VARCHAR(120) NOT NULL DEFAULT '',
    Id_EntFinac  VARCHAR(15) NOT NULL DEFAULT '',
    NumCuenta    VARCHAR(35) NOT NULL DEFAULT '',
    NumCCI       VARCHAR(35) NOT NULL DEFAULT '',
    Estado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Proveedor),
    UNIQUE KEY (Id_DocIdentf, NumDoc)
);

CREATE TABLE IF NOT EXISTS log_provitem (
    Id_Item      VARCHAR(5) NOT NULL,
    Id_Proveedor VARCHAR(15) NOT NULL,
    Tipo         VARCHAR(10) NOT NULL DEFAULT '',
    Preferente   DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Item, Id_Proveedor)
);
