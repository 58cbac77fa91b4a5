CREATE TABLE IF NOT EXISTS com_comensales_cllientes (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Local_Reg   VARCHAR(5) NOT NULL DEFAULT '',
    Id_Cliente     VARCHAR(5) NOT NULL DEFAULT '',
    Cod_Trabajador VARCHAR(20) NOT NULL DEFAULT '',
    Id_DocIdent    VARCHAR(15) NOT NULL DEFAULT '',
    NumDocumento   VARCHAR(99) NOT NULL DEFAULT '',
    ApePat         VARCHAR(60) NOT NULL DEFAULT '',
    ApeMat         VARCHAR(60) NOT NULL DEFAULT '',
    Nombres        VARCHAR(60) NOT NULL DEFAULT '',
    Sexo           VARCHAR(1) NOT NULL DEFAULT '',
    Fec_Nacimiento DATE NOT NULL DEFAULT '1900-01-01',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Cliente),
    KEY (Cod_Trabajador),
    KEY (NumDocumento, Id_DocIdent)
);

CREATE TABLE IF NOT EXISTS com_datos_adicional_comensal (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Dato     VARCHAR(15) NOT NULL DEFAULT '',
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Id_Cliente  VARCHAR(5) NOT NULL DEFAULT '',
    Valor       VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Comensal)
);

CREATE TABLE IF NOT EXISTS com_hist_alta_baja_comensal (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Alta    DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Baja    DATE NOT NULL DEFAULT '1900-01-01',
    Anota_Baja  VARCHAR(240) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Comensal, Estado)
);

CREATE TABLE IF NOT EXISTS com_comensal_set_serv (
    Id_Registro VARCHAR(15) NOT NULL,
    Fec_Ini     DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Fin     DATE NOT NULL DEFAULT '1900-01-01',
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Id_Servicio VARCHAR(15) NOT NULL DEFAULT '',
    Porc_subv   DECIMAL(5,2) NOT NULL DEFAULT 0,
    Cantd_Mx_Sv DECIMAL(9,0) NOT NULL DEFAULT 0,
    ServDieta   DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Comensal, Id_Servicio)
);

CREATE FUNCTION com_comensal_activo(pIdComensal VARCHAR(15)) RETURNS BOOLEAN READS SQL DATA
BEGIN
    RETURN EXISTS (SELECT 1 FROM com_hist_alta_baja_comensal WHERE Id_Comensal = pIdComensal AND Estado = 1);
END;

-- The days that each service setting covers, closed or not, and its precedence where two cover one day: the later
-- start, then the later made. Whatever chooses a diner's setting for a day chooses through this view, a day at a
-- time with com_set_del_dia, or many at once with a join that keeps the first by Precedencia (ope_calcular_lineas).
CREATE OR REPLACE VIEW com_set_serv_cobertura AS
SELECT Id_Registro, Id_Comensal, Id_Servicio, Porc_subv, Cantd_Mx_Sv, ServDieta, Fec_Ini,
       IF(Fec_Fin = '1900-01-01', DATE '9999-12-31', Fec_Fin) AS Fec_Hasta,
       CONCAT(Fec_Ini, RIGHT(Id_Registro, 10)) AS Precedencia
  FROM com_comensal_set_serv;

-- The id of the setting that rules a diner's service on a day; NULL when there is none.
-- DETERMINISTIC lets a join on the result use the primary key.
CREATE FUNCTION com_set_del_dia(pIdComensal VARCHAR(15), pIdServicio VARCHAR(15), pFecha DATE)
    RETURNS VARCHAR(15) DETERMINISTIC READS SQL DATA
BEGIN
    RETURN (SELECT Id_Registro FROM com_set_serv_cobertura
             WHERE Id_Comensal = pIdComensal AND Id_Servicio = pIdServicio AND pFecha BETWEEN Fec_Ini AND Fec_Hasta
             ORDER BY Precedencia DESC LIMIT 1);
END;

CREATE PROCEDURE com_listado_comensales_x_cliente(pIdCliente VARCHAR(240))
BEGIN
    SELECT d.Desc_Corta AS Docum, c.NumDocumento AS NumDocum,
           CONCAT(TRIM(CONCAT(c.ApePat, ' ', c.ApeMat)), ', ', c.Nombres) AS Nombres,
           IF(EXISTS (SELECT 1 FROM com_hist_alta_baja_comensal h
                       WHERE h.Id_Comensal = c.Id_Registro AND h.Estado = 1), '1', '0') AS Estado,
           c.Id_Registro
      FROM com_comensales_cllientes c LEFT JOIN gen_docidentidad d ON d.Id_DocIdentidad = c.Id_DocIdent
     WHERE c.Id_Cliente = pIdCliente
     ORDER BY c.ApePat, c.ApeMat, c.Nombres;
