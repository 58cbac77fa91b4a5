-- What the business procedures share. docs/architecture.md shows the shape of one.

-- Refuses the running action, with that message, unless the condition is true. NULL refuses too.
CREATE PROCEDURE prg_exigir(pCondicion BOOLEAN, pMensaje VARCHAR(500))
BEGIN
    IF pCondicion IS NOT TRUE THEN
        SET pMensaje = IFNULL(pMensaje, 'La operación no es válida');
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = pMensaje;
    END IF;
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
    DECLARE vDesde, vHasta INT DEFAULT 1;
    DECLARE vNumero INT DEFAULT IF(pFormaCabecera = '', 1, 0);
    DECLARE vRegistro LONGTEXT;
    DECLARE vPatron VARCHAR(4000) DEFAULT doc_patron(pFormasLinea);
    DECLARE vMalFormado VARCHAR(60) DEFAULT 'El texto del documento está mal formado';

    DROP TEMPORARY TABLE IF EXISTS doc_lineas;
    CREATE TEMPORARY TABLE doc_lineas (Numero INT PRIMARY KEY, Tipo VARCHAR(15), Registro VARCHAR(4000));

    IF RIGHT(pTexto, 2) <> '\r\n' THEN
        SET pTexto = CONCAT(pTexto, '\r\n');
    END IF;
    REPEAT
        SET vHasta = LOCATE('\r\n', pTexto, vDesde);
        SET vRegistro = SUBSTRING(pTexto, vDesde, vHasta - vDesde);
        IF (LENGTH(vRegistro) <= 4000 AND LOCATE('\r', vRegistro) + LOCATE('\n', vRegistro) = 0) IS NOT TRUE THEN
            CALL prg_exigir(FALSE, vMalFormado);
        ELSEIF vNumero = 0 THEN
            CALL prg_exigir(vRegistro COLLATE latin1_bin REGEXP doc_patron(pFormaCabecera), vMalFormado);
            SET pCabecera = vRegistro;
        ELSE
            INSERT INTO doc_lineas VALUES (vNumero, LEFT(SUBSTRING_INDEX(vRegistro, '|', 1), 15), vRegistro);
        END IF;
        SET vNumero = vNumero + 1, vDesde = vHasta + 2;
    UNTIL vDesde > LENGTH(pTexto) END REPEAT;

    CALL prg_exigir(NOT EXISTS (SELECT 1 FROM doc_lineas WHERE Registro COLLATE latin1_bin NOT REGEXP vPatron),
                    vMalFormado);
END;
