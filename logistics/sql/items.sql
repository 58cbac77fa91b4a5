CREATE TABLE IF NOT EXISTS log_undmedida (
    Id_UndMedida VARCHAR(15) NOT NULL,
    Desc_Larga   VARCHAR(45) NOT NULL DEFAULT '',
    Desc_Corta   VARCHAR(15) NOT NULL DEFAULT '',
    Cod_Sunat    VARCHAR(5) NOT NULL DEFAULT '',
    TipoMedida   VARCHAR(10) NOT NULL DEFAULT '',
    Estado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_UndMedida)
);

CREATE TABLE IF NOT EXISTS log_items (
    Id_Item            VARCHAR(5) NOT NULL,
    CodBarra           VARCHAR(140) NOT NULL DEFAULT '',
    Cui                DECIMAL(1,0) NOT NULL DEFAULT 0,
    Desc_Larga         VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta         VARCHAR(60) NOT NULL DEFAULT '',
    Id_Grupo           VARCHAR(15) NOT NULL DEFAULT '',
    Id_UM_Compra       VARCHAR(15) NOT NULL DEFAULT '',
    Id_UM_Consumo      VARCHAR(15) NOT NULL DEFAULT '',
    Fx_desglose        DECIMAL(16,4) NOT NULL DEFAULT 0,
    Fx_Base_Nuticional DECIMAL(16,4) NOT NULL DEFAULT 0,
    Comercial          DECIMAL(1,0) NOT NULL DEFAULT 0,
    SrvAlim            DECIMAL(1,0) NOT NULL DEFAULT 0,
    Receta             DECIMAL(1,0) NOT NULL DEFAULT 0,
    MaqUtenc           DECIMAL(1,0) NOT NULL DEFAULT 0,
    Perecible          DECIMAL(1,0) NOT NULL DEFAULT 0,
    Control_Stock      DECIMAL(1,0) NOT NULL DEFAULT 0,
    Caloria            DECIMAL(16,4) NOT NULL DEFAULT 0,
    Proteina           DECIMAL(16,4) NOT NULL DEFAULT 0,
    Grasa              DECIMAL(16,4) NOT NULL DEFAULT 0,
    Carbohidrato       DECIMAL(16,4) NOT NULL DEFAULT 0,
    Sodio              DECIMAL(16,4) NOT NULL DEFAULT 0,
    Azucar             DECIMAL(16,4) NOT NULL DEFAULT 0,
    Fibra              DECIMAL(16,4) NOT NULL DEFAULT 0,
    Estado             DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Item),
    KEY (CodBarra)
);

CREATE TABLE IF NOT EXISTS log_item_servicio (
    Id_Servicio VARCHAR(15) NOT NULL,
    Id_Item     VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Servicio),
    KEY (Id_Item)
);
