CREATE TABLE IF NOT EXISTS ope_fondos (
    Id_Fondo         VARCHAR(15) NOT NULL,
    Id_Local         VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Apertura     DATE NOT NULL DEFAULT '1900-01-01',
    Descripcion      VARCHAR(60) NOT NULL DEFAULT '',
    Id_User_Resp     VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Cierre       DATE NOT NULL DEFAULT '1900-01-01',
    Id_User_Apertura VARCHAR(5) NOT NULL DEFAULT '',
    Saldo            DECIMAL(14,2) NOT NULL DEFAULT 0,
    Estado           DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Fondo),
    KEY (Id_Local),
    CHECK (Saldo >= 0)
);

CREATE TABLE IF NOT EXISTS ope_conceptos_fondo_operacion (
    Id_Concepto VARCHAR(15) NOT NULL,
    Desc_Larga  VARCHAR(90) NOT NULL DEFAULT '',
    Desc_Corta  VARCHAR(30) NOT NULL DEFAULT '',
    Tipo        VARCHAR(10) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Concepto)
);

CREATE TABLE IF NOT EXISTS ope_mov_fondo_operacion (
    Id_Registro     VARCHAR(15) NOT NULL,
    Id_Fondo        VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Movimiento VARCHAR(1) NOT NULL DEFAULT '',
    Fecha           DATE NOT NULL DEFAULT '1900-01-01',
    Hora            DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Concepto     VARCHAR(15) NOT NULL DEFAULT '',
    Desc_Adicional  VARCHAR(240) NOT NULL DEFAULT '',
    Id_Caja         VARCHAR(15) NOT NULL DEFAULT '',
    Id_User         VARCHAR(5) NOT NULL DEFAULT '',
    SinDocSustento  DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_Dt_Sustento  VARCHAR(15) NOT NULL DEFAULT '',
    Ser_Dt_Sustento VARCHAR(4) NOT NULL DEFAULT '',
    Cor_Dt_Sustento VARCHAR(8) NOT NULL DEFAULT '',
    Monto           DECIMAL(14,2) NOT NULL DEFAULT 0,
    Origen          VARCHAR(1) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Fondo),
    FOREIGN KEY (Id_Fondo) REFERENCES ope_fondos (Id_Fondo)
);

-- An income ('I') or expense ('E') on the balance of a site's fund, which stays locked.
CREATE PROCEDURE ope_cambiar_saldo(pIdFondo VARCHAR(15), pIdLocal VARCHAR(5), pTipo CHAR(1), pMonto DECIMAL(14,2))
BEGIN
    DECLARE vSaldo DECIMAL(14,2);

    SELECT MIN(Saldo) + IF(pTipo = 'I', pMonto, -pMonto) INTO vSaldo FROM ope_fondos
     WHERE Id_Fondo = pIdFondo AND Id_Local = pIdLocal AND Estado = 1 FOR UPDATE;
    CALL prg_exigir(pMonto >= 0, 'El monto no puede ser negativo');
    CALL prg_exigir(vSaldo IS NOT NULL, 'Seleccione un fondo de operaciones activo de este local');
    CALL prg_exigir(vSaldo >= 0, 'El fondo de operaciones no cuenta con saldo suficiente');
    UPDATE ope_fondos SET Saldo = vSaldo WHERE Id_Fondo = pIdFondo;
END;

-- The movement of a register's opening ('E') or closing ('I'). An amount of 0 leaves none, and an empty id.
CREATE PROCEDURE ope_anotar_movimiento_de_caja(pIdFondo VARCHAR(15), pTipo CHAR(1), pMonto DECIMAL(14,2),
                                               pIdCaja VARCHAR(15), pIdLocal VARCHAR(5), pCorrelativo VARCHAR(10),
                                               pIdUser VARCHAR(5), OUT pIdMovimiento VARCHAR(15))
BEGIN
    SET pIdMovimiento = '';
    IF pMonto > 0 THEN
        CALL prg_nuevo_id_de_local(pIdLocal, 'OPE03', pIdMovimiento);
        INSERT INTO ope_mov_fondo_operacion
            (Id_Registro, Id_Fondo, Tipo_Movimiento, Fecha, Hora, Id_Concepto, Desc_Adicional, Id_Caja, Id_User,
             SinDocSustento, Id_Dt_Sustento, Ser_Dt_Sustento, Cor_Dt_Sustento, Monto, Origen)
        VALUES (pIdMovimiento, pIdFondo, pTipo, CURDATE(), prg_hora_actual(),
                prg_parametro(IF(pTipo = 'E', 'OPE02', 'OPE03')), CONCAT('CAJA ', cja_codigo(pIdLocal, pCorrelativo)),
                pIdCaja, pIdUser, 1, 'XXX', 'XXXX', 'XXXXXXXX', pMonto, 'C');
    END IF;
END;

CREATE PROCEDURE ope_detalle_fondo_opera(pIdFondo VARCHAR(240))
BEGIN
    SELECT IF(m.Tipo_Movimiento = 'I', 'INGRESO', 'EGRESO') AS Desc_TMovimiento, m.Fecha,
           prg_hora_texto(m.Hora) AS Hora, c.Desc_Larga AS Desc_Concepto, m.Desc_Adicional,
           IFNULL(d.Desc_Corta, '') AS Desc_DocSustento,
           IF(m.SinDocSustento = 1, '', m.Ser_Dt_Sustento) AS Ser_DocSustento,
           IF(m.SinDocSustento = 1, '', m.Cor_Dt_Sustento) AS Cor_DocSustento,
           IF(m.Tipo_Movimiento = 'E', m.Monto, 0) AS Egreso, IF(m.Tipo_Movimiento = 'I', m.Monto, 0) AS Ingreso,
           m.Id_Registro,
           IFNULL((SELECT MAX(a.Id_Registro) FROM gen_archivos a
                    WHERE a.Id_Vinculo = m.Id_Registro AND a.Tipo_Vinculo = 'OPE03'), 'XXXXXXXXXXXXXXX') AS Id_Archivo,
           f.Descripcion AS Desc_Fondo, f.Id_User_Resp, l.Desc_Larga AS Desc_Local,
           rhs_apenom(p.ApePat, p.ApeMat, p.Nombres) AS Responsable, f.Saldo
      FROM ope_fondos f
      JOIN ope_mov_fondo_operacion m ON m.Id_Fondo = f.Id_Fondo
      LEFT JOIN gen_locales l ON l.Id_Local = f.Id_Local
      LEFT JOIN rhs_personal p ON p.Id_Personal = f.Id_User_Resp
      LEFT JOIN ope_conceptos_fondo_operacion c ON c.Id_Concepto = m.Id_Concepto
      LEFT JOIN ctb_doctributario d ON d.Id_DocTrib = m.Id_Dt_Sustento
     WHERE f.Id_Fondo = pIdFondo
     ORDER BY m.Fecha, m.Hora, RIGHT(m.Id_Registro, 10);
END;

INSERT IGNORE INTO ope_conceptos_fondo_operacion (Id_Concepto, Desc_Larga, Desc_Corta, Tipo, Estado) VALUES
    ('LC0000000000001', 'APERTURA DE CAJA', 'APERTURA DE CAJA', 'E', 1),
    ('LC0000000000002', 'CIERRE DE CAJA', 'CIERRE DE CAJA', 'I', 1),
    ('LC0000000000003', 'APORTE AL FONDO', 'APORTE', 'I', 1),
    ('LC0000000000004', 'GASTOS MENORES', 'GASTOS MENORES', 'E', 1);
