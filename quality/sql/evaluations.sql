CREATE TABLE IF NOT EXISTS cld_evaluacion_cab (
    Id_Evaluacion      VARCHAR(15) NOT NULL,
    Id_Ficha           VARCHAR(15) NOT NULL DEFAULT '',
    Id_Local           VARCHAR(5) NOT NULL DEFAULT '',
    Id_Pers_Auditor    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Pers_Resp_Local VARCHAR(15) NOT NULL DEFAULT '',
    Num_Manipula       DECIMAL(9,0) NOT NULL DEFAULT 0,
    Fec_Evaluacion     DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Evaluacion     DECIMAL(4,0) NOT NULL DEFAULT 0,
    Fec_Registro       DATE NOT NULL DEFAULT '1900-01-01',
    Id_UserRegistra    VARCHAR(5) NOT NULL DEFAULT '',
    Punt_Obtenido      DECIMAL(9,0) NOT NULL DEFAULT 0,
    Porc_Obtenido      DECIMAL(5,2) NOT NULL DEFAULT 0,
    Estado             DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Evaluacion)
);

CREATE TABLE IF NOT EXISTS cld_evaluacion_det (
    Id_Registro     VARCHAR(15) NOT NULL,
    Id_Evaluacion   VARCHAR(15) NOT NULL DEFAULT '',
    Id_Criterio     VARCHAR(15) NOT NULL DEFAULT '',
    Valor_Obtenido  VARCHAR(2) NOT NULL DEFAULT '',
    Valor_Texto     VARCHAR(240) NOT NULL DEFAULT '',
    Id_User_Regisra VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Registro    DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Registro    DECIMAL(4,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Evaluacion, Id_Criterio),
    FOREIGN KEY (Id_Evaluacion) REFERENCES cld_evaluacion_cab (Id_Evaluacion)
);

-- An answer is stored only while its evaluation is open, and none is moved out of a closed one. The evaluation is
-- locked as its closing locks it, and in the caller's transaction, which it requires, it stays so until the commit:
-- a closing then counts the answer, or the answer is refused.
CREATE PROCEDURE cld_exigir_abierta(pIdEvaluacion VARCHAR(15), pIdRegistro VARCHAR(15))
BEGIN
    DECLARE vActual VARCHAR(15);
    DECLARE vCerradas INT;
    CALL prg_exigir_transaccion('No es posible grabar la respuesta fuera de una transacción');
    SELECT MAX(Id_Evaluacion) INTO vActual FROM cld_evaluacion_det WHERE Id_Registro = pIdRegistro;
    SELECT SUM(Estado <> 1) INTO vCerradas FROM cld_evaluacion_cab
     WHERE Id_Evaluacion IN (pIdEvaluacion, IFNULL(vActual, pIdEvaluacion)) FOR UPDATE;
    CALL prg_exigir(IFNULL(vCerradas, 0) = 0, 'La evaluación ya está cerrada y no admite respuestas');
END;

-- These two take the place of the generated ones, whose columns and order they keep.
CREATE PROCEDURE cldevaluaciondet_insertar(pIdRegistro VARCHAR(15), pIdEvaluacion VARCHAR(15), pIdCriterio VARCHAR(15),
                                           pValorObtenido VARCHAR(2), pValorTexto VARCHAR(240),
                                           pIdUserRegisra VARCHAR(5), pFecRegistro DATE, pHorRegistro DECIMAL(4,0))
BEGIN
    CALL cld_exigir_abierta(pIdEvaluacion, pIdRegistro);
    INSERT INTO cld_evaluacion_det (Id_Registro, Id_Evaluacion, Id_Criterio, Valor_Obtenido, Valor_Texto,
                                    Id_User_Regisra, Fec_Registro, Hor_Registro)
    VALUES (pIdRegistro, pIdEvaluacion, pIdCriterio, pValorObtenido, pValorTexto, pIdUserRegisra, pFecRegistro,
            pHorRegistro);
END;

CREATE PROCEDURE cldevaluaciondet_modificar(pIdRegistro VARCHAR(15), pIdEvaluacion VARCHAR(15), pIdCriterio VARCHAR(15),
                                            pValorObtenido VARCHAR(2), pValorTexto VARCHAR(240),
                                            pIdUserRegisra VARCHAR(5), pFecRegistro DATE, pHorRegistro DECIMAL(4,0))
BEGIN
    CALL cld_exigir_abierta(pIdEvaluacion, pIdRegistro);
    UPDATE cld_evaluacion_det
       SET Id_Evaluacion = pIdEvaluacion, Id_Criterio = pIdCriterio, Valor_Obtenido = pValorObtenido,
           Valor_Texto = pValorTexto, Id_User_Regisra = pIdUserRegisra, Fec_Registro = pFecRegistro,
           Hor_Registro = pHorRegistro
     WHERE Id_Registro = pIdRegistro;
END;

CREATE PROCEDURE cld_criterios_evaluacion(pIdFicha VARCHAR(15), pIdEvaluacion VARCHAR(15))
BEGIN
    WITH criterios AS (
        SELECT s.Id_Seccion, s.Descripcion AS Seccion, c.Id_Criterio, c.Descripcion
          FROM cld_fichas_secciones s JOIN cld_fichas_criterios c ON c.Id_Seccion = s.Id_Seccion
         WHERE s.Id_Ficha = pIdFicha AND cld_en_juego(c.Id_Criterio))
    SELECT 'T' AS Tipo, CONCAT('S', Id_Seccion) AS Identifica, Seccion AS Descripcion, '' AS Id_Item,
           REPEAT('X', 15) AS Id_Registro
      FROM criterios
    UNION
    SELECT 'C', CONCAT('S', c.Id_Seccion, 'C', c.Id_Criterio), c.Descripcion, c.Id_Criterio,
           IFNULL(r.Id_Registro, REPEAT('X', 15))
      FROM criterios c
      LEFT JOIN cld_evaluacion_det r ON r.Id_Criterio = c.Id_Criterio AND r.Id_Evaluacion = pIdEvaluacion
     ORDER BY Identifica;
