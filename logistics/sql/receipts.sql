CREATE TABLE IF NOT EXISTS ctb_docxpagar (
    Id_Documento     VARCHAR(15) NOT NULL,
    Id_DocTrib       VARCHAR(15) NOT NULL DEFAULT '',
    Serie            VARCHAR(4) NOT NULL DEFAULT '',
    NumDoc           VARCHAR(8) NOT NULL DEFAULT '',
    FecEmision       DATE NOT NULL DEFAULT '1900-01-01',
    Id_CondPago      VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Vencim       DATE NOT NULL DEFAULT '1900-01-01',
    Id_Emisor        VARCHAR(15) NOT NULL DEFAULT '',
    Afecto           DECIMAL(16,4) NOT NULL DEFAULT 0,
    Impuesto         DECIMAL(16,4) NOT NULL DEFAULT 0,
    Total            DECIMAL(16,4) NOT NULL DEFAULT 0,
    Saldo            DECIMAL(16,4) NOT NULL DEFAULT 0,
    Id_User_Registra VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Documento),
    UNIQUE KEY (Id_Emisor, Id_DocTrib, Serie, NumDoc)
);