END;

-- Those of the clients that the site serves. Like the list above it calls no function, which over thousands of
-- rows would cost more than the query.
CREATE PROCEDURE com_comensales_activos_x_local(pIdLocal VARCHAR(240))
BEGIN
    SELECT c.Id_Registro, CONCAT(TRIM(CONCAT(c.ApePat, ' ', c.ApeMat)), ', ', c.Nombres) AS ApeNom, e.RazSocial
      FROM com_local_cliente l
      JOIN com_clientes e ON e.Id_Cliente = l.Id_Cliente
      JOIN com_comensales_cllientes c ON c.Id_Cliente = l.Id_Cliente
     WHERE l.Id_Local = pIdLocal
       AND EXISTS (SELECT 1 FROM com_hist_alta_baja_comensal h WHERE h.Id_Comensal = c.Id_Registro AND h.Estado = 1)
     ORDER BY ApeNom;
END;

CREATE PROCEDURE com_obtener_idregistro_x_iddoc_numdoc(pIdDocIdent VARCHAR(240), pNumDocumento VARCHAR(240))
BEGIN
    SELECT Id_Registro FROM com_comensales_cllientes
     WHERE NumDocumento = pNumDocumento AND Id_DocIdent = pIdDocIdent ORDER BY Id_Registro;
END;

CREATE PROCEDURE com_registro_datos_adicionales_comensal(pIdComensal VARCHAR(240))
BEGIN
    SELECT f.Nombre_Campo, IFNULL(v.Valor, '') AS Valor_Dato, f.Id_Registro AS Id_RegCampo,
           IFNULL(v.Id_Registro, '') AS Id_RegDato
      FROM com_comensales_cllientes c
      JOIN com_datos_adicional_clientes f ON f.Id_Cliente = c.Id_Cliente
      LEFT JOIN com_datos_adicional_comensal v ON v.Id_Comensal = c.Id_Registro AND v.Id_Dato = f.Id_Registro
     WHERE c.Id_Registro = pIdComensal
     ORDER BY RIGHT(f.Id_Registro, 10);
END;

CREATE PROCEDURE com_histric_comensal(pIdComensal VARCHAR(240))
BEGIN
    SELECT Fec_Alta, Fec_Baja, Estado, Id_Registro, Anota_Baja FROM com_hist_alta_baja_comensal
     WHERE Id_Comensal = pIdComensal ORDER BY Fec_Alta, RIGHT(Id_Registro, 10);
END;

CREATE PROCEDURE com_setconfig_comensal(pIdComensal VARCHAR(240), pIdServicio VARCHAR(240))
BEGIN
    SELECT s.Fec_Ini, s.Fec_Fin, s.Porc_subv AS Porc_Subv, s.Cantd_Mx_Sv AS Cantd_mx_sv, s.Estado, t.Desc_Larga,
           s.Id_Registro
      FROM com_comensal_set_serv s JOIN gen_tcomunes t ON t.Id_Registro = s.Id_Servicio
     WHERE s.Id_Comensal = pIdComensal AND s.Id_Servicio = pIdServicio
     ORDER BY s.Fec_Ini, RIGHT(s.Id_Registro, 10);
END;

CREATE PROCEDURE com_lista_para_set_servdieta()
BEGIN
    SELECT e.Id_Cliente, e.RazSocial, s.Id_Comensal,
           CONCAT(TRIM(CONCAT(c.ApePat, ' ', c.ApeMat)), ', ', c.Nombres) AS ApeNom,
           s.ServDieta, t.Desc_Larga AS Desc_Servicio, s.Id_Registro AS Id_SetServ
      FROM com_comensal_set_serv s
      JOIN com_comensales_cllientes c ON c.Id_Registro = s.Id_Comensal
      JOIN com_clientes e ON e.Id_Cliente = c.Id_Cliente
      JOIN gen_tcomunes t ON t.Id_Registro = s.Id_Servicio
     WHERE s.Estado = 1
       AND EXISTS (SELECT 1 FROM com_hist_alta_baja_comensal h WHERE h.Id_Comensal = c.Id_Registro AND h.Estado = 1)
     ORDER BY e.RazSocial, ApeNom, t.Codigo;
END;

CREATE PROCEDURE com_obtener_habil_dieta_x_comensal_servicio(pIdComensal VARCHAR(15), pIdItem VARCHAR(5))
BEGIN
    SELECT s.ServDieta
      FROM log_item_servicio v
      JOIN com_comensal_set_serv s ON s.Id_Registro = com_set_del_dia(pIdComensal, v.Id_Servicio, CURDATE())
     WHERE v.Id_Item = pIdItem;
END;
