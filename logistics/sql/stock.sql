CREATE TABLE IF NOT EXISTS log_almacenes (
    Id_Almacen    VARCHAR(15) NOT NULL,
    Desc_Larga    VARCHAR(60) NOT NULL DEFAULT '',
    Desc_Corta    VARCHAR(20) NOT NULL DEFAULT '',
    Porc_Valoriza DECIMAL(5,2) NOT NULL DEFAULT 0,
    Compras       DECIMAL(1,0) NOT NULL DEFAULT 0,
    ProdVen       DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado        DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Almacen)
);

CREATE TABLE IF NOT EXISTS log_movimientos (
    Id_Movimiento   VARCHAR(15) NOT NULL,
    Tipo_Movimiento VARCHAR(1) NOT NULL DEFAULT '',
    Desc_Larga      VARCHAR(90) NOT NULL DEFAULT '',
    Desc_Corta      VARCHAR(30) NOT NULL DEFAULT '',
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Movimiento)
);

CREATE TABLE IF NOT EXISTS log_stocks (
    Id_Registro  VARCHAR(15) NOT NULL,
    Id_Item      VARCHAR(5) NOT NULL DEFAULT '',
    Cui          DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_Local     VARCHAR(5) NOT NULL DEFAULT '',
    Id_Almacen   VARCHAR(15) NOT NULL DEFAULT '',
    Id_UndMedida VARCHAR(15) NOT NULL DEFAULT '',
    Cantidad     DECIMAL(18,6) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Local, Id_Almacen, Id_Item),
    CHECK (Cantidad >= 0)
);

CREATE TABLE IF NOT EXISTS log_movalmacen_cab (
    Id_Registro   VARCHAR(15) NOT NULL,
    Id_Local      VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo   VARCHAR(10) NOT NULL DEFAULT '',
    Id_Almacen    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Movimiento VARCHAR(15) NOT NULL DEFAULT '',
    Fecha         DATE NOT NULL DEFAULT '1900-01-01',
    Hora          DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_User       VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Local, Correlativo),
    KEY (Id_Local, Fecha)
);

CREATE TABLE IF NOT EXISTS log_movalmacen_det (
    Id_Registro        VARCHAR(15) NOT NULL,
    Id_Cabecera        VARCHAR(15) NOT NULL DEFAULT '',
    Id_Item            VARCHAR(5) NOT NULL DEFAULT '',
    Id_UM_Presenta     VARCHAR(15) NOT NULL DEFAULT '',
    Cantd_Presenta     DECIMAL(18,6) NOT NULL DEFAULT 0,
    Id_UM_Calculo      VARCHAR(15) NOT NULL DEFAULT '',
    Cantd_Calculo      DECIMAL(18,6) NOT NULL DEFAULT 0,
    PU_Compra_Presenta DECIMAL(18,6) NOT NULL DEFAULT 0,
    PU_Compra_Calculo  DECIMAL(18,6) NOT NULL DEFAULT 0,
    PU_Venta_Presenta  DECIMAL(18,6) NOT NULL DEFAULT 0,
    PU_Venta_Calculo   DECIMAL(18,6) NOT NULL DEFAULT 0,
    Id_DetOCompra      VARCHAR(15) NOT NULL DEFAULT '',
    Id_RegDeVta        VARCHAR(15) NOT NULL DEFAULT '',
    Id_DocPago         VARCHAR(15) NOT NULL DEFAULT '',
    Id_DocCobro        VARCHAR(15) NOT NULL DEFAULT '',
    Ser_Guia           VARCHAR(240) NOT NULL DEFAULT '',
    Num_Guia           VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Cabecera),
    KEY (Id_RegDeVta),
    KEY (Id_DetOCompra),
    FOREIGN KEY (Id_Cabecera) REFERENCES log_movalmacen_cab (Id_Registro)
);

INSERT IGNORE INTO log_almacenes (Id_Almacen, Desc_Larga, Desc_Corta, Porc_Valoriza, Compras, ProdVen, Estado) VALUES
    ('001', 'ALMACÉN PRINCIPAL', 'PRINCIPAL', 100, 1, 1, 1);

INSERT IGNORE INTO log_movimientos (Id_Movimiento, Tipo_Movimiento, Desc_Larga, Desc_Corta, Estado) VALUES
    ('001', 'I', 'INGRESO POR COMPRA', 'COMPRA', 1),
    ('002', 'S', 'SALIDA A PRODUCCIÓN', 'PRODUCCIÓN', 1),
    ('003', 'S', 'SALIDA POR PUNTO DE VENTA', 'VENTA', 1);