END;

CREATE PROCEDURE cld_listado_evaluaciones()
BEGIN
    CALL cld_puntuar(NULL);
    SELECT e.Id_Evaluacion, l.Desc_Larga AS `Local`, f.Descripcion, e.Fec_Evaluacion, p.Prc_Registro,
           cld_nombre_banda(p.Banda) AS Clasificacion_Resultado, cld_nombre_estado(e.Estado) AS Desc_Estado, e.Estado,
           p.Pto_Maximos, p.Ptos_Obtenidos, p.Prc_Obtenido
      FROM cld_evaluacion_cab e
      JOIN cld_puntajes p ON p.Id_Evaluacion = e.Id_Evaluacion
      LEFT JOIN cld_fichas_cabecera f ON f.Id_Ficha = e.Id_Ficha
      LEFT JOIN gen_locales l ON l.Id_Local = e.Id_Local
     ORDER BY e.Fec_Evaluacion DESC, e.Hor_Evaluacion DESC, e.Id_Evaluacion DESC;
END;

CREATE PROCEDURE cld_cerrar_evaluacion(pIdEvaluacion VARCHAR(15))
BEGIN
    DECLARE vEstado INT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    SELECT MAX(Estado) INTO vEstado FROM cld_evaluacion_cab WHERE Id_Evaluacion = pIdEvaluacion FOR UPDATE;
    CALL prg_exigir(vEstado = 1, 'Esta evalación no se puede cerrar');
    CALL cld_puntuar(pIdEvaluacion);
    CALL prg_exigir((SELECT Prc_Registro = 100 FROM cld_puntajes),
                    'No es posible cerrar la evaluación sin terminar el registro');
    UPDATE cld_evaluacion_cab e JOIN cld_puntajes p ON p.Id_Evaluacion = e.Id_Evaluacion
       SET e.Punt_Obtenido = p.Ptos_Obtenidos, e.Porc_Obtenido = p.Prc_Obtenido, e.Estado = 1 + p.Banda;
    COMMIT;
END;

-- One row for each criterion: those in play while the evaluation is open, and those answered once it is closed.
CREATE PROCEDURE rpt_informe_evaluacion(pIdEvaluacion VARCHAR(15))
BEGIN
    CALL cld_puntuar(pIdEvaluacion);
    SELECT e.Id_Evaluacion, f.Codigo, f.Descripcion AS Ficha, l.Desc_Larga AS `Local`, e.Fec_Evaluacion,
           e.Hor_Evaluacion, e.Num_Manipula, cld_nombre_estado(e.Estado) AS Desc_Estado,
           rhs_apenom(a.ApePat, a.ApeMat, a.Nombres) AS Auditor,
           rhs_apenom(j.ApePat, j.ApeMat, j.Nombres) AS Responsable,
           f.Porc_NoAceptable, f.Porc_Regular, f.Porc_Aceptable, e.Estado = 1 AS Abierta,
           p.Prc_Registro, p.Pto_Maximos, p.Ptos_Obtenidos, p.Prc_Obtenido,
           cld_nombre_banda(p.Banda) AS Clasificacion_Resultado,
           s.Id_Seccion, s.Descripcion AS Seccion, c.Descripcion AS Criterio, NOT cld_en_juego(c.Id_Criterio) AS Retirado,
           CASE WHEN r.Valor_Texto <> '' THEN r.Valor_Texto
                WHEN r.Valor_Obtenido = CONCAT(c.Valor_Cumple) THEN 'SÍ'
                WHEN r.Valor_Obtenido = CONCAT(c.Valor_NoCumple) THEN 'NO'
                WHEN r.Id_Registro IS NULL THEN 'PENDIENTE' END AS Respuesta,
           IF(e.Estado = 1, cld_puntos(r.Valor_Obtenido, cld_maximo(c.Evalua, c.Valor_Cumple, c.Valor_NoCumple)),
              r.Valor_Obtenido) AS Puntos
      FROM cld_evaluacion_cab e
      JOIN cld_puntajes p ON p.Id_Evaluacion = e.Id_Evaluacion
      LEFT JOIN cld_fichas_cabecera f ON f.Id_Ficha = e.Id_Ficha
      LEFT JOIN gen_locales l ON l.Id_Local = e.Id_Local
      LEFT JOIN rhs_personal a ON a.Id_Personal = e.Id_Pers_Auditor
      LEFT JOIN rhs_personal j ON j.Id_Personal = e.Id_Pers_Resp_Local
      LEFT JOIN (cld_fichas_secciones s
                 JOIN cld_fichas_criterios c ON c.Id_Seccion = s.Id_Seccion
                 LEFT JOIN cld_evaluacion_det r ON r.Id_Criterio = c.Id_Criterio AND r.Id_Evaluacion = pIdEvaluacion)
             ON s.Id_Ficha = e.Id_Ficha AND IF(e.Estado = 1, cld_en_juego(c.Id_Criterio), r.Id_Registro IS NOT NULL)
     ORDER BY s.Id_Seccion, c.Id_Criterio;
END;
