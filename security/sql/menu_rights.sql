-- Which menu entries a profile may use, and which of them stand on a user's top bar.

CREATE FUNCTION prg_menu_padre(pIdMenu VARCHAR(11)) RETURNS VARCHAR(11) DETERMINISTIC NO SQL
BEGIN
    RETURN IF(LENGTH(pIdMenu) > 3, LEFT(pIdMenu, LENGTH(pIdMenu) - 2), '');
END;

-- Only entries carry rights: menus and sub-menus always open.
CREATE FUNCTION seg_permiso_menu(pIdUser VARCHAR(15), pIdMenu VARCHAR(11)) RETURNS INT READS SQL DATA
BEGIN
    RETURN EXISTS (SELECT 1 FROM prg_menu WHERE Id_Menu = pIdMenu AND (Tipo_Menu <> 'E' OR Libre_Acceso = 1))
        OR EXISTS (SELECT 1 FROM seg_usuarios u JOIN seg_permiso_perfil p ON p.Id_Perfil = u.Id_Perfil
                    WHERE u.Id_User = pIdUser AND p.Id_Menu = pIdMenu);
END;

CREATE PROCEDURE seg_menu_x_usuario(pIdUser VARCHAR(15))
BEGIN
    SELECT Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, seg_permiso_menu(pIdUser, Id_Menu) AS Permiso,
           prg_menu_padre(Id_Menu) AS MPadre, CAST(RIGHT(Id_Menu, 2) AS UNSIGNED) AS Opcion
      FROM prg_menu
     WHERE EXISTS (SELECT 1 FROM seg_usuarios WHERE Id_User = pIdUser)
     ORDER BY Id_Menu;
END;

CREATE PROCEDURE seg_permisos_x_perfil(pIdPerfil VARCHAR(15))
BEGIN
    SELECT m.Id_Menu, m.Tipo_Menu, m.Texto_Mostrar, p.Id_Menu IS NOT NULL AS Acceso, m.Libre_Acceso,
           prg_menu_padre(m.Id_Menu) AS Id_Padre
      FROM prg_menu m LEFT JOIN seg_permiso_perfil p ON p.Id_Menu = m.Id_Menu AND p.Id_Perfil = pIdPerfil
     ORDER BY m.Id_Menu;
END;

CREATE PROCEDURE seg_procesar_permiso_perfil(pIdPerfil VARCHAR(15), pIdMenu VARCHAR(11))
BEGIN
    DECLARE vFilas INT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
    START TRANSACTION;
    SELECT COUNT(*) INTO vFilas FROM seg_perfiles WHERE Id_Perfil = pIdPerfil FOR UPDATE;
    CALL prg_exigir(vFilas = 1, 'El perfil no existe');
    DELETE FROM seg_permiso_perfil WHERE Id_Perfil = pIdPerfil AND Id_Menu = pIdMenu;
    IF ROW_COUNT() = 0 THEN
        INSERT INTO seg_permiso_perfil (Id_Perfil, Id_Menu) VALUES (pIdPerfil, pIdMenu);
    END IF;
    COMMIT;
END;

CREATE PROCEDURE prg_bsuperior_x_usuario(pIdUser VARCHAR(15))
BEGIN
    SELECT REPLACE(m.Texto_Mostrar, '\\<', '') AS Texto_Mostrar, m.Comando, m.Icono,
           seg_permiso_menu(pIdUser, m.Id_Menu) AS Acceso
      FROM prg_menu m LEFT JOIN prg_bsup_x_user b ON b.Id_Menu = m.Id_Menu AND b.Id_Usuario = pIdUser
     WHERE m.Tipo_Menu = 'E' AND (m.BSuperior = 1 OR b.Id_Menu IS NOT NULL)
     ORDER BY m.Id_Menu;
END;

CREATE PROCEDURE prg_opciones_bsup_x_user(pIdUser VARCHAR(15))
BEGIN
    SELECT m.Id_Menu, REPLACE(m.Texto_Mostrar, '\\<', '') AS Opcion, m.Tipo_Menu,
           m.BSuperior = 1 OR b.Id_Menu IS NOT NULL AS Sel, m.BSuperior
      FROM prg_menu m LEFT JOIN prg_bsup_x_user b ON b.Id_Menu = m.Id_Menu AND b.Id_Usuario = pIdUser
     ORDER BY m.Id_Menu;
END;

CREATE PROCEDURE prg_procesar_bsup_x_user(pIdUser VARCHAR(15), pIdMenu VARCHAR(11))
BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
    START TRANSACTION;
    CALL seg_bloquear_usuario(pIdUser);
    DELETE FROM prg_bsup_x_user WHERE Id_Usuario = pIdUser AND Id_Menu = pIdMenu;
    IF ROW_COUNT() = 0 THEN
        INSERT INTO prg_bsup_x_user (Id_Usuario, Id_Menu) VALUES (pIdUser, pIdMenu);
    END IF;
    COMMIT;
END;
