CREATE TABLE IF NOT EXISTS rhs_personal (
    Id_Personal     VARCHAR(15) NOT NULL,
    Id_DocIdentf    VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc          VARCHAR(99) NOT NULL DEFAULT '',
    ApePat          VARCHAR(40) NOT NULL DEFAULT '',
    ApeMat          VARCHAR(40) NOT NULL DEFAULT '',
    Nombres         VARCHAR(45) NOT NULL DEFAULT '',
    Sexo            VARCHAR(1) NOT NULL DEFAULT '',
    FecNacim        DATE NOT NULL DEFAULT '1900-01-01',
    Id_Nacionalidad VARCHAR(15) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Personal)
);

CREATE TABLE IF NOT EXISTS rhs_areas (
    Id_Area    VARCHAR(15) NOT NULL,
    Desc_Larga VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(30) NOT NULL DEFAULT '',
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Area)
);

CREATE TABLE IF NOT EXISTS rhs_cargos (
    Id_Cargo   VARCHAR(15) NOT NULL,
    Id_Area    VARCHAR(15) NOT NULL DEFAULT '',
    Desc_Larga VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(30) NOT NULL DEFAULT '',
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Cargo),
    KEY (Id_Area)
);

CREATE TABLE IF NOT EXISTS rhs_contratos (
    Id_Contrato       VARCHAR(15) NOT NULL,
    Id_Personal       VARCHAR(15) NOT NULL DEFAULT '',
    Id_Local          VARCHAR(5) NOT NULL DEFAULT '',
    Id_Area           VARCHAR(15) NOT NULL DEFAULT '',
    Id_Cargo          VARCHAR(15) NOT NULL DEFAULT '',
    Id_RegLaboral     VARCHAR(15) NOT NULL DEFAULT '',
    Id_TipoContrato   VARCHAR(15) NOT NULL DEFAULT '',
    Id_TipoTrabajador VARCHAR(15) NOT NULL DEFAULT '',
    Id_CatOcupacion   VARCHAR(15) NOT NULL DEFAULT '',
    Id_Ocupacion      VARCHAR(15) NOT NULL DEFAULT '',
    Id_RegSalud       VARCHAR(15) NOT NULL DEFAULT '',
    Id_EpsSalud       VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Inicio        DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Final         DATE NOT NULL DEFAULT '1900-01-01',
    SinFIn            DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_MotBaja        VARCHAR(15) NOT NULL DEFAULT '',
    Estado            DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Contrato),
    KEY (Id_Personal, Estado)
);

CREATE TABLE IF NOT EXISTS rhs_baja_personal (
    Id_EstTrab VARCHAR(15) NOT NULL,
    Desc_Larga VARCHAR(240) NOT NULL DEFAULT '',
    Desc_Corta VARCHAR(240) NOT NULL DEFAULT '',
    Cod_Sunat  VARCHAR(10) NOT NULL DEFAULT '',
    Estado     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_EstTrab)
);

CREATE TABLE IF NOT EXISTS rhs_doc_adjuntos (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Personal    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Documento   VARCHAR(15) NOT NULL DEFAULT '',
    CodDocumento   VARCHAR(20) NOT NULL DEFAULT '',
    Caracteristica VARCHAR(240) NOT NULL DEFAULT '',
    Anotacion      VARCHAR(240) NOT NULL DEFAULT '',
    Fec_Emision    DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Vencim     DATE NOT NULL DEFAULT '1900-01-01',
    Vencimiento    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Renovacion     DECIMAL(1,0) NOT NULL DEFAULT 0,
    Id_RegAnterior VARCHAR(15) NOT NULL DEFAULT '',
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Personal)
);

CREATE TABLE IF NOT EXISTS rhs_epssalud (
    Id_EpsSalud  VARCHAR(15) NOT NULL,
    Id_DocIdentf VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc       VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial    VARCHAR(240) NOT NULL DEFAULT '',
    Cod_Sunat    VARCHAR(10) NOT NULL DEFAULT '',
    EsSalud      DECIMAL(1,0) NOT NULL DEFAULT 0,
    Estado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_EpsSalud)
);

-- A person's name as lists show it, surnames first; empty for nobody.
CREATE FUNCTION rhs_apenom(pApePat VARCHAR(40), pApeMat VARCHAR(40), pNombres VARCHAR(45)) RETURNS VARCHAR(130)
    DETERMINISTIC NO SQL
BEGIN
    RETURN CONCAT_WS(', ', NULLIF(TRIM(CONCAT_WS(' ', pApePat, pApeMat)), ''), pNombres);
END;

CREATE PROCEDURE rhs_listado_personal()
BEGIN
    SELECT p.Id_Personal, d.Desc_Corta AS Documento, p.NumDoc, rhs_apenom(p.ApePat, p.ApeMat, p.Nombres) AS Apenom,
           EXISTS (SELECT 1 FROM rhs_contratos c WHERE c.Id_Personal = p.Id_Personal AND c.Estado = 1) AS Activo
      FROM rhs_personal p LEFT JOIN gen_docidentidad d ON d.Id_DocIdentidad = p.Id_DocIdentf
     ORDER BY Apenom;
END;

