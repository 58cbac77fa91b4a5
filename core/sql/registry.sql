CREATE TABLE IF NOT EXISTS prg_tablas (
    Id_Tabla        VARCHAR(5) NOT NULL,
    Grupo           VARCHAR(5) NOT NULL DEFAULT '',
    NomTabla        VARCHAR(64) NOT NULL DEFAULT '',
    Ancho_Indice    DECIMAL(9,0) NOT NULL DEFAULT 0,
    Pre_Indice      VARCHAR(5) NOT NULL DEFAULT '',
    Valor_Indice    DECIMAL(15,0) NOT NULL DEFAULT 0,
    Descripcion     VARCHAR(240) NOT NULL DEFAULT '',
    Genera_Indice   DECIMAL(1,0) NOT NULL DEFAULT 0,
    Visible_Usuario DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Tabla)
);

CREATE TABLE IF NOT EXISTS prg_parametros (
    Id_Parametro    VARCHAR(5) NOT NULL,
    Grupo           VARCHAR(5) NOT NULL DEFAULT '',
    Descripcion     VARCHAR(240) NOT NULL DEFAULT '',
    Tipo_Dato       VARCHAR(1) NOT NULL DEFAULT '',
    Valor_Parametro VARCHAR(240) NOT NULL DEFAULT '',
    Acc_Usuario     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Parametro)
);

CREATE TABLE IF NOT EXISTS prg_modgrupos (
    Id_Grupo    VARCHAR(15) NOT NULL,
    Descripcion VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Grupo)
);

-- Takes pCantidad consecutive values of a counter and gives the first; NULL when the table id hands out none.
-- The counter stays locked until the caller's transaction ends, so this is the last lock to take.
CREATE PROCEDURE prg_reservar_indices(pIdTabla VARCHAR(240), pCantidad INT, OUT pPrimero BIGINT)
BEGIN
    SET pPrimero = NULL;
    UPDATE prg_tablas SET Valor_Indice = LAST_INSERT_ID(Valor_Indice + pCantidad)
     WHERE Id_Tabla = pIdTabla AND Genera_Indice = 1;
    IF ROW_COUNT() > 0 THEN
        SET pPrimero = LAST_INSERT_ID() - pCantidad + 1;
        CALL prg_exigir(
            (SELECT Valor_Indice < POW(10, Ancho_Indice - LENGTH(Pre_Indice)) FROM prg_tablas
              WHERE Id_Tabla = pIdTabla),
            CONCAT('Se agotó la numeración de la tabla ', pIdTabla));
    END IF;
END;

CREATE PROCEDURE prg_siguiente_indice(pIdTabla VARCHAR(240), OUT pIndice VARCHAR(15))
BEGIN
    DECLARE vValor BIGINT;
    CALL prg_reservar_indices(pIdTabla, 1, vValor);
    SET pIndice = (SELECT CONCAT(Pre_Indice, LPAD(vValor, Ancho_Indice - LENGTH(Pre_Indice), '0'))
                     FROM prg_tablas WHERE Id_Tabla = pIdTabla);
END;

CREATE PROCEDURE prg_generar_indice(pIdTabla VARCHAR(240))
BEGIN
    DECLARE vIndice VARCHAR(15);
    CALL prg_siguiente_indice(pIdTabla, vIndice);
    SELECT vIndice AS Indice FROM DUAL WHERE vIndice IS NOT NULL;
END;

-- The id of a record made at a site, from a value of prg_reservar_indices.
CREATE FUNCTION prg_id_de_local(pIdLocal VARCHAR(5), pValor BIGINT) RETURNS VARCHAR(15) DETERMINISTIC NO SQL
BEGIN
    RETURN CONCAT(pIdLocal, LPAD(pValor, 10, '0'));
END;

