CREATE TABLE IF NOT EXISTS com_precventa (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Local    VARCHAR(5) NOT NULL DEFAULT '',
    Id_Item     VARCHAR(5) NOT NULL DEFAULT '',
    Prec_Afecto DECIMAL(14,2) NOT NULL DEFAULT 0,
    Impuesto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Prec_Venta  DECIMAL(14,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Local, Id_Item)
);
