CREATE TABLE IF NOT EXISTS ctb_mpagcob (
    Id_Medio   VARCHAR(15) NOT NULL,
    Desc_Larga VARCHAR(60) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(15) NOT NULL DEFAULT '',
    Tipo_Medio VARCHAR(2) NOT NULL DEFAULT '',
    ReqCodigo  DECIMAL(1,0) NOT NULL DEFAULT 0,
    AnchoCod   DECIMAL(9,0) NOT NULL DEFAULT 0,
    ReqEntidad DECIMAL(1,0) NOT NULL DEFAULT 0,
    DestCobro  VARCHAR(1) NOT NULL DEFAULT '',
    Cobro      DECIMAL(1,0) NOT NULL DEFAULT 0,
    Pago       DECIMAL(1,0) NOT NULL DEFAULT 0,
    LiqCliente DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Medio)
);

CREATE TABLE IF NOT EXISTS ctb_condiciones_pago (
    Id_Condicion VARCHAR(15) NOT NULL,
    Desc_Larga   VARCHAR(90) NOT NULL DEFAULT '',
    Desc_Corta   VARCHAR(20) NOT NULL DEFAULT '',
    NumDias      DECIMAL(9,0) NOT NULL DEFAULT 0,
    Estado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Condicion)
);

CREATE TABLE IF NOT EXISTS ctb_doctributario (
    Id_DocTrib VARCHAR(15) NOT NULL,
    Desc_Larga VARCHAR(60) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(20) NOT NULL DEFAULT '',
    Tributario DECIMAL(1,0) NOT NULL DEFAULT 0,
    Cod_Sunat  VARCHAR(2) NOT NULL DEFAULT '',
    Emite      DECIMAL(1,0) NOT NULL DEFAULT 0,
    Recep      DECIMAL(1,0) NOT NULL DEFAULT 0,
    ModElect   DECIMAL(1,0) NOT NULL DEFAULT 0,
    Inverso    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    Tipo_Envio VARCHAR(1) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_DocTrib)
);

CREATE TABLE IF NOT EXISTS ctb_docidentidad_x_doctrib (
    Id_DocTrib  VARCHAR(15) NOT NULL,
    Id_DocIdent VARCHAR(15) NOT NULL,
    PRIMARY KEY (Id_DocTrib, Id_DocIdent)
);

CREATE TABLE IF NOT EXISTS ctb_series (
    Id_Serie    VARCHAR(15) NOT NULL,
    CodSerie    VARCHAR(4) NOT NULL DEFAULT '',
    Id_DocTrib  VARCHAR(15) NOT NULL DEFAULT '',
    Id_Local    VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo DECIMAL(8,0) NOT NULL DEFAULT 0,
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Serie),
    UNIQUE KEY (Id_DocTrib, CodSerie),
    KEY (Id_Local)
);

CREATE PROCEDURE ctb_lista_series(pIdLocal VARCHAR(240))
BEGIN
    SELECT t.Desc_Larga, s.CodSerie, CAST(s.Correlativo AS CHAR) AS Correlativo, s.Id_DocTrib, s.Id_Serie, t.Inverso,
           t.ModElect
      FROM ctb_series s JOIN ctb_doctributario t ON t.Id_DocTrib = s.Id_DocTrib
     WHERE s.Id_Local = pIdLocal ORDER BY s.Id_DocTrib, s.CodSerie;
END;

CREATE PROCEDURE ctb_notascred_x_local(pIdLocal VARCHAR(240))
BEGIN
    SELECT s.Id_DocTrib, t.Desc_Larga AS Desc_Documento, s.Id_Serie, s.CodSerie, s.Correlativo
      FROM ctb_series s JOIN ctb_doctributario t ON t.Id_DocTrib = s.Id_DocTrib
     WHERE s.Id_Local = pIdLocal AND s.Estado = 1 AND t.Estado = 1 AND t.Inverso = 1
     ORDER BY s.Id_DocTrib, s.CodSerie;
END;

CREATE PROCEDURE ctb_identificacion_x_docemitir(pIdDocTrib VARCHAR(240))
BEGIN
    SELECT p.Id_DocIdent, i.Desc_Corta
      FROM ctb_docidentidad_x_doctrib p JOIN gen_docidentidad i ON i.Id_DocIdentidad = p.Id_DocIdent
     WHERE p.Id_DocTrib = pIdDocTrib AND i.Estado = 1 ORDER BY p.Id_DocIdent;
END;

CREATE FUNCTION ctb_identidad_permitida(pIdDocTrib VARCHAR(240), pIdDocIdent VARCHAR(240)) RETURNS BOOLEAN
    READS SQL DATA
BEGIN
    RETURN EXISTS (SELECT 1 FROM ctb_docidentidad_x_doctrib
                    WHERE Id_DocTrib = pIdDocTrib AND Id_DocIdent = pIdDocIdent);
END;

CREATE PROCEDURE ctb_verificar_docident_docelect(pIdDocTrib VARCHAR(240), pIdDocIdent VARCHAR(240))
BEGIN
    SELECT IF(ctb_identidad_permitida(pIdDocTrib, pIdDocIdent), '1', '0') AS Valido;
END;

INSERT IGNORE INTO ctb_mpagcob
    (Id_Medio, Desc_Larga, Desc_Corta, Tipo_Medio, ReqCodigo, AnchoCod, ReqEntidad, DestCobro, Cobro, Pago, LiqCliente,
     Estado)
VALUES
    ('001', 'EFECTIVO', 'EFECTIVO', 'EF', 0, 0, 0, '', 1, 1, 0, 1),
    ('002', 'SUBSIDIO DEL EMPLEADOR', 'SUBSIDIO', 'SB', 0, 0, 0, 'E', 1, 0, 1, 1),
    ('003', 'TARJETA DE CRÉDITO O DÉBITO', 'TARJETA', 'EL', 1, 6, 1, '', 1, 0, 0, 1),
    ('004', 'DESCUENTO POR PLANILLA', 'PLANILLA', 'DP', 0, 0, 0, 'T', 1, 0, 1, 1);

INSERT IGNORE INTO ctb_condiciones_pago (Id_Condicion, Desc_Larga, Desc_Corta, NumDias, Estado) VALUES
    ('001', 'CONTADO', 'CONTADO', 0, 1),
    ('002', 'CRÉDITO A 15 DÍAS', 'CRÉDITO 15', 15, 1),
    ('003', 'CRÉDITO A 30 DÍAS', 'CRÉDITO 30', 30, 1);

INSERT IGNORE INTO ctb_doctributario
    (Id_DocTrib, Desc_Larga, Desc_Corta, Tributario, Cod_Sunat, Emite, Recep, ModElect, Inverso, Estado, Tipo_Envio)
VALUES
    ('001', 'FACTURA ELECTRÓNICA', 'FACTURA', 1, '01', 1, 1, 1, 0, 1, 'I'),
    ('002', 'BOLETA DE VENTA ELECTRÓNICA', 'BOLETA', 1, '03', 1, 1, 1, 0, 1, 'R'),
    ('003', 'NOTA DE CRÉDITO ELECTRÓNICA', 'NOTA DE CRÉDITO', 1, '07', 1, 0, 1, 1, 1, 'I'),
    ('004', 'TICKET DE CONSUMO', 'TICKET', 0, '00', 1, 0, 0, 0, 1, 'I');

INSERT IGNORE INTO ctb_docidentidad_x_doctrib (Id_DocTrib, Id_DocIdent) VALUES
    ('001', '002'),
    ('002', '001'), ('002', '003'), ('002', '004'),
    ('003', '001'), ('003', '002'), ('003', '003'), ('003', '004');