CREATE PROCEDURE prg_nuevo_id_de_local(pIdLocal VARCHAR(5), pIdTabla VARCHAR(5), OUT pId VARCHAR(15))
BEGIN
    DECLARE vValor BIGINT;
    CALL prg_reservar_indices(pIdTabla, 1, vValor);
    SET pId = prg_id_de_local(pIdLocal, vValor);
END;

CREATE FUNCTION prg_parametro(pIdParametro VARCHAR(5)) RETURNS VARCHAR(240) READS SQL DATA
BEGIN
    RETURN (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = pIdParametro);
END;

INSERT IGNORE INTO prg_modgrupos (Id_Grupo, Descripcion) VALUES
    ('CJA', 'CAJA Y PUNTO DE VENTA'),
    ('CLD', 'CALIDAD'),
    ('COM', 'COMERCIAL'),
    ('CTB', 'CONTABILIDAD'),
    ('GEN', 'GENERALES'),
    ('LOG', 'LOGÍSTICA'),
    ('NUT', 'NUTRICIÓN'),
    ('OPE', 'OPERACIONES'),
    ('PRD', 'PRODUCCIÓN'),
    ('PRG', 'PROGRAMA'),
    ('RHS', 'RECURSOS HUMANOS'),
    ('SEG', 'SEGURIDAD'),
    ('SNT', 'SUNAT');

-- Ancho_Indice includes the prefix. Each counter starts past the ids that the installed rows may take.
INSERT IGNORE INTO prg_tablas
    (Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion, Genera_Indice, Visible_Usuario)
