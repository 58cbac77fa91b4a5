CREATE TABLE IF NOT EXISTS cja_caja_cabecera (
    Id_Caja          VARCHAR(15) NOT NULL,
    Id_Local         VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo      VARCHAR(10) NOT NULL DEFAULT '',
    Id_Dia           VARCHAR(8) NOT NULL DEFAULT '',
    Id_User          VARCHAR(5) NOT NULL DEFAULT '',
    Id_User_Autoriza VARCHAR(5) NOT NULL DEFAULT '',
    Id_Fondo         VARCHAR(15) NOT NULL DEFAULT '',
    Id_Ope_Apertura  VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Apertura     DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Apertura     DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_UserCierra    VARCHAR(5) NOT NULL DEFAULT '',
    Id_Ope_Cierre    VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Cierre       DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Cierre       DECIMAL(4,0) NOT NULL DEFAULT 0,
    Monto_Apertura   DECIMAL(14,2) NOT NULL DEFAULT 0,
    Monto_Cierre     DECIMAL(14,2) NOT NULL DEFAULT 0,
    Id_MovAlmacen    VARCHAR(15) NOT NULL DEFAULT '',
    Estado           DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Caja),
    UNIQUE KEY (Id_Local, Correlativo),
    KEY (Id_Local, Estado)
);

-- How a register or a sale is named to people.
CREATE FUNCTION cja_codigo(pIdLocal VARCHAR(5), pCorrelativo VARCHAR(10)) RETURNS VARCHAR(16) DETERMINISTIC NO SQL
BEGIN
    RETURN CONCAT(pIdLocal, '-', pCorrelativo);
END;

CREATE FUNCTION cja_nombre_usuario(pIdUser VARCHAR(5)) RETURNS VARCHAR(240) DETERMINISTIC READS SQL DATA
BEGIN
    RETURN (SELECT IFNULL(rhs_apenom(p.ApePat, p.ApeMat, p.Nombres), u.User_Nombre)
              FROM seg_usuarios u LEFT JOIN rhs_personal p ON p.Id_Personal = u.Id_Personal
             WHERE u.Id_User = pIdUser);
END;

-- Whether the user may be responsible for a register of the site: an active user of the site, the position of whose
-- contract may open registers. The contract is the one in force of the user's person (seg_contrato_vigente). Read
-- so, without locks, it only lists them: cja_exigir_cajero asks it once it holds what it reads.
CREATE FUNCTION cja_puede_ser_cajero(pIdUser VARCHAR(240), pIdLocal VARCHAR(240), pIdContrato VARCHAR(15))
    RETURNS BOOLEAN READS SQL DATA
BEGIN
    RETURN EXISTS (SELECT 1
                     FROM seg_usuarios u JOIN seg_user_local l ON l.Id_User = u.Id_User AND l.Id_Local = pIdLocal
                    WHERE u.Id_User = pIdUser AND u.Estado = 1)
       AND seg_contrato_permite(pIdContrato, 'CJA01');
END;

-- The responsible person's check when a register is opened, which holds until the commit. The user's row is locked
-- under a shared lock, which a change of the user's state or sites waits for; then the contract and its position,
-- each by its key as seg_exigir_accion locks them.
CREATE PROCEDURE cja_exigir_cajero(pIdUser VARCHAR(5), pIdLocal VARCHAR(5))
BEGIN
    DECLARE vFilas INT;
    DECLARE vContrato VARCHAR(15);
    DECLARE vPuede BOOLEAN;

    SELECT COUNT(*) INTO vFilas FROM seg_usuarios WHERE Id_User = pIdUser AND Estado = 1 LOCK IN SHARE MODE;
    -- Asked by SELECT: in SET or a CALL's arguments a function reads under shared locks, as seg_cargo_permite says.
    SELECT seg_contrato_vigente(pIdUser) INTO vContrato;
    CALL seg_bloquear_contrato(vContrato, 'CJA01');
    SELECT cja_puede_ser_cajero(pIdUser, pIdLocal, vContrato) INTO vPuede;
    CALL prg_exigir(vPuede, 'El responsable no está habilitado para aperturar caja en este local');
END;

CREATE PROCEDURE cja_personal_puede_aperturar_caja(pIdLocal VARCHAR(240))
BEGIN
    SELECT cja_nombre_usuario(Id_User) AS Nombres, Id_User FROM seg_usuarios
     WHERE cja_puede_ser_cajero(Id_User, pIdLocal, seg_contrato_vigente(Id_User)) ORDER BY Nombres;
END;

CREATE PROCEDURE cja_cajas_abiertas_x_local(pIdLocal VARCHAR(240))
BEGIN
    SELECT c.Id_Caja, CONCAT_WS(' | ', cja_codigo(c.Id_Local, c.Correlativo), u.User_Nombre) AS Mostrar, c.Id_User,
           c.Fec_Apertura, c.Monto_Apertura
      FROM cja_caja_cabecera c LEFT JOIN seg_usuarios u ON u.Id_User = c.Id_User
     WHERE c.Id_Local = pIdLocal AND c.Estado = 1 ORDER BY c.Correlativo;
END;

