CREATE TABLE IF NOT EXISTS seg_usuarios (
    Id_User        VARCHAR(5) NOT NULL,
    Id_Perfil      VARCHAR(15) NOT NULL DEFAULT '',
    User_Nombre    VARCHAR(20) NOT NULL DEFAULT '',
    User_Clave     VARCHAR(240) NOT NULL DEFAULT '',
    Id_Personal    VARCHAR(15) NOT NULL DEFAULT '',
    Super_Usuario  DECIMAL(1,0) NOT NULL DEFAULT 0,
    Cambia_Clave   DECIMAL(1,0) NOT NULL DEFAULT 0,
    FecClaveCaduca DATE NOT NULL DEFAULT '1900-01-01',
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_User),
    UNIQUE KEY (User_Nombre),
    KEY (Id_Perfil),
    KEY (Id_Personal)
);

CREATE TABLE IF NOT EXISTS seg_perfiles (
    Id_Perfil  VARCHAR(15) NOT NULL,
    Desc_Larga VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(240) NOT NULL DEFAULT '',
    Anotacion  VARCHAR(240) NOT NULL DEFAULT '',
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Perfil)
);

CREATE TABLE IF NOT EXISTS seg_permiso_perfil (
    Id_Perfil VARCHAR(15) NOT NULL,
    Id_Menu   VARCHAR(11) NOT NULL,
    PRIMARY KEY (Id_Perfil, Id_Menu)
);

CREATE TABLE IF NOT EXISTS seg_user_local (
    Id_User  VARCHAR(5) NOT NULL,
    Id_Local VARCHAR(5) NOT NULL,
    PRIMARY KEY (Id_User, Id_Local)
);

-- As wide as a field of a document text, so that any id gets this refusal and not an error.
CREATE PROCEDURE seg_exigir_usuario(pIdUser VARCHAR(4000))
BEGIN
    CALL prg_exigir(EXISTS (SELECT 1 FROM seg_usuarios WHERE Id_User = pIdUser), 'El usuario no está registrado');
END;

CREATE PROCEDURE seg_datos_usuario_actual(pIdUser VARCHAR(240))
BEGIN
    SELECT u.*, f.Desc_Larga, f.Desc_Corta, f.Anotacion, f.Estado AS EstPerfil,
           c.Id_Contrato IS NOT NULL AS Est_Contrato,
           TRIM(CONCAT_WS(' ', p.Nombres, p.ApePat, p.ApeMat)) AS NomApe,
           c.Id_Contrato, a.Desc_Larga AS Area, g.Desc_Larga AS Cargo, c.Id_Area, c.Id_Cargo
      FROM seg_usuarios u
      LEFT JOIN seg_perfiles f ON f.Id_Perfil = u.Id_Perfil
      LEFT JOIN rhs_personal p ON p.Id_Personal = u.Id_Personal
      LEFT JOIN rhs_contratos c ON c.Id_Personal = p.Id_Personal AND c.Estado = 1
      LEFT JOIN rhs_areas a ON a.Id_Area = c.Id_Area
      LEFT JOIN rhs_cargos g ON g.Id_Cargo = c.Id_Cargo
     WHERE u.Id_User = pIdUser
     ORDER BY c.Id_Contrato DESC LIMIT 1;
END;

CREATE PROCEDURE seg_usuarios_x_perfiles(pIdPerfil VARCHAR(15))
BEGIN
    SELECT u.User_Nombre, rhs_apenom(p.ApePat, p.ApeMat, p.Nombres) AS NomPersonal, u.Id_User, u.Id_Personal
      FROM seg_usuarios u LEFT JOIN rhs_personal p ON p.Id_Personal = u.Id_Personal
     WHERE u.Id_Perfil = pIdPerfil
     ORDER BY u.User_Nombre;
END;

CREATE PROCEDURE seg_personal_sin_usuario_vinculado()
BEGIN
    SELECT rhs_apenom(ApePat, ApeMat, Nombres) AS ApeNom, Id_Personal FROM rhs_personal p
     WHERE NOT EXISTS (SELECT 1 FROM seg_usuarios u WHERE u.Id_Personal = p.Id_Personal)
     ORDER BY ApeNom;
END;

CREATE PROCEDURE seg_locales_x_usuario(pIdUser VARCHAR(15))
BEGIN
    SELECT l.Desc_Larga, l.Id_Local FROM seg_user_local a JOIN gen_locales l ON l.Id_Local = a.Id_Local
     WHERE a.Id_User = pIdUser AND l.Estado = 1
     ORDER BY l.Desc_Larga;
END;

CREATE PROCEDURE seg_acceso_local_x_usuario(pIdUser VARCHAR(15))
BEGIN
    SELECT l.Id_Local, l.Desc_Larga AS Desc_Local, IF(a.Id_User IS NULL, '0', '1') AS Acceso
      FROM gen_locales l LEFT JOIN seg_user_local a ON a.Id_Local = l.Id_Local AND a.Id_User = pIdUser
     ORDER BY l.Id_Local;
END;

-- A right that is absent has no row to lock, so the procedures that switch one queue on its holder's row.
CREATE PROCEDURE seg_bloquear_usuario(pIdUser VARCHAR(15))
BEGIN
    DECLARE vFilas INT;
    SELECT COUNT(*) INTO vFilas FROM seg_usuarios WHERE Id_User = pIdUser FOR UPDATE;
    CALL prg_exigir(vFilas = 1, 'El usuario no existe');
END;

CREATE PROCEDURE seg_procesa_acceso_local(pIdLocal VARCHAR(15), pIdUser VARCHAR(15))
BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
    START TRANSACTION;
    CALL seg_bloquear_usuario(pIdUser);
    DELETE FROM seg_user_local WHERE Id_User = pIdUser AND Id_Local = pIdLocal;
    IF ROW_COUNT() = 0 THEN
        INSERT INTO seg_user_local (Id_User, Id_Local) VALUES (pIdUser, pIdLocal);
    END IF;
    COMMIT;
END;
