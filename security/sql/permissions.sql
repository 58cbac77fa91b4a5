CREATE TABLE IF NOT EXISTS seg_atributos_user_cab (
    Id_Atributo VARCHAR(15) NOT NULL,
    Descripcion VARCHAR(240) NOT NULL DEFAULT '',
    Req_Clave   DECIMAL(1,0) NOT NULL DEFAULT 0,
    Explicacion VARCHAR(240) NOT NULL DEFAULT '',
    Grupo       VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Atributo)
);

CREATE TABLE IF NOT EXISTS seg_atributos_user_det (
    Id_Atributo VARCHAR(15) NOT NULL,
    Id_User     VARCHAR(5) NOT NULL,
    PRIMARY KEY (Id_Atributo, Id_User)
);

CREATE TABLE IF NOT EXISTS prg_acciones_cargo_cab (
    Id_Registro VARCHAR(15) NOT NULL,
    Descripcion VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro)
);

CREATE TABLE IF NOT EXISTS prg_acciones_cargo_det (
    Id_Accion VARCHAR(15) NOT NULL,
    Id_Cargo  VARCHAR(15) NOT NULL,
    PRIMARY KEY (Id_Accion, Id_Cargo)
);

CREATE PROCEDURE seg_accion_x_cargo(pIdAccion VARCHAR(15), pIdCargo VARCHAR(15))
BEGIN
    SELECT IF(COUNT(*) > 0, '1', '0') AS Permite FROM prg_acciones_cargo_det
     WHERE Id_Accion = pIdAccion AND Id_Cargo = pIdCargo;
END;

-- Each area, followed by its positions.
CREATE PROCEDURE prg_acciones_cargo(pIdAccion VARCHAR(15))
BEGIN
    SELECT Descripcion, Sel, Id_Registro, CONCAT(Tipo, Id_Registro) AS Identificador, Tipo
      FROM (SELECT Desc_Larga AS Descripcion, '0' AS Sel, Id_Area AS Id_Registro, 'A' AS Tipo,
                   Desc_Larga AS Area, Id_Area
              FROM rhs_areas
            UNION ALL
            SELECT c.Desc_Larga, IF(d.Id_Cargo IS NULL, '0', '1'), c.Id_Cargo, 'C', a.Desc_Larga, a.Id_Area
              FROM rhs_cargos c
              JOIN rhs_areas a ON a.Id_Area = c.Id_Area
              LEFT JOIN prg_acciones_cargo_det d ON d.Id_Cargo = c.Id_Cargo AND d.Id_Accion = pIdAccion) filas
     ORDER BY Area, Id_Area, Tipo, Descripcion;
END;

CREATE PROCEDURE seg_procesar_acciones_cargo(pIdAccion VARCHAR(15), pIdCargo VARCHAR(15))
BEGIN
    DECLARE vFilas INT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
    START TRANSACTION;
    SELECT COUNT(*) INTO vFilas FROM rhs_cargos WHERE Id_Cargo = pIdCargo FOR UPDATE;
    CALL prg_exigir(vFilas = 1, 'El cargo no existe');
    DELETE FROM prg_acciones_cargo_det WHERE Id_Accion = pIdAccion AND Id_Cargo = pIdCargo;
    IF ROW_COUNT() = 0 THEN
        INSERT INTO prg_acciones_cargo_det (Id_Accion, Id_Cargo) VALUES (pIdAccion, pIdCargo);
    END IF;
    COMMIT;
END;

-- Whoever is recorded as having allowed or done an action is checked again when it is stored. The user's row
-- is read under a shared lock, which a change of the user's state or grants waits for, so the check holds until
-- the caller commits.
CREATE PROCEDURE seg_bloquear_autorizante(pIdUser VARCHAR(4000), OUT pNombre VARCHAR(240))
BEGIN
    DECLARE vEstado INT;

    SELECT MIN(Estado), MIN(User_Nombre) INTO vEstado, pNombre FROM seg_usuarios WHERE Id_User = pIdUser
      LOCK IN SHARE MODE;
    CALL prg_exigir(vEstado IS NOT NULL,
                    'El usuario que autoriza no está registrado; pida la aprobación de un usuario activo');
    CALL prg_exigir(vEstado = 1, CONCAT('El usuario ', pNombre,
                                        ' no está activo; pida la aprobación de un usuario activo'));
END;

