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

CREATE PROCEDURE prd_listado_recetas()
BEGIN
    SELECT r.Id_Receta, r.Descripcion, g.Desc_Larga AS Grupo, r.Porciones, r.Estado
      FROM prd_recetas_cab r LEFT JOIN gen_tcomunes g ON g.Id_Registro = r.Id_Grupo
     ORDER BY r.Descripcion;
END;

CREATE PROCEDURE prd_receta_detalle(pIdReceta VARCHAR(15))
BEGIN
    SELECT i.Desc_Larga, u.Desc_Corta AS UndMedida, d.Cantidad, d.Id_Registro, d.Id_Item, d.Id_Receta, d.Id_UndMed
      FROM prd_recetas_det d
      JOIN log_items i ON i.Id_Item = d.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = d.Id_UndMed
     WHERE d.Id_Receta = pIdReceta
     ORDER BY d.Id_Registro;
END;

-- Of one portion, like the quantities. An item whose base quantity is 0 adds nothing.
CREATE PROCEDURE prd_valor_nuticional_receta(pIdReceta VARCHAR(15))
BEGIN
    SELECT IFNULL(SUM(d.Cantidad * i.Caloria / i.Fx_Base_Nuticional), 0) AS Calorias_Total,
           IFNULL(SUM(d.Cantidad * i.Proteina / i.Fx_Base_Nuticional), 0) AS Proteina_Total,
           IFNULL(SUM(d.Cantidad * i.Grasa / i.Fx_Base_Nuticional), 0) AS Grasa_Total,
           IFNULL(SUM(d.Cantidad * i.Carbohidrato / i.Fx_Base_Nuticional), 0) AS Carbohidratos_Total,
           IFNULL(SUM(d.Cantidad * i.Sodio / i.Fx_Base_Nuticional), 0) AS Sodio_Total,
           IFNULL(SUM(d.Cantidad * i.Azucar / i.Fx_Base_Nuticional), 0) AS Azucar_Total,
           IFNULL(SUM(d.Cantidad * i.Fibra / i.Fx_Base_Nuticional), 0) AS Fibra_Total
      FROM prd_recetas_det d JOIN log_items i ON i.Id_Item = d.Id_Item AND i.Fx_Base_Nuticional > 0
     WHERE d.Id_Receta = pIdReceta;
END;