CREATE PROCEDURE rhs_personal_x_cargo(pIdCargo VARCHAR(15))
BEGIN
    SELECT rhs_apenom(ApePat, ApeMat, Nombres) AS Apenom, Id_Personal FROM rhs_personal
     WHERE Id_Personal IN (SELECT Id_Personal FROM rhs_contratos WHERE Id_Cargo = pIdCargo AND Estado = 1)
     ORDER BY Apenom;
END;

CREATE PROCEDURE rhs_contratos_x_personal(pIdPersonal VARCHAR(15))
BEGIN
    SELECT c.Id_Contrato, l.Desc_Larga AS Sucursal, a.Desc_Larga AS Area, g.Desc_Larga AS Cargo,
           c.Fec_Inicio, c.Fec_Final, c.SinFIn, c.Estado
      FROM rhs_contratos c
      LEFT JOIN gen_locales l ON l.Id_Local = c.Id_Local
      LEFT JOIN rhs_areas a ON a.Id_Area = c.Id_Area
      LEFT JOIN rhs_cargos g ON g.Id_Cargo = c.Id_Cargo
     WHERE c.Id_Personal = pIdPersonal
     ORDER BY c.Id_Contrato DESC;
END;

-- A contract holds through its last day. An open-ended one carries the empty date, which is no end. Contracts are
-- locked in the order of their keys, as every procedure that locks several of them does.
CREATE PROCEDURE rhs_actualizar_fin_contratos()
BEGIN
    UPDATE rhs_contratos SET Estado = 0, Id_MotBaja = IFNULL(prg_parametro('RHS01'), '')
     WHERE Estado = 1 AND SinFIn = 0 AND Fec_Final < CURDATE()
     ORDER BY Id_Contrato;
END;

-- Area and position are those of the active contract, or else of the last one. A person without documents
-- comes as one row with an empty Id_Registro.
CREATE PROCEDURE rhs_docanexos_x_personal(pIdPersonal VARCHAR(15))
BEGIN
    SELECT p.Id_Personal, rhs_apenom(p.ApePat, p.ApeMat, p.Nombres) AS NomPersonal,
           a.Desc_Larga AS Area, g.Desc_Larga AS Cargo, d.Id_Documento AS IdRegDocumento, t.Desc_Larga AS Documento,
           IFNULL(d.Id_Registro, '') AS Id_Registro, d.CodDocumento, d.Fec_Emision, d.Fec_Vencim,
           CASE WHEN d.Estado = 0 THEN 'RENOVADO'
                WHEN d.Vencimiento = 1 AND d.Fec_Vencim < CURDATE() THEN 'VENCIDO'
                ELSE 'VIGENTE' END AS Desc_Estado,
           IFNULL((SELECT MAX(f.Id_Registro) FROM gen_archivos f
                    WHERE f.Id_Vinculo = d.Id_Registro AND f.Tipo_Vinculo = 'GEN03'), REPEAT('X', 15)) AS Archivo
      FROM rhs_personal p
      LEFT JOIN rhs_contratos c ON c.Id_Contrato = (SELECT Id_Contrato FROM rhs_contratos WHERE Id_Personal = pIdPersonal
                                                     ORDER BY Estado DESC, Id_Contrato DESC LIMIT 1)
      LEFT JOIN rhs_areas a ON a.Id_Area = c.Id_Area
      LEFT JOIN rhs_cargos g ON g.Id_Cargo = c.Id_Cargo
      LEFT JOIN rhs_doc_adjuntos d ON d.Id_Personal = p.Id_Personal
      LEFT JOIN gen_tcomunes t ON t.Id_Registro = d.Id_Documento
     WHERE p.Id_Personal = pIdPersonal
     ORDER BY d.Id_Documento, d.Fec_Vencim DESC;
END;

-- The positions of area 000 are offered under every area.
INSERT IGNORE INTO rhs_areas (Id_Area, Desc_Larga, Desc_Corta, Estado) VALUES
    ('000', 'GENERAL', 'GENERAL', 1),
    ('001', 'ADMINISTRACIÓN', 'ADMINISTRACIÓN', 1);

INSERT IGNORE INTO rhs_cargos (Id_Cargo, Id_Area, Desc_Larga, Desc_Corta, Estado) VALUES
    ('001', '001', 'ADMINISTRADOR DEL SISTEMA', 'ADMINISTRADOR', 1),
    ('002', '000', 'RESPONSABLE DE LOCAL', 'RESPONSABLE', 1),
    ('003', '000', 'AUDITOR DE CALIDAD', 'AUDITOR', 1);

INSERT IGNORE INTO rhs_baja_personal (Id_EstTrab, Desc_Larga, Desc_Corta, Cod_Sunat, Estado) VALUES
    ('001', 'TERMINACIÓN DE LA OBRA O VENCIMIENTO DEL PLAZO', 'FIN DE CONTRATO', '07', 1),
    ('002', 'RENUNCIA', 'RENUNCIA', '01', 1),
    ('003', 'DESPIDO O DESTITUCIÓN', 'DESPIDO', '03', 1),
    ('004', 'JUBILACIÓN', 'JUBILACIÓN', '05', 1),
    ('005', 'MUTUO DISENSO', 'MUTUO DISENSO', '08', 1);