-- Refuses unless the user is active and holds the attribute.
CREATE PROCEDURE seg_exigir_atributo(pIdUser VARCHAR(4000), pIdAtributo VARCHAR(15))
BEGIN
    DECLARE vNombre, vAtributo VARCHAR(240);
    DECLARE vConcedido INT;

    CALL seg_bloquear_autorizante(pIdUser, vNombre);
    SELECT COUNT(*) INTO vConcedido FROM seg_atributos_user_det WHERE Id_Atributo = pIdAtributo AND Id_User = pIdUser;
    SELECT IFNULL(MIN(Descripcion), pIdAtributo) INTO vAtributo FROM seg_atributos_user_cab
     WHERE Id_Atributo = pIdAtributo;
    CALL prg_exigir(vConcedido > 0, CONCAT('El usuario ', vNombre, ' no tiene habilitado el atributo ', vAtributo,
                                           '; pida la aprobación de un usuario que lo tenga'));
END;

-- The contract in force of the user's person, found without a lock. A check then locks it by its key alone: a lock
-- on the index of the person's contracts is one that ending the contract needs after taking the contract, and the
-- two would deadlock.
CREATE FUNCTION seg_contrato_vigente(pIdUser VARCHAR(4000)) RETURNS VARCHAR(15) READS SQL DATA
BEGIN
    RETURN (SELECT MIN(c.Id_Contrato)
              FROM seg_usuarios u JOIN rhs_contratos c ON c.Id_Personal = u.Id_Personal AND c.Estado = 1
             WHERE u.Id_User = pIdUser);
END;

-- Whether the position of the contract, while it is in force, may do the action. Read so, without locks, it only
-- lists who may: a check locks what it reads first, with seg_bloquear_contrato.
CREATE FUNCTION seg_contrato_permite(pIdContrato VARCHAR(15), pIdAccion VARCHAR(15)) RETURNS BOOLEAN READS SQL DATA
BEGIN
    RETURN EXISTS (SELECT 1
                     FROM rhs_contratos c
                     JOIN rhs_cargos g ON g.Id_Cargo = c.Id_Cargo
                     JOIN prg_acciones_cargo_det a ON a.Id_Cargo = g.Id_Cargo AND a.Id_Accion = pIdAccion
                    WHERE c.Id_Contrato = pIdContrato AND c.Estado = 1);
END;

-- Takes shared locks on what seg_contrato_permite reads, each row by its key, until the caller commits: ending the
-- contract locks the contract, and a change of the position's actions locks the position before its actions, so
-- both wait. The caller has locked the user's row, so the person stays the same.
CREATE PROCEDURE seg_bloquear_contrato(pIdContrato VARCHAR(15), pIdAccion VARCHAR(15))
BEGIN
    DECLARE vFilas INT;

    SELECT STRAIGHT_JOIN COUNT(*) INTO vFilas
      FROM rhs_contratos c
      JOIN rhs_cargos g ON g.Id_Cargo = c.Id_Cargo
      JOIN prg_acciones_cargo_det a ON a.Id_Cargo = g.Id_Cargo AND a.Id_Accion = pIdAccion
     WHERE c.Id_Contrato = pIdContrato AND c.Estado = 1
      LOCK IN SHARE MODE;
END;

-- Whether the position of the person's active contract may do the action, which holds until the caller commits.
CREATE PROCEDURE seg_cargo_permite(pIdUser VARCHAR(4000), pIdAccion VARCHAR(15), OUT pPermite BOOLEAN)
BEGIN
    DECLARE vContrato VARCHAR(15);

    -- Asked by SELECT: in SET, DEFAULT or a CALL's arguments a function reads under shared locks, and the first would
    -- lock the index of the person's contracts.
    SELECT seg_contrato_vigente(pIdUser) INTO vContrato;
    CALL seg_bloquear_contrato(vContrato, pIdAccion);
    SELECT seg_contrato_permite(vContrato, pIdAccion) INTO pPermite;
END;

-- Refuses unless the user is active and the position of the person's active contract may do the action.
CREATE PROCEDURE seg_exigir_accion(pIdUser VARCHAR(4000), pIdAccion VARCHAR(15))
BEGIN
    DECLARE vNombre, vAccion VARCHAR(240);
    DECLARE vPermite BOOLEAN;

    CALL seg_bloquear_autorizante(pIdUser, vNombre);
    CALL seg_cargo_permite(pIdUser, pIdAccion, vPermite);
    SELECT IFNULL(MIN(Descripcion), pIdAccion) INTO vAccion FROM prg_acciones_cargo_cab WHERE Id_Registro = pIdAccion;
    CALL prg_exigir(vPermite, CONCAT('El cargo del usuario ', vNombre, ' no le permite ', vAccion,
                                     '; que lo haga un usuario cuyo cargo lo permita'));
END;