VALUES
    ('CJA01', 'CJA', 'cja_caja_cabecera', 10, '', 0, 'Cajas', 1, 1),
    ('CJA02', 'CJA', 'cja_registro_anula_venta', 10, '', 0, 'Anulaciones de Venta', 1, 1),
    ('CLD01', 'CLD', 'cld_fichas_cabecera', 5, '', 0, 'Fichas de Evaluación', 1, 1),
    ('CLD02', 'CLD', 'cld_fichas_secciones', 5, '', 0, 'Secciones de Ficha', 1, 1),
    ('CLD03', 'CLD', 'cld_fichas_criterios', 5, '', 0, 'Criterios de Evaluación', 1, 1),
    ('CLD04', 'CLD', 'cld_evaluacion_cab', 10, '', 0, 'Evaluaciones', 1, 1),
    ('CLD05', 'CLD', 'cld_evaluacion_det', 10, '', 0, 'Respuestas de Evaluación', 1, 1),
    ('COM01', 'COM', 'com_precventa', 10, '', 0, 'Precios de Venta', 1, 1),
    ('COM02', 'COM', 'com_clientes', 5, '', 0, 'Clientes', 1, 1),
    ('COM03', 'COM', 'com_comensales_cllientes', 10, '', 0, 'Comensales', 1, 1),
    ('COM04', 'COM', 'com_datos_adicional_clientes', 10, '', 0, 'Datos Adicionales de Cliente', 1, 1),
    ('COM05', 'COM', 'com_datos_adicional_comensal', 10, '', 0, 'Datos Adicionales de Comensal', 1, 1),
    ('COM06', 'COM', 'com_hist_alta_baja_comensal', 10, '', 0, 'Altas y Bajas de Comensal', 1, 1),
    ('COM07', 'COM', 'com_comensal_set_serv', 10, '', 0, 'Servicios de Comensal', 1, 1),
    ('COM08', 'COM', 'com_venta_cab', 10, '', 0, 'Ventas', 1, 1),
    ('COM09', 'COM', 'com_venta_det', 10, '', 0, 'Detalle de Ventas', 1, 1),
    ('COM10', 'COM', 'com_venta_cobros', 10, '', 0, 'Cobros', 1, 1),
    ('CTB01', 'CTB', 'ctb_condiciones_pago', 3, '', 10, 'Condiciones de Pago', 1, 1),
    ('CTB03', 'CTB', 'ctb_doctributario', 3, '', 10, 'Documentos Tributarios', 1, 1),
    ('CTB05', 'CTB', 'ctb_series', 5, '', 0, 'Series de Documentos', 1, 1),
    ('CTB06', 'CTB', 'ctb_mpagcob', 3, '', 10, 'Medios de Pago y Cobro', 1, 1),
    ('CTB07', 'CTB', 'ctb_docemitidos_cab', 10, '', 0, 'Comprobantes Emitidos', 1, 1),
    ('CTB08', 'CTB', 'ctb_docemitidos_det', 10, '', 0, 'Detalle de Comprobantes Emitidos', 1, 1),
    ('CTB09', 'CTB', 'ctb_resumendiario_cab', 10, '', 0, 'Resúmenes Diarios', 1, 1),
    ('CTB10', 'CTB', 'ctb_resumendiario_det', 10, '', 0, 'Detalle de Resúmenes Diarios', 1, 1),
    ('CTB11', 'CTB', 'ctb_docxpagar', 10, '', 0, 'Documentos por Pagar', 1, 1),
    ('GEN00', 'GEN', 'gen_tcomunes', 10, '', 100, 'Tablas Comunes', 1, 1),
    ('GEN01', 'GEN', 'gen_locales', 5, 'LC', 0, 'Locales', 1, 1),
    ('GEN02', 'GEN', 'gen_docidentidad', 3, '', 10, 'Documentos de Identidad', 1, 1),
    ('GEN03', 'GEN', 'gen_archivos', 10, '', 0, 'Archivos', 1, 1),
    ('GEN05', 'GEN', 'gen_archivos_tipo', 3, '', 0, 'Tipos de Archivo', 0, 1),
    ('LOG01', 'LOG', 'log_undmedida', 3, '', 20, 'Unidades de Medida', 1, 1),
    ('LOG02', 'LOG', 'gen_tcomunes', 3, '', 20, 'Grupos de Items', 1, 1),
    ('LOG03', 'LOG', 'log_items', 5, '', 0, 'Items', 1, 1),
    ('LOG04', 'LOG', 'log_proveedores', 5, '', 0, 'Proveedores', 1, 1),
    ('LOG06', 'LOG', 'log_almacenes', 3, '', 10, 'Almacenes', 1, 1),
    ('LOG07', 'LOG', 'log_movimientos', 3, '', 10, 'Movimientos de Almacén', 1, 1),
    ('LOG08', 'LOG', 'log_requerimiento_cab', 10, '', 0, 'Requerimientos de Compra', 1, 1),
    ('LOG09', 'LOG', 'log_requerimiento_det', 10, '', 0, 'Detalle de Requerimientos', 1, 1),
    ('LOG10', 'LOG', 'log_orden_cabecera', 10, '', 0, 'Órdenes de Compra', 1, 1),
    ('LOG11', 'LOG', 'log_orden_detalle', 10, '', 0, 'Detalle de Órdenes', 1, 1),
    ('LOG12', 'LOG', 'log_stocks', 10, '', 0, 'Stocks', 1, 1),
    ('LOG13', 'LOG', 'log_movalmacen_cab', 10, '', 0, 'Notas de Almacén', 1, 1),
    ('LOG14', 'LOG', 'log_movalmacen_det', 10, '', 0, 'Detalle de Notas de Almacén', 1, 1),
    ('OPE01', 'OPE', 'ope_fondos', 10, '', 0, 'Fondos de Operaciones', 1, 1),
    ('OPE02', 'OPE', 'ope_conceptos_fondo_operacion', 10, '', 20, 'Conceptos de Fondo de Operaciones', 1, 1),
    ('OPE03', 'OPE', 'ope_mov_fondo_operacion', 10, '', 0, 'Movimientos de Fondo', 1, 1),
    ('OPE04', 'OPE', 'ope_liquida_cab', 10, '', 0, 'Liquidaciones', 1, 1),
    ('OPE05', 'OPE', 'ope_liquida_det', 10, '', 0, 'Detalle de Liquidaciones', 1, 1),
    ('PRD01', 'PRD', 'gen_tcomunes', 3, '', 20, 'Grupos de Recetas', 1, 1),
    ('PRD02', 'PRD', 'prd_recetas_cab', 5, '', 0, 'Recetas', 1, 1),
    ('PRD03', 'PRD', 'prd_recetas_det', 10, '', 0, 'Ingredientes de Receta', 1, 1),
    ('PRD04', 'PRD', 'gen_tcomunes', 3, '', 20, 'Servicios de Alimentación', 1, 1),
    ('PRD05', 'PRD', 'prd_programacion_menu', 10, '', 0, 'Programación de Menú', 1, 1),
    ('PRD06', 'PRD', 'prd_despacho_produccion', 10, '', 0, 'Despachos a Producción', 1, 1),
    ('PRG01', 'PRG', 'prg_botcaja_x_local', 10, '', 0, 'Botones del Punto de Venta', 1, 1),
    ('RHS01', 'RHS', 'rhs_areas', 3, '', 1, 'Áreas', 1, 1),
    ('RHS02', 'RHS', 'rhs_cargos', 3, '', 3, 'Cargos', 1, 1),
    ('RHS03', 'RHS', 'rhs_personal', 5, '', 1, 'Personal', 1, 1),
    ('RHS04', 'RHS', 'rhs_contratos', 10, '', 1, 'Contratos', 1, 1),
    ('RHS05', 'RHS', 'rhs_baja_personal', 3, '', 0, 'Motivos de Baja', 0, 1),
    ('RHS06', 'RHS', 'gen_tcomunes', 3, '', 20, 'Documentos del Personal', 1, 1),
    ('RHS07', 'RHS', 'rhs_doc_adjuntos', 10, '', 0, 'Documentos Adjuntos', 1, 1),
    ('SEG00', 'SEG', 'seg_bitacora', 10, '', 0, 'Bitácora', 1, 1),
    ('SEG01', 'SEG', 'seg_perfiles', 3, '', 1, 'Perfiles', 1, 1),
    ('SEG02', 'SEG', 'seg_usuarios', 5, 'US', 0, 'Usuarios', 1, 1),
    ('SEG03', 'SEG', 'seg_sesiones', 10, '', 0, 'Sesiones', 1, 1),
    ('SNT00', 'SNT', 'snt_parametricas', 5, '', 20000, 'Tablas Sunat', 1, 1),
    ('SNT02', 'SNT', 'snt_parametricas', 3, '', 50, 'Nacionalidades', 1, 1),
    ('SNT05', 'SNT', 'snt_parametricas', 3, '', 50, 'Tipos de Trabajador', 1, 1),
    ('SNT09', 'SNT', 'snt_parametricas', 3, '', 50, 'Tipos de Contrato', 1, 1),
    ('SNT12', 'SNT', 'snt_parametricas', 3, '', 50, 'Categorías Ocupacionales', 1, 1),
    ('SNT13', 'SNT', 'snt_parametricas', 3, '', 50, 'Regímenes de Salud', 1, 1),
    ('SNT14', 'SNT', 'snt_parametricas', 3, '', 50, 'Regímenes Laborales', 1, 1),
    ('SNT15', 'SNT', 'snt_parametricas', 3, '', 50, 'Entidades Financieras', 1, 1),
    ('SNT16', 'SNT', 'snt_parametricas', 3, '', 50, 'Motivos de Nota de Crédito', 1, 1),
    ('SNT17', 'SNT', 'snt_parametricas', 3, '', 50, 'Tipos de Operación', 1, 1),
    ('SNT18', 'SNT', 'snt_parametricas', 3, '', 50, 'Tipos de Afectación del IGV', 1, 1);

