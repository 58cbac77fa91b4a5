-- The demo company's sites and staff. Every user has the administrator's password.

UPDATE prg_parametros SET Valor_Parametro = 'www.sazon-andina.example' WHERE Id_Parametro = 'PRG04';
UPDATE prg_parametros SET Valor_Parametro = 'soporte@sazon-andina.example' WHERE Id_Parametro = 'PRG05';
UPDATE prg_parametros SET Valor_Parametro = '(01) 555-0100' WHERE Id_Parametro = 'PRG06';

INSERT INTO gen_locales (Id_Local, Tipo_Local, Desc_Larga, Desc_Corta, Direccion, ImpTiket, NomImpresora,
                         CritBusComensal, CritBusItem, Estado, Cnt_Produc) VALUES
    ('LC001', 'C', 'COMEDOR PLANTA ATE', 'ATE', 'AV. LOS FRUTALES 420, ATE', 1, 'Tickets', 'C', 'I', 1, 0),
    ('LC002', 'C', 'COMEDOR PLANTA LURÍN', 'LURÍN', 'PANAMERICANA SUR KM 33, LURÍN', 1, 'Tickets', 'C', 'I', 1, 1);

INSERT INTO rhs_areas (Id_Area, Desc_Larga, Desc_Corta, Estado) VALUES ('002', 'OPERACIONES', 'OPERACIONES', 1);
INSERT INTO rhs_cargos (Id_Cargo, Id_Area, Desc_Larga, Desc_Corta, Estado) VALUES
    ('004', '002', 'CAJERO', 'CAJERO', 1),
    ('005', '002', 'JEFE DE COCINA', 'COCINA', 1);
INSERT INTO prg_acciones_cargo_det (Id_Accion, Id_Cargo) VALUES
    ('CJA01', '004'), ('CJA01', '002'), ('OPE01', '002'), ('OPE02', '002'),
    ('LOG01', '002'), ('LOG04', '002'), ('LOG01', '005'), ('LOG04', '005');

INSERT INTO rhs_personal
    (Id_Personal, Id_DocIdentf, NumDoc, ApePat, ApeMat, Nombres, Sexo, FecNacim, Id_Nacionalidad)
VALUES
    ('00002', '001', '40000002', 'QUISPE', 'MAMANI', 'ROSA', 'F', '1992-04-18', '02001'),
    ('00003', '001', '40000003', 'NÚÑEZ', 'SALAS', 'JORGE', 'M', '1981-09-02', '02001'),
    ('00004', '001', '40000004', 'HUAMÁN', 'ROJAS', 'CARMEN', 'F', '1986-01-27', '02001'),
    ('00005', '001', '40000005', 'PAREDES', 'LEÓN', 'LUCÍA', 'F', '1989-11-09', '02001');

INSERT INTO rhs_contratos (Id_Contrato, Id_Personal, Id_Local, Id_Area, Id_Cargo, Id_RegLaboral, Id_TipoContrato,
                           Id_TipoTrabajador, Id_CatOcupacion, Id_RegSalud, Fec_Inicio, SinFIn, Estado)
SELECT LPAD(Id_Personal, 10, '0'), Id_Personal, Id_Local, Id_Area, Id_Cargo,
       '14001', '09001', '05003', '12003', '13001', CURDATE() - INTERVAL 1 YEAR, 1, 1
  FROM (SELECT '00002' AS Id_Personal, 'LC001' AS Id_Local, '002' AS Id_Area, '004' AS Id_Cargo
        UNION SELECT '00003', 'LC001', '002', '002'
        UNION SELECT '00004', 'LC002', '002', '002'
        UNION SELECT '00005', 'LC000', '001', '003') puestos;

INSERT INTO seg_perfiles (Id_Perfil, Desc_Larga, Desc_Corta, Anotacion, Estado)
VALUES ('002', 'CAJERO DE COMEDOR', 'CAJERO', 'SOLO EL MENÚ CAJA', 1);
INSERT INTO seg_permiso_perfil (Id_Perfil, Id_Menu) SELECT '002', Id_Menu FROM prg_menu WHERE Id_Menu LIKE 'M05%';

INSERT INTO seg_usuarios (Id_User, Id_Perfil, User_Nombre, User_Clave, Id_Personal, FecClaveCaduca, Estado) VALUES
    ('US001', '002', 'CAJERA', @clave, '00002', CURDATE() + INTERVAL 45 DAY, 1),
    ('US002', '001', 'SUPERVISOR', @clave, '00003', CURDATE() + INTERVAL 45 DAY, 1),
    ('US003', '001', 'SUPERVISORA', @clave, '00004', CURDATE() + INTERVAL 45 DAY, 1);
INSERT INTO seg_user_local (Id_User, Id_Local) VALUES
    ('US000', 'LC001'), ('US000', 'LC002'), ('US001', 'LC001'), ('US002', 'LC001'), ('US003', 'LC002');
INSERT INTO seg_atributos_user_det (Id_Atributo, Id_User)
SELECT Id_Atributo, Id_User FROM seg_atributos_user_cab, seg_usuarios
 WHERE Id_User IN ('US002', 'US003') AND Grupo IN ('CJA', 'PRD');

-- The session that the development start works in.
INSERT INTO seg_sesiones (Id_Sesion, Id_User, Fec_Inicio, Estado) VALUES ('SES0000000', 'US000', CURDATE(), 1);

UPDATE prg_tablas SET Valor_Indice = 2 WHERE Id_Tabla IN ('GEN01', 'RHS01', 'SEG01');
UPDATE prg_tablas SET Valor_Indice = 3 WHERE Id_Tabla = 'SEG02';
UPDATE prg_tablas SET Valor_Indice = 5 WHERE Id_Tabla IN ('RHS02', 'RHS03', 'RHS04');
