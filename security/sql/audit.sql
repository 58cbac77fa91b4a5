CREATE TABLE IF NOT EXISTS seg_sesiones (
    Id_Sesion  VARCHAR(15) NOT NULL,
    Id_User    VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Inicio DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Inicio DECIMAL(4,0) NOT NULL DEFAULT 0,
    Fec_Cierre DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Final  DECIMAL(4,0) NOT NULL DEFAULT 0,
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Sesion),
    KEY (Id_User)
);

CREATE TABLE IF NOT EXISTS seg_bitacora (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Sesion   VARCHAR(15) NOT NULL DEFAULT '',
    Fecha       DATE NOT NULL DEFAULT '1900-01-01',
    Hora        DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Tabla    VARCHAR(5) NOT NULL DEFAULT '',
    Accion      VARCHAR(2) NOT NULL DEFAULT '',
    Id_RegTabla VARCHAR(15) NOT NULL DEFAULT '',
    Mensaje     VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Sesion)
);

-- A session in which nothing was written comes as one row with an empty Id_Registro.
CREATE PROCEDURE seg_bitacora_x_usuario(pIdUser VARCHAR(15))
BEGIN
    SELECT s.Id_Sesion, s.Fec_Inicio, s.Hor_Inicio, s.Fec_Cierre, s.Hor_Final, u.User_Nombre,
           IFNULL(b.Id_Registro, '') AS Id_Registro, b.Fecha AS Fec_Accion, b.Hora AS Hor_Accion,
           IFNULL(t.Descripcion, b.Id_Tabla) AS Descripcion, b.Accion, b.Id_RegTabla
      FROM seg_sesiones s
      JOIN seg_usuarios u ON u.Id_User = s.Id_User
      LEFT JOIN seg_bitacora b ON b.Id_Sesion = s.Id_Sesion
      LEFT JOIN prg_tablas t ON t.Id_Tabla = b.Id_Tabla
     WHERE s.Id_User = pIdUser
     ORDER BY s.Id_Sesion DESC, b.Id_Registro;
END;
