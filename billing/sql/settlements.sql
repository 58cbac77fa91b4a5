CREATE TABLE IF NOT EXISTS ope_liquida_cab (
    Id_Liquidacion VARCHAR(15) NOT NULL,
    Id_Local       VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo    VARCHAR(10) NOT NULL DEFAULT '',
    Fec_Generacion DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Genera     DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_User_Genera VARCHAR(5) NOT NULL DEFAULT '',
    Id_Cliente     VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Desde      DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Hasta      DATE NOT NULL DEFAULT '1900-01-01',
    Id_Comprobante VARCHAR(15) NOT NULL DEFAULT '',
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Liquidacion),
    KEY (Id_Cliente)
);

CREATE TABLE IF NOT EXISTS ope_liquida_det (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Liquidacion VARCHAR(15) NOT NULL DEFAULT '',
    Id_RegDetVenta VARCHAR(15) NOT NULL DEFAULT '',
    Id_Comensal    VARCHAR(15) NOT NULL DEFAULT '',
    Empr_Afecto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empr_Impuesto  DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empr_Total     DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empl_Afecto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empl_Impuesto  DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empl_Total     DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total_Afecto   DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total_Impuetso DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total_LInea    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Facturado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Liquidacion),
    KEY (Id_RegDetVenta),
    FOREIGN KEY (Id_Liquidacion) REFERENCES ope_liquida_cab (Id_Liquidacion)
);
