-- How an evaluation is scored, for the list, the closing and the report alike.
-- Estado is 1 while it is open. Closing makes it 1 plus its band, so that new limits do not reclassify it.

CREATE FUNCTION cld_nombre_estado(pEstado INT) RETURNS VARCHAR(10) DETERMINISTIC NO SQL
BEGIN
    RETURN IF(pEstado = 1, 'ABIERTA', 'CERRADA');
END;

CREATE FUNCTION cld_nombre_banda(pBanda INT) RETURNS VARCHAR(15) DETERMINISTIC NO SQL
BEGIN
    RETURN ELT(pBanda, 'NO ACEPTABLE', 'REGULAR', 'ACEPTABLE');
END;

-- The most that a criterion gives; NULL for one that is not scored.
CREATE FUNCTION cld_maximo(pEvalua INT, pCumple INT, pNoCumple INT) RETURNS INT DETERMINISTIC NO SQL
BEGIN
    RETURN IF(pEvalua = 1, GREATEST(pCumple, pNoCumple), NULL);
END;

-- An answer given before its criterion's values were lowered counts no more than the criterion now gives.
CREATE FUNCTION cld_puntos(pValorObtenido VARCHAR(2), pMaximo INT) RETURNS INT DETERMINISTIC NO SQL
BEGIN
    RETURN LEAST(CAST(NULLIF(pValorObtenido, '') AS SIGNED), pMaximo);
END;

-- Leaves in the temporary table cld_puntajes the score of one evaluation, or with NULL of all.
CREATE PROCEDURE cld_puntuar(pIdEvaluacion VARCHAR(15))
BEGIN
    DROP TEMPORARY TABLE IF EXISTS cld_puntajes;
    CREATE TEMPORARY TABLE cld_puntajes (
        Id_Evaluacion VARCHAR(15) PRIMARY KEY, Prc_Registro DECIMAL(5,2), Pto_Maximos INT, Ptos_Obtenidos INT,
        Prc_Obtenido DECIMAL(5,2), Banda INT);

    -- An answer of the other kind, left from before the criterion's type changed, is no answer.
    INSERT INTO cld_puntajes (Id_Evaluacion, Prc_Registro, Pto_Maximos, Ptos_Obtenidos)
    SELECT e.Id_Evaluacion,
           IFNULL(SUM(IF(c.Tipo_Opcion = 'O', r.Valor_Obtenido, r.Valor_Texto) <> '') * 10000
                  DIV NULLIF(COUNT(c.Id_Criterio), 0) / 100, 0),
           IFNULL(SUM(cld_maximo(c.Evalua, c.Valor_Cumple, c.Valor_NoCumple)), 0),
           IFNULL(SUM(cld_puntos(r.Valor_Obtenido, cld_maximo(c.Evalua, c.Valor_Cumple, c.Valor_NoCumple))), 0)
      FROM cld_evaluacion_cab e
      LEFT JOIN cld_fichas_secciones s ON s.Id_Ficha = e.Id_Ficha
      LEFT JOIN cld_fichas_criterios c ON c.Id_Seccion = s.Id_Seccion AND cld_en_juego(c.Id_Criterio)
      LEFT JOIN cld_evaluacion_det r ON r.Id_Evaluacion = e.Id_Evaluacion AND r.Id_Criterio = c.Id_Criterio
     WHERE pIdEvaluacion IS NULL OR e.Id_Evaluacion = pIdEvaluacion
     GROUP BY e.Id_Evaluacion;

    UPDATE cld_puntajes SET Prc_Obtenido = IFNULL(ROUND(Ptos_Obtenidos * 100.00 / NULLIF(Pto_Maximos, 0), 2), 0);
    UPDATE cld_puntajes p
      JOIN cld_evaluacion_cab e ON e.Id_Evaluacion = p.Id_Evaluacion
      JOIN cld_fichas_cabecera f ON f.Id_Ficha = e.Id_Ficha
       SET p.Banda = 1 + (p.Prc_Obtenido > f.Porc_NoAceptable) + (p.Prc_Obtenido > f.Porc_Regular);

    -- A closed result is the stored one. Its maximum is not stored: it is the sheet's present one while that still
    -- gives the stored percentage, since the percentage, rounded, gives no exact maximum back once the sheet is
    -- large; otherwise it follows from the other two figures.
    UPDATE cld_puntajes p JOIN cld_evaluacion_cab e ON e.Id_Evaluacion = p.Id_Evaluacion
       SET p.Prc_Registro = 100, p.Ptos_Obtenidos = e.Punt_Obtenido, p.Prc_Obtenido = e.Porc_Obtenido,
           p.Pto_Maximos = IF(ROUND(e.Punt_Obtenido * 100.00 / NULLIF(p.Pto_Maximos, 0), 2) = e.Porc_Obtenido,
                              p.Pto_Maximos,
                              IFNULL(ROUND(e.Punt_Obtenido * 100 / NULLIF(e.Porc_Obtenido, 0)), p.Pto_Maximos)),
           p.Banda = e.Estado - 1
     WHERE e.Estado <> 1;
END;
