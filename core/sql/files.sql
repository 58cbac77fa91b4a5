CREATE TABLE IF NOT EXISTS gen_archivos (
    Id_Registro  VARCHAR(15) NOT NULL,
    Descripcion  VARCHAR(240) NOT NULL DEFAULT '',
    Tipo         VARCHAR(10) NOT NULL DEFAULT '',
    Tipo_Vinculo VARCHAR(5) NOT NULL DEFAULT '',
    Id_Vinculo   VARCHAR(15) NOT NULL DEFAULT '',
    Archivo      LONGBLOB NOT NULL DEFAULT (''),
    Programa     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Vinculo, Tipo_Vinculo)
);

CREATE TABLE IF NOT EXISTS gen_archivos_tipo (
    Id_Tipo     VARCHAR(15) NOT NULL,
    Descripcion VARCHAR(240) NOT NULL DEFAULT '',
    Extension   VARCHAR(10) NOT NULL DEFAULT '',
    Imagen      VARCHAR(120) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Tipo)
);

CREATE TABLE IF NOT EXISTS gen_plantillas (
    Id_Plantilla VARCHAR(15) NOT NULL,
    Id_Local     VARCHAR(5) NOT NULL DEFAULT '',
    Descripcion  VARCHAR(240) NOT NULL DEFAULT '',
    Id_User      VARCHAR(5) NOT NULL DEFAULT '',
    Tipo         VARCHAR(10) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Plantilla)
);

CREATE PROCEDURE gen_descargar_archivo(pIdRegistro VARCHAR(240))
BEGIN
    SELECT a.Archivo, IFNULL(t.Extension, '') AS Extension
      FROM gen_archivos a LEFT JOIN gen_archivos_tipo t ON t.Id_Tipo = a.Tipo
     WHERE a.Id_Registro = pIdRegistro;
END;

INSERT IGNORE INTO gen_archivos_tipo (Id_Tipo, Descripcion, Extension, Estado) VALUES
    ('001', 'IMAGEN PNG', 'png', 1),
    ('002', 'IMAGEN JPG', 'jpg', 1),
    ('003', 'LIBRO DE EXCEL', 'xlsx', 1),
    ('004', 'DOCUMENTO PDF', 'pdf', 1),
    ('005', 'DOCUMENTO DE WORD', 'docx', 1);
