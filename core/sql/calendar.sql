CREATE TABLE IF NOT EXISTS prg_calendario (
    Id_Dia       VARCHAR(8) NOT NULL,
    Fecha        DATE NOT NULL DEFAULT '1900-01-01',
    Id_Periodo   VARCHAR(6) NOT NULL DEFAULT '',
    NomPer_Largo VARCHAR(20) NOT NULL DEFAULT '',
    NomPer_Corto VARCHAR(20) NOT NULL DEFAULT '',
    NumAnio      VARCHAR(4) NOT NULL DEFAULT '',
    NumMes       VARCHAR(2) NOT NULL DEFAULT '',
    NumDia       VARCHAR(2) NOT NULL DEFAULT '',
    NomMes       VARCHAR(10) NOT NULL DEFAULT '',
    NomDia       VARCHAR(10) NOT NULL DEFAULT '',
    NumSemana    VARCHAR(2) NOT NULL DEFAULT '',
    Feriado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Dia),
    UNIQUE KEY (Fecha),
    KEY (Id_Periodo)
);

-- Adds the days that are missing from 2020 to the end of next year. Stored days, and so their Feriado, stay.
CREATE PROCEDURE prg_generar_calendario()
BEGIN
    DECLARE vDia DATE DEFAULT '2020-01-01';
    DECLARE vUltimo DATE DEFAULT MAKEDATE(YEAR(CURDATE()) + 2, 1) - INTERVAL 1 DAY;
    DECLARE vMes VARCHAR(10);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    IF (SELECT COUNT(*) FROM prg_calendario WHERE Fecha BETWEEN vDia AND vUltimo) <= DATEDIFF(vUltimo, vDia) THEN
        START TRANSACTION;
        WHILE vDia <= vUltimo DO
            SET vMes = ELT(MONTH(vDia), 'ENERO', 'FEBRERO', 'MARZO', 'ABRIL', 'MAYO', 'JUNIO', 'JULIO', 'AGOSTO',
                           'SEPTIEMBRE', 'OCTUBRE', 'NOVIEMBRE', 'DICIEMBRE');
            INSERT IGNORE INTO prg_calendario VALUES (
                DATE_FORMAT(vDia, '%Y%m%d'), vDia, DATE_FORMAT(vDia, '%Y%m'),
                CONCAT(vMes, ' ', YEAR(vDia)), CONCAT(LEFT(vMes, 3), ' ', YEAR(vDia)),
                YEAR(vDia), DATE_FORMAT(vDia, '%m'), DATE_FORMAT(vDia, '%d'), vMes,
                ELT(WEEKDAY(vDia) + 1, 'LUNES', 'MARTES', 'MIÉRCOLES', 'JUEVES', 'VIERNES', 'SÁBADO', 'DOMINGO'),
                DATE_FORMAT(vDia, '%v'),
                -- Peru's holidays of fixed date.
                DATE_FORMAT(vDia, '%m%d') IN ('0101', '0501', '0607', '0629', '0723', '0728', '0729', '0806',
                                              '0830', '1008', '1101', '1208', '1209', '1225'));
            SET vDia = vDia + INTERVAL 1 DAY;
        END WHILE;
        COMMIT;
    END IF;
END;

CREATE PROCEDURE prg_periodos()
BEGIN
    SELECT Id_Periodo, MIN(NomPer_Largo) AS NomPer_Largo, MIN(Fecha) AS Desde, MAX(Fecha) AS Hasta
      FROM prg_calendario GROUP BY Id_Periodo ORDER BY Id_Periodo;
END;

CREATE PROCEDURE prg_dias_periodo(pIdPeriodo VARCHAR(6))
BEGIN
    SELECT * FROM prg_calendario WHERE Id_Periodo = pIdPeriodo ORDER BY Fecha;
END;

CALL prg_generar_calendario();
