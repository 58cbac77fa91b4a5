-- Run once, while the database has no user: the office and an administrator who may do everything in it.

INSERT INTO gen_locales (Id_Local, Tipo_Local, Desc_Larga, Desc_Corta, Direccion, Estado)
VALUES ('LC000', 'A', 'OFICINA DE ADMINISTRACIÓN', 'OFICINA', @direccion, 1);

INSERT INTO rhs_personal (Id_Personal, Id_DocIdentf, NumDoc, ApePat, ApeMat, Nombres, Sexo, Id_Nacionalidad)
VALUES ('00001', '001', '00000001', 'DEL', 'SISTEMA', 'ADMINISTRADOR', 'M', '02001');

INSERT INTO rhs_contratos (Id_Contrato, Id_Personal, Id_Local, Id_Area, Id_Cargo, Id_RegLaboral, Id_TipoContrato,
                           Id_TipoTrabajador, Id_CatOcupacion, Id_RegSalud, Fec_Inicio, SinFIn, Estado)
VALUES ('0000000001', '00001', 'LC000', '001', '001', '14001', '09001', '05003', '12003', '13001', CURDATE(), 1, 1);

INSERT INTO seg_perfiles (Id_Perfil, Desc_Larga, Desc_Corta, Anotacion, Estado)
VALUES ('001', 'ADMINISTRADOR DEL SISTEMA', 'ADMINISTRADOR', 'TODAS LAS OPCIONES DEL MENÚ', 1);

INSERT INTO seg_usuarios (Id_User, Id_Perfil, User_Nombre, User_Clave, Id_Personal, Super_Usuario, FecClaveCaduca, Estado)
VALUES ('US000', '001', 'ADMIN', @clave, '00001', 1, CURDATE() + INTERVAL 45 DAY, 1);

INSERT INTO seg_user_local (Id_User, Id_Local) VALUES ('US000', 'LC000');
INSERT INTO seg_permiso_perfil (Id_Perfil, Id_Menu) SELECT '001', Id_Menu FROM prg_menu;
INSERT INTO seg_atributos_user_det (Id_Atributo, Id_User) SELECT Id_Atributo, 'US000' FROM seg_atributos_user_cab;
INSERT INTO prg_acciones_cargo_det (Id_Accion, Id_Cargo) SELECT Id_Registro, '001' FROM prg_acciones_cargo_cab;