INSERT IGNORE INTO prg_parametros (Id_Parametro, Grupo, Descripcion, Tipo_Dato, Valor_Parametro) VALUES
    ('PRG01', 'PRG', 'Nombre del sistema', 'C', 'Morvel 5.0'),
    ('PRG02', 'PRG', 'Versión que deben ejecutar las estaciones', 'C', '2026.07.18'),
    ('PRG04', 'PRG', 'Página web', 'C', ''),
    ('PRG05', 'PRG', 'Correo de contacto', 'C', ''),
    ('PRG06', 'PRG', 'Teléfono de contacto', 'C', ''),
    ('PRG07', 'PRG', 'RUC de la empresa', 'C', @ruc),
    ('PRG08', 'PRG', 'Razón social de la empresa', 'C', @razon_social),
    ('PRG09', 'PRG', 'Dirección de la empresa', 'C', @direccion),
    ('PRG10', 'PRG', 'Ubigeo de la empresa', 'C', @ubigeo),
    ('PRG11', 'PRG', 'Moneda de los comprobantes electrónicos', 'C', 'PEN'),
    ('PRG14', 'PRG', 'Urbanización de la empresa', 'C', '-'),
    ('PRG15', 'PRG', 'Programa generador de códigos QR', 'C', 'morvel-qr'),
    ('PRG20', 'PRG', 'Programa de firma y envío de comprobantes', 'C', ''),
    ('CTB01', 'CTB', 'Porcentaje del IGV', 'N', '18.00'),
    ('CTB02', 'CTB', 'Condición de pago al contado', 'C', '001'),
    ('CTB03', 'CTB', 'Tipo de operación por defecto', 'C', '17001'),
    ('CTB04', 'CTB', 'Tipo de afectación del IGV por defecto', 'C', '18001'),
    ('CTB05', 'CTB', 'Motivo de nota de crédito por defecto', 'C', '16001'),
    ('CTB06', 'CTB', 'Código de anulación en el resumen diario', 'C', '3'),
    ('CJA01', 'CJA', 'Número de tickets por defecto', 'N', '1'),
    ('CJA02', 'CJA', 'Medio de pago en efectivo', 'C', '001'),
    ('CJA03', 'CJA', 'Medio de pago del subsidio', 'C', '002'),
    ('GEN01', 'GEN', 'Documento de identidad de personas jurídicas', 'C', '002'),
    ('GEN02', 'GEN', 'Documento de identidad de personas naturales', 'C', '001'),
    ('LOG01', 'LOG', 'Movimiento de ingreso por compra', 'C', '001'),
    ('LOG02', 'LOG', 'Movimiento de salida a producción', 'C', '002'),
    ('LOG03', 'LOG', 'Movimiento de salida por punto de venta', 'C', '003'),
    ('LOG04', 'LOG', 'Almacén del punto de venta', 'C', '001'),
    ('OPE02', 'OPE', 'Concepto de egreso por apertura de caja', 'C', 'LC0000000000001'),
    ('OPE03', 'OPE', 'Concepto de ingreso por cierre de caja', 'C', 'LC0000000000002'),
    ('RHS01', 'RHS', 'Motivo de baja por fin de contrato', 'C', '001'),
    ('RHS02', 'RHS', 'Tipo de archivo de los documentos adjuntos', 'C', '004'),
    ('CLD01', 'CLD', 'Cargo del responsable de local', 'C', '002'),
    ('CLD02', 'CLD', 'Cargo del auditor de calidad', 'C', '003'),
    ('NUT01', 'NUT', 'Calorías', 'C', '400|650|700|1000'),
    ('NUT02', 'NUT', 'Proteínas', 'C', '17|35|45|50'),
    ('NUT03', 'NUT', 'Grasas', 'C', '10|20|26|50'),
    ('NUT04', 'NUT', 'Carbohidratos', 'C', '45|75|90|100'),
    ('NUT05', 'NUT', 'Sodio', 'C', '400|650|750|1000'),
    ('NUT06', 'NUT', 'Azúcar', 'C', '8|12|16|50'),
    ('NUT07', 'NUT', 'Fibra', 'C', '4|9|12|50');
