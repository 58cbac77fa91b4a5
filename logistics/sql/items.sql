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
    UNIQUE KEY (Id_Item)
);

CREATE PROCEDURE log_listado_items()
BEGIN
    SELECT i.Id_Item, i.Desc_Larga, CONCAT_WS(' | ', u.Desc_Larga, c.Desc_Larga) AS Unidades, i.Comercial, i.Receta,
           i.MaqUtenc, i.Perecible, i.Control_Stock, i.Estado
      FROM log_items i
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = i.Id_UM_Consumo
      LEFT JOIN log_undmedida c ON c.Id_UndMedida = i.Id_UM_Compra
     ORDER BY i.Desc_Larga;
END;

CREATE PROCEDURE log_sel_lista_item()
BEGIN
    SELECT i.Id_Item, i.Desc_Larga, u.Desc_Larga AS Und_Medida, i.Id_Grupo, g.Desc_Larga AS Desc_Grupo
      FROM log_items i
      JOIN gen_tcomunes g ON g.Id_Registro = i.Id_Grupo
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = i.Id_UM_Compra
     WHERE i.Estado = 1 AND i.SrvAlim = 0
     ORDER BY i.Desc_Larga;
END;

CREATE PROCEDURE log_vincula_serv_item()
BEGIN
    SELECT t.Desc_Larga AS Desc_Servicio, i.Desc_Larga AS Desc_Item, v.Id_Servicio, v.Id_Item
      FROM log_item_servicio v
      JOIN gen_tcomunes t ON t.Id_Registro = v.Id_Servicio
      JOIN log_items i ON i.Id_Item = v.Id_Item
     ORDER BY t.Codigo;
END;

INSERT IGNORE INTO log_undmedida (Id_UndMedida, Desc_Larga, Desc_Corta, Cod_Sunat, TipoMedida, Estado) VALUES
    ('001', 'UNIDAD', 'UND', 'NIU', 'C', 1),
    ('002', 'SERVICIO', 'SERV', 'ZZ', 'S', 1),
    ('003', 'KILOGRAMO', 'KG', 'KGM', 'P', 1),
    ('004', 'GRAMO', 'G', 'GRM', 'P', 1),
    ('005', 'LITRO', 'L', 'LTR', 'V', 1),
    ('006', 'MILILITRO', 'ML', 'MLT', 'V', 1),
    ('007', 'CAJA', 'CAJA', 'BX', 'C', 1),
    ('008', 'PAQUETE', 'PAQ', 'PK', 'C', 1);