CREATE PROCEDURE seg_personal_accion_en_local(pIdLocal VARCHAR(15), pIdAccion VARCHAR(15))
BEGIN
    SELECT p.Id_Personal, rhs_apenom(p.ApePat, p.ApeMat, p.Nombres) AS Apenom, g.Desc_Larga AS Cargo
      FROM rhs_contratos c
      JOIN prg_acciones_cargo_det d ON d.Id_Cargo = c.Id_Cargo AND d.Id_Accion = pIdAccion
      JOIN rhs_personal p ON p.Id_Personal = c.Id_Personal
      JOIN rhs_cargos g ON g.Id_Cargo = c.Id_Cargo
     WHERE c.Id_Local = pIdLocal AND c.Estado = 1
     ORDER BY Apenom;
END;

CREATE PROCEDURE seg_lista_atributos_x_usuario(pIdUser VARCHAR(15))
BEGIN
    SELECT a.Grupo, IFNULL(g.Descripcion, a.Grupo) AS Desc_Grupo, a.Id_Atributo, a.Descripcion,
           IF(d.Id_User IS NULL, '0', '1') AS Permitido
      FROM seg_atributos_user_cab a
      LEFT JOIN prg_modgrupos g ON g.Id_Grupo = a.Grupo
      LEFT JOIN seg_atributos_user_det d ON d.Id_Atributo = a.Id_Atributo AND d.Id_User = pIdUser
     ORDER BY Desc_Grupo, a.Descripcion;
END;

CREATE PROCEDURE seg_procesar_atrib_user(pIdAtributo VARCHAR(15), pIdUser VARCHAR(15))
BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
    START TRANSACTION;
    CALL seg_bloquear_usuario(pIdUser);
    DELETE FROM seg_atributos_user_det WHERE Id_Atributo = pIdAtributo AND Id_User = pIdUser;
    IF ROW_COUNT() = 0 THEN
        INSERT INTO seg_atributos_user_det (Id_Atributo, Id_User) VALUES (pIdAtributo, pIdUser);
    END IF;
    COMMIT;
END;

INSERT IGNORE INTO seg_atributos_user_cab (Id_Atributo, Descripcion, Req_Clave, Explicacion, Grupo) VALUES
    ('001', 'APROBAR PROGRAMACIÓN DE MENÚ', 0, 'Aprobar la programación del menú de un local.', 'PRD'),
    ('002', 'SUPERVISAR PRODUCCIÓN', 0, 'Supervisar la producción de un local.', 'PRD'),
    ('003', 'EDITAR REQUERIMIENTOS DE OTROS', 0, 'Editar el requerimiento de compra de otra persona.', 'LOG'),
    ('004', 'TERMINAR REQUERIMIENTOS', 0, 'Cerrar o anular un requerimiento de compra.', 'LOG'),
    ('005', 'PROCESAR REQUERIMIENTOS', 0, 'Aprobar las cantidades de un requerimiento de compra.', 'LOG'),
    ('006', 'ORDENAR ITEMS SIN REQUERIMIENTO', 0, 'Agregar a una orden un item que nadie ha requerido.', 'LOG'),
    ('007', 'TERMINAR ÓRDENES DE OTROS', 0, 'Cerrar o anular la orden de compra de otro usuario.', 'LOG'),
    ('008', 'APROBAR ÓRDENES DE COMPRA', 0, 'Aprobar una orden de compra.', 'LOG'),
    ('009', 'APERTURAR CAJA', 0, 'Autorizar la apertura de una caja.', 'CJA'),
    ('010', 'CERRAR CAJA', 0, 'Autorizar el cierre de una caja.', 'CJA'),
    ('011', 'VENDER EN CAJAS DE OTROS', 0, 'Registrar ventas en la caja de otro usuario.', 'CJA'),
    ('012', 'ANULAR VENTAS', 1, 'Autorizar la anulación de una venta.', 'CJA'),
    ('013', 'CERRAR LIQUIDACIONES DE OTROS', 0, 'Aprobar o anular la liquidación de otro usuario.', 'OPE'),
    ('014', 'CAMBIAR PRECIOS AL FACTURAR', 0, 'Cambiar el precio unitario de una línea del comprobante.', 'CTB');

INSERT IGNORE INTO prg_acciones_cargo_cab (Id_Registro, Descripcion) VALUES
    ('CJA01', 'APERTURAR CAJA'),
    ('LOG01', 'REGISTRAR REQUERIMIENTOS DE COMPRA'),
    ('LOG03', 'PROCESAR REQUERIMIENTOS DE COMPRA'),
    ('LOG04', 'DESPACHAR A PRODUCCIÓN'),
    ('OPE01', 'APERTURAR FONDO DE OPERACIONES'),
    ('OPE02', 'SER RESPONSABLE DE FONDO DE OPERACIONES');
