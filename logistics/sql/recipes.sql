CREATE TABLE IF NOT EXISTS prd_recetas_cab (
    Id_Receta   VARCHAR(15) NOT NULL,
    Id_Grupo    VARCHAR(15) NOT NULL DEFAULT '',
    Descripcion VARCHAR(240) NOT NULL DEFAULT '',
    Porciones   DECIMAL(9,0) NOT NULL DEFAULT 0,
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Receta)
);

CREATE TABLE IF NOT EXISTS prd_recetas_det (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Receta   VARCHAR(15) NOT NULL DEFAULT '',
    Id_Item     VARCHAR(5) NOT NULL DEFAULT '',
    Cantidad    DECIMAL(16,4) NOT NULL DEFAULT 0,
    Id_UndMed   VARCHAR(15) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Receta),
    FOREIGN KEY (Id_Receta) REFERENCES prd_recetas_cab (Id_Receta)
);
