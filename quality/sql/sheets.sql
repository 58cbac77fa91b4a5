CREATE TABLE IF NOT EXISTS cld_fichas_cabecera (
    Id_Ficha         VARCHAR(15) NOT NULL,
    Descripcion      VARCHAR(160) NOT NULL DEFAULT '',
    Codigo           VARCHAR(20) NOT NULL DEFAULT '',
    Estado           DECIMAL(1,0) NOT NULL DEFAULT 0,
    Porc_NoAceptable DECIMAL(9,0) NOT NULL DEFAULT 0,
    Porc_Regular     DECIMAL(9,0) NOT NULL DEFAULT 0,
    Porc_Aceptable   DECIMAL(9,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Ficha)
);

CREATE TABLE IF NOT EXISTS cld_fichas_secciones (
    Id_Seccion  VARCHAR(15) NOT NULL,
    Id_Ficha    VARCHAR(15) NOT NULL DEFAULT '',
    Descripcion VARCHAR(120) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Seccion),
    KEY (Id_Ficha),
    FOREIGN KEY (Id_Ficha) REFERENCES cld_fichas_cabecera (Id_Ficha)
);

CREATE TABLE IF NOT EXISTS cld_fichas_criterios (
    Id_Criterio    VARCHAR(15) NOT NULL,
    Id_Seccion     VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Opcion    VARCHAR(1) NOT NULL DEFAULT '',
    Valor_Cumple   DECIMAL(9,0) NOT NULL DEFAULT 0,
    Valor_NoCumple DECIMAL(9,0) NOT NULL DEFAULT 0,
    Descripcion    VARCHAR(240) NOT NULL DEFAULT '',
    Evalua         DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Criterio),
    KEY (Id_Seccion),
    FOREIGN KEY (Id_Seccion) REFERENCES cld_fichas_secciones (Id_Seccion)
);

CREATE PROCEDURE cld_criterio_x_seccion(pIdSeccion VARCHAR(15))
BEGIN
    SELECT Estado, IF(Tipo_Opcion = 'O', 'SELECCION CUMPLIMIENTO', 'REQUIERE RESPUESTA') AS Tipo, Descripcion, Id_Criterio
      FROM cld_fichas_criterios WHERE Id_Seccion = pIdSeccion ORDER BY Id_Criterio;
END;

-- Whether evaluations ask for the criterion and score it.
CREATE FUNCTION cld_en_juego(pIdCriterio VARCHAR(15)) RETURNS BOOLEAN READS SQL DATA
BEGIN
    RETURN EXISTS (SELECT 1 FROM cld_fichas_criterios c JOIN cld_fichas_secciones s ON s.Id_Seccion = c.Id_Seccion
                    WHERE c.Id_Criterio = pIdCriterio AND c.Estado = 1 AND s.Estado = 1);
END;
