-- A hygiene sheet, a closed evaluation of one dining hall and an unfinished one of the other.

INSERT INTO cld_fichas_cabecera (Id_Ficha, Descripcion, Codigo, Estado, Porc_NoAceptable, Porc_Regular, Porc_Aceptable)
VALUES ('00001', 'EVALUACIÓN SANITARIA DE COMEDORES', 'SAN-01', 1, 50, 75, 100);

INSERT INTO cld_fichas_secciones (Id_Seccion, Id_Ficha, Descripcion, Estado) VALUES
    ('00001', '00001', 'ALMACÉN', 1),
    ('00002', '00001', 'COCINA Y LÍNEA DE SERVICIO', 1),
    ('00003', '00001', 'MANIPULADORES', 1);

INSERT INTO cld_fichas_criterios
    (Id_Criterio, Id_Seccion, Tipo_Opcion, Valor_Cumple, Valor_NoCumple, Descripcion, Evalua, Estado)
VALUES
    ('00001', '00001', 'O', 2, 0, 'LOS ALIMENTOS ESTÁN ROTULADOS Y SOBRE TARIMAS', 1, 1),
    ('00002', '00001', 'O', 4, 0, 'LOS REFRIGERADOS SE MANTIENEN ENTRE 0 Y 5 °C', 1, 1),
    ('00003', '00001', 'O', 0, 4, 'HAY INDICIOS DE INSECTOS O ROEDORES', 1, 1),
    ('00004', '00002', 'O', 4, 0, 'SE USAN TABLAS DISTINTAS PARA ALIMENTOS CRUDOS Y COCIDOS', 1, 1),
    ('00005', '00002', 'O', 2, 0, 'LA CAMPANA EXTRACTORA ESTÁ LIMPIA Y OPERATIVA', 1, 1),
    ('00006', '00002', 'R', 0, 0, 'TEMPERATURA DEL PLATO DE FONDO AL SERVIR', 0, 1),
    ('00007', '00003', 'O', 2, 0, 'USAN UNIFORME COMPLETO Y LIMPIO', 1, 1),
    ('00008', '00003', 'O', 2, 0, 'TIENEN CARNÉ DE SANIDAD VIGENTE', 1, 1);

INSERT INTO cld_evaluacion_cab (Id_Evaluacion, Id_Ficha, Id_Local, Id_Pers_Auditor, Id_Pers_Resp_Local, Num_Manipula,
                                Fec_Evaluacion, Hor_Evaluacion, Fec_Registro, Id_UserRegistra, Estado) VALUES
    ('LC0000000000001', '00001', 'LC001', '00005', '00003', 8, CURDATE() - INTERVAL 7 DAY, 630,
     CURDATE() - INTERVAL 7 DAY, 'US000', 1),
    ('LC0000000000002', '00001', 'LC002', '00005', '00004', 6, CURDATE() - INTERVAL 1 DAY, 660,
     CURDATE() - INTERVAL 1 DAY, 'US000', 1);

INSERT INTO cld_evaluacion_det (Id_Registro, Id_Evaluacion, Id_Criterio, Valor_Obtenido, Valor_Texto, Id_User_Regisra,
                                Fec_Registro, Hor_Registro)
SELECT prg_id_de_local('LC000', ROW_NUMBER() OVER (ORDER BY e.Id_Evaluacion, c.Id_Criterio)), e.Id_Evaluacion,
       c.Id_Criterio,
       CASE WHEN c.Evalua = 0 THEN '' WHEN c.Id_Criterio IN ('00003', '00005', '00008') THEN c.Valor_NoCumple
            ELSE c.Valor_Cumple END,
       IF(c.Evalua = 0, '68 °C EN LA BANDEJA DE ARROZ CON POLLO', ''), 'US000', e.Fec_Evaluacion, e.Hor_Evaluacion + 20
  FROM cld_evaluacion_cab e JOIN cld_fichas_criterios c ON e.Id_Local = 'LC001' OR c.Id_Criterio <= '00005';

CALL cld_cerrar_evaluacion('LC0000000000001');

UPDATE prg_tablas SET Valor_Indice = 20 WHERE Grupo = 'CLD';
