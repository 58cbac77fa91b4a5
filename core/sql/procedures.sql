-- What the business procedures share. docs/architecture.md shows the shape of one.

-- Refuses the running action, with that message, unless the condition is true. NULL refuses too.
CREATE PROCEDURE prg_exigir(pCondicion BOOLEAN, pMensaje VARCHAR(500))
BEGIN
    IF pCondicion IS NOT TRUE THEN
        SET pMensaje = IFNULL(pMensaje, 'La operación no es válida');
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = pMensaje;
    END IF;
END;

-- Refuses with that message outside a transaction, where each statement commits and so ends the locks it took.
-- A savepoint lives only in a transaction: outside one, SAVEPOINT does nothing and its RELEASE finds none. A
-- session without autocommit is always in one.
CREATE PROCEDURE prg_exigir_transaccion(pMensaje VARCHAR(500))
BEGIN
    DECLARE vAbierta BOOLEAN DEFAULT TRUE;
    BEGIN
        DECLARE EXIT HANDLER FOR 1305 SET vAbierta = FALSE;
        SAVEPOINT prg_exigir_transaccion;
        RELEASE SAVEPOINT prg_exigir_transaccion;
    END;
    CALL prg_exigir(vAbierta, pMensaje);
END;

CREATE FUNCTION prg_hora_actual() RETURNS INT NO SQL
BEGIN
    RETURN HOUR(NOW()) * 60 + MINUTE(NOW());
END;

-- 510 gives '08:30'.
CREATE FUNCTION prg_hora_texto(pMinutos INT) RETURNS VARCHAR(5) DETERMINISTIC NO SQL
BEGIN
    RETURN CONCAT(LPAD(pMinutos DIV 60, 2, '0'), ':', LPAD(pMinutos MOD 60, 2, '0'));
END;

-- The regular expression of record shapes such as 'DV|t|e|n DS|t|t': upper-case letters stand for themselves,
-- t is any text, e a whole number, n a number and f a date; a blank separates alternatives.
CREATE FUNCTION doc_patron(pFormas VARCHAR(240)) RETURNS VARCHAR(4000) DETERMINISTIC NO SQL
BEGIN
    DECLARE vPatron VARCHAR(4000) DEFAULT REPLACE(REPLACE(pFormas, '|', '[|]'), ' ', '|');
    SET vPatron = REPLACE(vPatron, 't', '[^|]*');
    SET vPatron = REPLACE(vPatron, 'e', '-?[0-9]{1,9}');
    SET vPatron = REPLACE(vPatron, 'n', '-?[0-9]{1,12}([.][0-9]{1,8})?');
    SET vPatron = REPLACE(vPatron, 'f', '[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])');
    RETURN CONCAT('^(', vPatron, ')$');
END;

-- Field pNumero of a record, from 1.
CREATE FUNCTION doc_campo(pRegistro VARCHAR(4000), pNumero INT) RETURNS VARCHAR(4000) DETERMINISTIC NO SQL
BEGIN
    RETURN SUBSTRING_INDEX(SUBSTRING_INDEX(pRegistro, '|', pNumero), '|', -1);
END;

-- Reads a document text, or refuses it when a record has none of the shapes allowed (see doc_patron).
-- The first record is the header, unless pFormaCabecera is empty. The others are left in the temporary table
-- doc_lineas, numbered from 1, with their first field as Tipo.
CREATE PROCEDURE doc_leer(pTexto LONGTEXT, pFormaCabecera VARCHAR(240), pFormasLinea VARCHAR(240),
                          OUT pCabecera VARCHAR(4000))
