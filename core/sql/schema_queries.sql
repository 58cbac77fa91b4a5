CREATE PROCEDURE prg_obtener_tablas_bd(pBase VARCHAR(64))
BEGIN
    SELECT TABLE_NAME AS Nom_Tabla FROM information_schema.TABLES
     WHERE TABLE_SCHEMA = pBase AND TABLE_TYPE = 'BASE TABLE' ORDER BY BINARY TABLE_NAME;
END;

CREATE PROCEDURE prg_obtener_procedimientos(pBase VARCHAR(64))
BEGIN
    SELECT ROUTINE_NAME AS Nombre_Procedimiento FROM information_schema.ROUTINES
     WHERE ROUTINE_SCHEMA = pBase AND ROUTINE_TYPE = 'PROCEDURE' ORDER BY ROUTINE_NAME;
END;

-- The generated update matches on every column marked '*', so only keys are marked, never other indexes.
-- com_serv_detventa has no primary key, because a line may hold the same dish twice: its pair stands for one.
CREATE PROCEDURE prg_obtener_estructura_tabla(pBase VARCHAR(64), pTabla VARCHAR(64))
BEGIN
    SELECT COLUMN_NAME AS Nom_Columna,
           UPPER(DATA_TYPE) AS Tipo_Datos,
           COLUMN_TYPE AS Tipo_Dato_Mostrar,
           IFNULL(CAST(NUMERIC_PRECISION AS CHAR), '') AS Ancho_Numerico,
           IFNULL(CAST(NUMERIC_SCALE AS CHAR), '') AS Decimales,
           IF(COLUMN_KEY = 'PRI' OR TABLE_NAME = 'com_serv_detventa'
              OR CONCAT(TABLE_NAME, '.', COLUMN_NAME) IN ('seg_usuarios.User_Nombre', 'prg_calendario.Fecha'),
              '*', '') AS Indice,
           ORDINAL_POSITION AS Orden
      FROM information_schema.COLUMNS
     WHERE TABLE_SCHEMA = pBase AND TABLE_NAME = pTabla
     ORDER BY ORDINAL_POSITION;
END;
