-- 0 to 999; 0 gives nothing.
CREATE FUNCTION ctb_centenas_en_letras(pNumero INT) RETURNS VARCHAR(60) DETERMINISTIC NO SQL
BEGIN
    DECLARE vResto INT DEFAULT pNumero MOD 100;
    RETURN IF(pNumero = 100, 'CIEN', CONCAT_WS(' ',
        ELT(pNumero DIV 100, 'CIENTO', 'DOSCIENTOS', 'TRESCIENTOS', 'CUATROCIENTOS', 'QUINIENTOS', 'SEISCIENTOS',
            'SETECIENTOS', 'OCHOCIENTOS', 'NOVECIENTOS'),
        ELT(vResto DIV 10 - 2, 'TREINTA', 'CUARENTA', 'CINCUENTA', 'SESENTA', 'SETENTA', 'OCHENTA', 'NOVENTA'),
        IF(vResto > 30 AND vResto MOD 10 > 0, 'Y', NULL),
        ELT(IF(vResto < 30, vResto, vResto MOD 10), 'UNO', 'DOS', 'TRES', 'CUATRO', 'CINCO', 'SEIS', 'SIETE', 'OCHO',
            'NUEVE', 'DIEZ', 'ONCE', 'DOCE', 'TRECE', 'CATORCE', 'QUINCE', 'DIECISÉIS', 'DIECISIETE', 'DIECIOCHO',
            'DIECINUEVE', 'VEINTE', 'VEINTIUNO', 'VEINTIDÓS', 'VEINTITRÉS', 'VEINTICUATRO', 'VEINTICINCO',
            'VEINTISÉIS', 'VEINTISIETE', 'VEINTIOCHO', 'VEINTINUEVE')));
END;

-- 0 to 999,999.
CREATE FUNCTION ctb_miles_en_letras(pNumero INT) RETURNS VARCHAR(120) DETERMINISTIC NO SQL
BEGIN
    RETURN TRIM(CONCAT(
        CASE pNumero DIV 1000 WHEN 0 THEN '' WHEN 1 THEN 'MIL '
             ELSE CONCAT(ctb_centenas_en_letras(pNumero DIV 1000), ' MIL ') END,
        ctb_centenas_en_letras(pNumero MOD 1000)));
END;

-- 21001.50 gives 'VEINTIÚN MIL UNO CON 50/100 SOLES'.
CREATE FUNCTION ctb_importe_en_letras(pImporte DECIMAL(14,2)) RETURNS VARCHAR(240) READS SQL DATA
BEGIN
    DECLARE vEntero BIGINT DEFAULT FLOOR(pImporte);
    DECLARE vMoneda VARCHAR(240) DEFAULT prg_parametro('PRG11');
    DECLARE vLetras VARCHAR(240) DEFAULT TRIM(CONCAT(
        CASE vEntero DIV 1000000 WHEN 0 THEN '' WHEN 1 THEN 'UN MILLÓN '
             ELSE CONCAT(ctb_miles_en_letras(vEntero DIV 1000000), ' MILLONES ') END,
        ctb_miles_en_letras(vEntero MOD 1000000)));

    -- "Uno" is shortened before "mil" and "millones".
    SET vLetras = REPLACE(REPLACE(vLetras, 'VEINTIUNO MIL', 'VEINTIÚN MIL'), 'UNO MIL', 'UN MIL');
    RETURN CONCAT(IF(vEntero = 0, 'CERO', vLetras), ' CON ', RIGHT(pImporte, 2), '/100 ',
                  CASE vMoneda WHEN 'PEN' THEN 'SOLES' WHEN 'USD' THEN 'DÓLARES AMERICANOS' ELSE vMoneda END);
END;
