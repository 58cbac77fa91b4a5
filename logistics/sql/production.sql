CREATE TABLE IF NOT EXISTS prd_programacion_menu (
    Id_Programacion VARCHAR(15) NOT NULL,
    Id_Local        VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo     VARCHAR(10) NOT NULL DEFAULT '',
    Id_Personal     VARCHAR(15) NOT NULL DEFAULT '',
    Id_Fecha        VARCHAR(8) NOT NULL DEFAULT '',
    Id_Receta       VARCHAR(15) NOT NULL DEFAULT '',
    Id_Servicio     VARCHAR(15) NOT NULL DEFAULT '',
    Porc_Solict     DECIMAL(9,0) NOT NULL DEFAULT 0,
    Porc_Resulta    DECIMAL(9,0) NOT NULL DEFAULT 0,
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    User_Aprueba    VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Aprueba     DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Aprueba     DECIMAL(4,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Programacion),
    KEY (Id_Local, Id_Fecha)
);

CREATE TABLE IF NOT EXISTS prd_despacho_produccion (
    Id_Registro      VARCHAR(15) NOT NULL,
    Id_Local         VARCHAR(5) NOT NULL DEFAULT '',
    Corelativo       VARCHAR(10) NOT NULL DEFAULT '',
    Id_Dia           VARCHAR(8) NOT NULL DEFAULT '',
    Hora             DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Programacion  VARCHAR(15) NOT NULL DEFAULT '',
    Cantd_Solic      DECIMAL(9,0) NOT NULL DEFAULT 0,
    Id_MovAlmacen    VARCHAR(15) NOT NULL DEFAULT '',
    Cantd_Obtenida   DECIMAL(9,0) NOT NULL DEFAULT 0,
    Cantd_Despachada DECIMAL(9,0) NOT NULL DEFAULT 0,
    Habilitado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    Tipo             VARCHAR(10) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Programacion),
    KEY (Id_Local, Id_Dia)
);

-- The enabled dishes that still have portions.
CREATE PROCEDURE prd_stk_servicios_x_fecha_serv_local(pIdDia VARCHAR(240), pIdServicio VARCHAR(240),
                                                      pIdLocal VARCHAR(240))
BEGIN
    SELECT d.Tipo, r.Descripcion, d.Id_Programacion
      FROM prd_despacho_produccion d
      JOIN prd_programacion_menu p ON p.Id_Programacion = d.Id_Programacion
      JOIN prd_recetas_cab r ON r.Id_Receta = p.Id_Receta
     WHERE d.Id_Local = pIdLocal AND d.Id_Dia = pIdDia AND p.Id_Servicio = pIdServicio
       AND d.Habilitado = 1 AND d.Cantd_Obtenida > d.Cantd_Despachada
     ORDER BY d.Tipo, r.Descripcion;
END;