CREATE PROCEDURE cja_cajas_cerradas_x_local(pIdLocal VARCHAR(240))
BEGIN
    SELECT c.Id_Caja, cja_codigo(c.Id_Local, c.Correlativo) AS Cod_Caja, u.User_Nombre, c.Fec_Apertura
      FROM cja_caja_cabecera c LEFT JOIN seg_usuarios u ON u.Id_User = c.Id_User
     WHERE c.Id_Local = pIdLocal AND c.Estado = 0 ORDER BY c.Fec_Apertura DESC, c.Correlativo DESC;
END;

CREATE PROCEDURE cja_apertura_caja(pIdLocal VARCHAR(5), pIdDia VARCHAR(8), pIdAutoriza VARCHAR(5),
                                   pIdResponsable VARCHAR(5), pIdFondo VARCHAR(15), pMonto DECIMAL(14,2))
BEGIN
    DECLARE vMensaje VARCHAR(500);
    DECLARE vIdCaja, vIdMovimiento, vCorrelativo VARCHAR(15);
    DECLARE vAbiertas INT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS Id_Caja;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    CALL cja_exigir_cajero(pIdResponsable, pIdLocal);
    CALL ope_cambiar_saldo(pIdFondo, pIdLocal, 'E', pMonto);
    CALL seg_exigir_atributo(pIdAutoriza, '009');

    -- The counter's lock makes openings take turns, so the two reads after it are final.
    CALL prg_nuevo_id_de_local(pIdLocal, 'CJA01', vIdCaja);
    SELECT COUNT(*) INTO vAbiertas FROM cja_caja_cabecera
     WHERE Id_Local = pIdLocal AND Estado = 1 AND Id_User = pIdResponsable;
    CALL prg_exigir(vAbiertas = 0, 'El responsable ya tiene una caja abierta en este local');
    SELECT LPAD(IFNULL(MAX(Correlativo), 0) + 1, 10, '0') INTO vCorrelativo FROM cja_caja_cabecera
     WHERE Id_Local = pIdLocal;

    CALL ope_anotar_movimiento_de_caja(pIdFondo, 'E', pMonto, vIdCaja, pIdLocal, vCorrelativo, pIdAutoriza,
                                       vIdMovimiento);
    INSERT INTO cja_caja_cabecera (Id_Caja, Id_Local, Correlativo, Id_Dia, Id_User, Id_User_Autoriza, Id_Fondo,
                                   Id_Ope_Apertura, Fec_Apertura, Hor_Apertura, Monto_Apertura, Estado)
    VALUES (vIdCaja, pIdLocal, vCorrelativo, pIdDia, pIdResponsable, pIdAutoriza, pIdFondo, vIdMovimiento, CURDATE(),
            prg_hora_actual(), pMonto, 1);
    COMMIT;
    SELECT '1' AS Estado, CONCAT('Caja ', cja_codigo(pIdLocal, vCorrelativo), ' aperturada') AS Mensaje,
           vIdCaja AS Id_Caja;
END;

-- pEfectivo is the cash that the closing screen showed. The custody amount is the cashier's to type, but a closing
-- counts only what it confirms: if another station collected or annulled since, it is refused.
CREATE PROCEDURE cja_cierre_caja(pIdCaja VARCHAR(15), pIdUser VARCHAR(5), pMonto DECIMAL(14,2), pIdFondo VARCHAR(15),
                                 pEfectivo DECIMAL(14,2))
BEGIN
    DECLARE vMensaje VARCHAR(500);
    DECLARE vIdLocal, vCorrelativo, vIdMovimiento VARCHAR(15);
    DECLARE vEfectivo DECIMAL(14,2);
    DECLARE vIdEfectivo VARCHAR(240) DEFAULT prg_parametro('CJA02');
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Lugar;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    SELECT MIN(Id_Local), MIN(Correlativo) INTO vIdLocal, vCorrelativo FROM cja_caja_cabecera
     WHERE Id_Caja = pIdCaja AND Estado = 1 FOR UPDATE;
    CALL prg_exigir(vIdLocal IS NOT NULL, 'La caja no está abierta');
    -- A collection locks its register first, so under this lock the register's cash stands still.
    SELECT IFNULL(SUM(Monto), 0) INTO vEfectivo FROM com_venta_cobros
     WHERE Id_Caja = pIdCaja AND Estado = 1 AND Id_Medio = vIdEfectivo;
    CALL prg_exigir(vEfectivo = pEfectivo, 'El efectivo de la caja ha cambiado. Revise el monto a entregar a custodia');

    CALL ope_cambiar_saldo(pIdFondo, vIdLocal, 'I', pMonto);
    CALL seg_exigir_atributo(pIdUser, '010');
    CALL ope_anotar_movimiento_de_caja(pIdFondo, 'I', pMonto, pIdCaja, vIdLocal, vCorrelativo, pIdUser, vIdMovimiento);
    UPDATE cja_caja_cabecera
       SET Estado = 0, Id_UserCierra = pIdUser, Id_Ope_Cierre = vIdMovimiento, Fec_Cierre = CURDATE(),
           Hor_Cierre = prg_hora_actual(), Monto_Cierre = pMonto
     WHERE Id_Caja = pIdCaja;
    COMMIT;
    SELECT '1' AS Estado, CONCAT('Caja ', cja_codigo(vIdLocal, vCorrelativo), ' cerrada') AS Lugar;
END;