BEGIN
    DECLARE vDesde, vHasta, vNumero INT DEFAULT 1;
    DECLARE vFin, vLargo, vLineas, h1, h2, h3, h4, h5, h6, h7, h8 INT;
    DECLARE vRegistro LONGTEXT;
    DECLARE vPatron VARCHAR(4000) DEFAULT doc_patron(pFormasLinea);
    DECLARE vMalFormado VARCHAR(60) DEFAULT 'El texto del documento está mal formado';

    DROP TEMPORARY TABLE IF EXISTS doc_lineas, doc_limites;
    -- Where each line begins and where its line end is, 0 past the last line. Its rows are so small, without a
    -- key, that the default bound of a MEMORY table holds a million lines. This table and doc_lineas are made
    -- under the session's bound: a caller that reads a longer text raises it before, and puts it back after.
    CREATE TEMPORARY TABLE doc_limites (Numero INT NOT NULL, Desde INT NOT NULL, Hasta INT NOT NULL) ENGINE = MEMORY;

    -- The text is only named where a statement needs it: an argument made of it is a copy of the whole.
    SET vFin = CHAR_LENGTH(pTexto) + 1;
    CALL prg_exigir(vFin IS NOT NULL, vMalFormado);
    IF RIGHT(pTexto, 2) <> '\r\n' THEN
        SET pTexto = CONCAT(pTexto, '\r\n'), vFin = vFin + 2;
    END IF;
    IF pFormaCabecera <> '' THEN
        SET vHasta = LOCATE('\r\n', pTexto), vRegistro = LEFT(pTexto, vHasta - 1), vDesde = vHasta + 2;
        CALL prg_exigir(LENGTH(vRegistro) <= 4000 AND LOCATE('\r', vRegistro) + LOCATE('\n', vRegistro) = 0,
                        vMalFormado);
        CALL prg_exigir(vRegistro COLLATE latin1_bin REGEXP doc_patron(pFormaCabecera), vMalFormado);
        SET pCabecera = vRegistro;
    END IF;

    -- Walks the text from line end to line end, eight lines a statement: each statement of a procedure costs
    -- far more than finding a line end, and cutting the lines out of the text is left to one statement.
    WHILE vDesde < vFin DO
        SET h1 = LOCATE('\r\n', pTexto, vDesde);
        SET h2 = LOCATE('\r\n', pTexto, IF(h1 > 0, h1 + 2, vFin));
        SET h3 = LOCATE('\r\n', pTexto, IF(h2 > 0, h2 + 2, vFin));
        SET h4 = LOCATE('\r\n', pTexto, IF(h3 > 0, h3 + 2, vFin));
        SET h5 = LOCATE('\r\n', pTexto, IF(h4 > 0, h4 + 2, vFin));
        SET h6 = LOCATE('\r\n', pTexto, IF(h5 > 0, h5 + 2, vFin));
        SET h7 = LOCATE('\r\n', pTexto, IF(h6 > 0, h6 + 2, vFin));
        SET h8 = LOCATE('\r\n', pTexto, IF(h7 > 0, h7 + 2, vFin));
        INSERT INTO doc_limites
        VALUES (vNumero, vDesde, h1), (vNumero + 1, h1 + 2, h2), (vNumero + 2, h2 + 2, h3), (vNumero + 3, h3 + 2, h4),
               (vNumero + 4, h4 + 2, h5), (vNumero + 5, h5 + 2, h6), (vNumero + 6, h6 + 2, h7),
               (vNumero + 7, h7 + 2, h8);
        SET vNumero = vNumero + 8, vDesde = IF(h8 > 0, h8 + 2, vFin);
    END WHILE;

    -- In Latin-1 a character is a byte.
    SELECT IFNULL(MAX(Hasta - Desde), 0), COUNT(*) INTO vLargo, vLineas FROM doc_limites WHERE Hasta > 0;
    CALL prg_exigir(vLargo <= 4000, vMalFormado);
    -- Short lines are kept in memory, where they are read far faster. A MEMORY table gives each row the room of
    -- the longest, some 160 bytes here, under the session's bound.
    IF vLargo <= 100 AND vLineas * 160 < @@max_heap_table_size THEN
        CREATE TEMPORARY TABLE doc_lineas (Numero INT PRIMARY KEY, Tipo VARCHAR(15), Registro VARCHAR(100))
            ENGINE = MEMORY;
    ELSE
        CREATE TEMPORARY TABLE doc_lineas (Numero INT PRIMARY KEY, Tipo VARCHAR(15), Registro VARCHAR(4000));
    END IF;
    INSERT INTO doc_lineas
    SELECT Numero, LEFT(SUBSTRING_INDEX(SUBSTRING(pTexto, Desde, Hasta - Desde), '|', 1), 15),
           SUBSTRING(pTexto, Desde, Hasta - Desde)
      FROM doc_limites WHERE Hasta > 0;
    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM doc_lineas
                                 WHERE LOCATE('\r', Registro) + LOCATE('\n', Registro) > 0
                                    OR Registro COLLATE latin1_bin NOT REGEXP vPatron),
                    vMalFormado);
END;
