CREATE TABLE IF NOT EXISTS com_venta_cab (
    Id_Venta    VARCHAR(15) NOT NULL,
    Id_Local    VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo VARCHAR(10) NOT NULL DEFAULT '',
    Id_Caja     VARCHAR(15) NOT NULL DEFAULT '',
    Fecha       DATE NOT NULL DEFAULT '1900-01-01',
    Id_Dia      VARCHAR(8) NOT NULL DEFAULT '',
    Hora        DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_Comensal VARCHAR(15) NOT NULL DEFAULT '',
    Id_DocIdent VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc      VARCHAR(99) NOT NULL DEFAULT '',
    RazSoc      VARCHAR(240) NOT NULL DEFAULT '',
    SubTotal    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Impuesto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Venta),
    UNIQUE KEY (Id_Local, Correlativo),
    KEY (Id_Caja)
);

CREATE TABLE IF NOT EXISTS com_venta_det (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Local       VARCHAR(5) NOT NULL DEFAULT '',
    Id_Venta       VARCHAR(15) NOT NULL DEFAULT '',
    Id_Caja        VARCHAR(15) NOT NULL DEFAULT '',
    Id_Comensal    VARCHAR(15) NOT NULL DEFAULT '',
    Id_DocIdent    VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc         VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial      VARCHAR(240) NOT NULL DEFAULT '',
    Id_Item        VARCHAR(5) NOT NULL DEFAULT '',
    SDieta         DECIMAL(1,0) NOT NULL DEFAULT 0,
    Cantidad       DECIMAL(6,0) NOT NULL DEFAULT 0,
    PrecUnit       DECIMAL(14,2) NOT NULL DEFAULT 0,
    SubTotal       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Impuesto       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total          DECIMAL(14,2) NOT NULL DEFAULT 0,
    Subsidio       DECIMAL(1,0) NOT NULL DEFAULT 0,
    Fecha          DATE NOT NULL DEFAULT '1900-01-01',
    IdDia          VARCHAR(8) NOT NULL DEFAULT '',
    Id_Comprobante VARCHAR(15) NOT NULL DEFAULT '',
    Id_MPago       VARCHAR(15) NOT NULL DEFAULT '',
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Venta),
    KEY (Id_Caja),
    KEY (Id_Comensal, Fecha),
    KEY (Id_Local, Fecha),
    FOREIGN KEY (Id_Venta) REFERENCES com_venta_cab (Id_Venta)
);

CREATE TABLE IF NOT EXISTS com_serv_detventa (
    Id_RegDetVenta  VARCHAR(15) NOT NULL,
    Id_Programacion VARCHAR(15) NOT NULL,
    KEY (Id_RegDetVenta, Id_Programacion),
    KEY (Id_Programacion)
);

-- The steps of cja_registrar_venta share the temporary table cja_lineas, which this one makes from doc_lineas.
CREATE PROCEDURE cja_venta_leer_lineas(pIdLocal VARCHAR(5))
BEGIN
    DECLARE vIgv DECIMAL(7,4) DEFAULT prg_parametro('CTB01');
    DECLARE vLineas, vSinVenta, vSinImporte INT;

    DROP TEMPORARY TABLE IF EXISTS cja_lineas;
    CREATE TEMPORARY TABLE cja_lineas (
        Numero INT PRIMARY KEY, Id_Item VARCHAR(5), Cantidad DECIMAL(20,8), PrecUnit DECIMAL(20,8), SDieta INT,
        Vendible BOOLEAN, Comida BOOLEAN, Subsidio BOOLEAN DEFAULT 0, Total DECIMAL(14,2), SubTotal DECIMAL(14,2)
    ) ENGINE = MEMORY;
    INSERT INTO cja_lineas (Numero, Id_Item, Cantidad, PrecUnit, SDieta, Vendible, Comida)
    SELECT ROW_NUMBER() OVER (ORDER BY d.Numero), i.Id_Item, doc_campo(d.Registro, 3), doc_campo(d.Registro, 4),
           doc_campo(d.Registro, 5), i.Estado = 1 AND i.Comercial = 1 AND p.Id_Item IS NOT NULL, i.SrvAlim
      FROM doc_lineas d
      LEFT JOIN log_items i ON i.Id_Item = doc_campo(d.Registro, 2)
      LEFT JOIN com_precventa p ON p.Id_Local = pIdLocal AND p.Id_Item = i.Id_Item
     WHERE d.Tipo = 'DV';

    SELECT COUNT(*), SUM(Vendible IS NOT TRUE),
           SUM(Cantidad <= 0 OR Cantidad <> ROUND(Cantidad) OR PrecUnit <= 0 OR PrecUnit <> ROUND(PrecUnit, 2))
      INTO vLineas, vSinVenta, vSinImporte FROM cja_lineas;
    CALL prg_exigir(vLineas > 0, 'La venta no tiene detalle');
    CALL prg_exigir(vSinVenta = 0, 'Un item no está registrado o no está a la venta en este local');
    CALL prg_exigir(vSinImporte = 0, 'La cantidad debe ser un entero mayor que cero, y el precio mayor que cero');

    UPDATE cja_lineas SET Total = Cantidad * PrecUnit, SubTotal = ROUND(Cantidad * PrecUnit / (1 + vIgv / 100), 2);
END;

-- Checks the diner's right to the meals and marks the subsidised ones. The diner stays locked, so that two
-- registers cannot both serve the last meal.
CREATE PROCEDURE cja_venta_validar_comensal(pIdComensal VARCHAR(15), pFecha DATE)
BEGIN
    DECLARE vExiste, vActivo, vIdItem, vIdServicio, vIdSet VARCHAR(15);
    DECLARE vCantidad, vDisponible, vPorcentaje DECIMAL(20,2);
    DECLARE cComidas CURSOR FOR
        SELECT l.Id_Item, v.Id_Servicio, SUM(l.Cantidad)
          FROM cja_lineas l LEFT JOIN log_item_servicio v ON v.Id_Item = l.Id_Item
         WHERE l.Comida GROUP BY l.Id_Item, v.Id_Servicio;
    DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cComidas;

    IF pIdComensal = 'XXXXXXXXXXXXXXX' THEN
        CALL prg_exigir(NOT EXISTS (SELECT 1 FROM cja_lineas WHERE Comida),
                        'Este item es solo para comensales registrados');
    ELSE
        SELECT COUNT(*) INTO vExiste FROM com_comensales_cllientes WHERE Id_Registro = pIdComensal FOR UPDATE;
        CALL prg_exigir(vExiste = 1, 'El comensal no está registrado');
        SELECT com_comensal_activo(pIdComensal) INTO vActivo;
        CALL prg_exigir(vActivo = 1, 'El comensal no se encuentra activo');

        OPEN cComidas;
        LOOP
            FETCH cComidas INTO vIdItem, vIdServicio, vCantidad;
            SELECT com_set_del_dia(pIdComensal, vIdServicio, pFecha),
                   cja_consumo_disponible(pIdComensal, vIdServicio, vIdItem, pFecha) INTO vIdSet, vDisponible;
            CALL prg_exigir(vIdSet IS NOT NULL, 'El comensal no tiene habilitado este servicio');
            CALL prg_exigir(vCantidad <= vDisponible, 'El comensal ya consumio el maximo permitido');
            SELECT Porc_subv INTO vPorcentaje FROM com_comensal_set_serv WHERE Id_Registro = vIdSet;
            UPDATE cja_lineas SET Subsidio = vPorcentaje > 0 WHERE Id_Item = vIdItem;
        END LOOP;
    END IF;
END;

-- Ties each dish of doc_lineas to its meal's line, in the temporary table cja_platos, and counts its portion.
CREATE PROCEDURE cja_venta_servir_platos(pIdLocal VARCHAR(5), pIdDia VARCHAR(8))
BEGIN
    DECLARE vSinLinea, vSinHabilitar INT;

    DROP TEMPORARY TABLE IF EXISTS cja_platos;
    CREATE TEMPORARY TABLE cja_platos (Id_Programacion VARCHAR(15), Linea INT) ENGINE = MEMORY;
    INSERT INTO cja_platos
    SELECT doc_campo(d.Registro, 2),
           (SELECT MIN(l.Numero) FROM cja_lineas l WHERE l.Comida AND l.Id_Item = doc_campo(d.Registro, 3))
      FROM doc_lineas d WHERE d.Tipo = 'DS';

    -- A dish is served with the meal of its own service, on the day it was enabled for.
    SELECT SUM(p.Linea IS NULL), SUM(d.Id_Registro IS NULL) INTO vSinLinea, vSinHabilitar
      FROM cja_platos p
      LEFT JOIN cja_lineas l ON l.Numero = p.Linea
      LEFT JOIN log_item_servicio v ON v.Id_Item = l.Id_Item
      LEFT JOIN prd_programacion_menu m ON m.Id_Programacion = p.Id_Programacion AND m.Id_Servicio = v.Id_Servicio
      LEFT JOIN prd_despacho_produccion d
             ON d.Id_Programacion = m.Id_Programacion AND d.Id_Local = pIdLocal AND d.Id_Dia = pIdDia
            AND d.Habilitado = 1;
    CALL prg_exigir(vSinLinea = 0, 'Un plato no pertenece a ningún servicio de la venta');
    CALL prg_exigir(vSinHabilitar = 0, 'Un plato no está habilitado hoy en este local para su servicio');
    CALL cja_contar_porciones(1);
END;

-- Counts the dishes of cja_platos as served (pSigno 1) or given back (-1), locking them in order of id. Only
-- the portions that were produced are served: two registers cannot both sell the last one.
CREATE PROCEDURE cja_contar_porciones(pSigno INT)
BEGIN
    DECLARE vIdProgramacion VARCHAR(15);
    DECLARE vPorciones, vQuedan INT;
    DECLARE cPlatos CURSOR FOR
        SELECT Id_Programacion, COUNT(*) FROM cja_platos GROUP BY Id_Programacion ORDER BY Id_Programacion;
    DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cPlatos;

    OPEN cPlatos;
    LOOP
        FETCH cPlatos INTO vIdProgramacion, vPorciones;
        IF pSigno > 0 THEN
            SELECT MIN(Cantd_Obtenida - Cantd_Despachada) INTO vQuedan FROM prd_despacho_produccion
             WHERE Id_Programacion = vIdProgramacion FOR UPDATE;
            CALL prg_exigir(vQuedan >= vPorciones, 'Un plato ya no tiene porciones disponibles');
        END IF;
        UPDATE prd_despacho_produccion SET Cantd_Despachada = Cantd_Despachada + pSigno * vPorciones
         WHERE Id_Programacion = vIdProgramacion;
    END LOOP;
END;

-- Takes the goods of cja_lineas out of stock. A register writes all its exits on one warehouse note.
CREATE PROCEDURE cja_venta_descargar_stock(pIdCaja VARCHAR(15), pFecha DATE)
BEGIN
    DECLARE vIdLocal, vIdUser, vIdNota VARCHAR(15);
    DECLARE vIdAlmacen VARCHAR(240) DEFAULT prg_parametro('LOG04');

    SELECT c.Id_Local, c.Id_User, n.Id_Registro INTO vIdLocal, vIdUser, vIdNota
      FROM cja_caja_cabecera c
      LEFT JOIN log_movalmacen_cab n ON n.Id_Registro = c.Id_MovAlmacen AND n.Id_Almacen = vIdAlmacen
     WHERE c.Id_Caja = pIdCaja;

    CALL log_preparar_partidas();
    INSERT INTO log_partidas
        (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo, PU_Venta_Presenta, PU_Venta_Calculo)
    SELECT l.Numero, l.Id_Item, i.Id_UM_Consumo, l.Cantidad, l.Cantidad, l.PrecUnit, l.PrecUnit
      FROM cja_lineas l JOIN log_items i ON i.Id_Item = l.Id_Item WHERE NOT l.Comida;
    CALL log_mover_stock(vIdLocal, vIdAlmacen, prg_parametro('LOG03'), 'S', pFecha, vIdUser, vIdNota);
    UPDATE cja_caja_cabecera SET Id_MovAlmacen = vIdNota WHERE Id_Caja = pIdCaja;
END;

CREATE PROCEDURE cja_registrar_venta(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vMensaje VARCHAR(4000);
    DECLARE vIdLocal VARCHAR(5);
    DECLARE vIdCaja, vIdComensal, vIdDocIdent, vIdVenta VARCHAR(15);
    DECLARE vNumDoc VARCHAR(99);
    DECLARE vRazSoc VARCHAR(240);
    DECLARE vFecha DATE DEFAULT CURDATE();
    DECLARE vIdDia VARCHAR(8) DEFAULT DATE_FORMAT(vFecha, '%Y%m%d');
    DECLARE vHora INT DEFAULT prg_hora_actual();
    DECLARE vAbierta, vLineas, vConPlatos, vConStock INT;
    DECLARE vSubTotal, vTotal DECIMAL(14,2);
    DECLARE vCorrelativo, vPrimera BIGINT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000', SQLSTATE '22001', SQLSTATE '22003' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS IdVenta;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 'CV|t|t|t|t|t|t', 'DV|t|n|n|[01] DS|t|t', vCabecera);
    SET vIdLocal = doc_campo(vCabecera, 2), vIdCaja = doc_campo(vCabecera, 3), vIdComensal = doc_campo(vCabecera, 4),
        vIdDocIdent = doc_campo(vCabecera, 5), vNumDoc = doc_campo(vCabecera, 6), vRazSoc = doc_campo(vCabecera, 7);

    START TRANSACTION;
    SELECT COUNT(*) INTO vAbierta FROM cja_caja_cabecera
     WHERE Id_Caja = vIdCaja AND Id_Local = vIdLocal AND Estado = 1 FOR UPDATE;
    CALL prg_exigir(vAbierta = 1, 'La caja no está abierta en este local');

    CALL cja_venta_leer_lineas(vIdLocal);
    CALL cja_venta_validar_comensal(vIdComensal, vFecha);
    SELECT COUNT(*), SUM(SubTotal), SUM(Total), MAX(NOT Comida), EXISTS (SELECT 1 FROM doc_lineas WHERE Tipo = 'DS')
      INTO vLineas, vSubTotal, vTotal, vConStock, vConPlatos FROM cja_lineas;
    IF vConPlatos THEN
        CALL cja_venta_servir_platos(vIdLocal, vIdDia);
    END IF;
    IF vConStock THEN
        CALL cja_venta_descargar_stock(vIdCaja, vFecha);
    END IF;

    -- From here to the commit every other register waits for the counter, which also guards the site's number.
    CALL prg_nuevo_id_de_local(vIdLocal, 'COM08', vIdVenta);
    CALL prg_reservar_indices('COM09', vLineas, vPrimera);
    SELECT IFNULL(MAX(Correlativo), 0) + 1 INTO vCorrelativo FROM com_venta_cab WHERE Id_Local = vIdLocal;
    INSERT INTO com_venta_cab (Id_Venta, Id_Local, Correlativo, Id_Caja, Fecha, Id_Dia, Hora, Id_Comensal,
                               Id_DocIdent, NumDoc, RazSoc, SubTotal, Impuesto, Total, Estado)
    VALUES (vIdVenta, vIdLocal, LPAD(vCorrelativo, 10, '0'), vIdCaja, vFecha, vIdDia, vHora, vIdComensal,
            vIdDocIdent, vNumDoc, vRazSoc, vSubTotal, vTotal - vSubTotal, vTotal, 1);
    INSERT INTO com_venta_det (Id_Registro, Id_Local, Id_Venta, Id_Caja, Id_Comensal, Id_DocIdent, NumDoc, RazSocial,
                               Id_Item, SDieta, Cantidad, PrecUnit, SubTotal, Impuesto, Total, Subsidio, Fecha,
                               IdDia, Estado)
    SELECT prg_id_de_local(vIdLocal, vPrimera + Numero - 1), vIdLocal, vIdVenta, vIdCaja, vIdComensal, vIdDocIdent,
           vNumDoc, vRazSoc, Id_Item, SDieta, Cantidad, PrecUnit, SubTotal, Total - SubTotal, Total, Subsidio, vFecha,
           vIdDia, 1
      FROM cja_lineas;
    IF vConPlatos THEN
        INSERT INTO com_serv_detventa (Id_RegDetVenta, Id_Programacion)
        SELECT prg_id_de_local(vIdLocal, vPrimera + Linea - 1), Id_Programacion FROM cja_platos;
    END IF;
    IF vConStock THEN
        UPDATE log_partidas p STRAIGHT_JOIN log_movalmacen_det d ON d.Id_Registro = p.Id_Registro
           SET d.Id_RegDeVta = prg_id_de_local(vIdLocal, vPrimera + p.Numero - 1);
    END IF;
    COMMIT;
    SELECT '1' AS Estado, 'Venta registrada' AS Mensaje, vIdVenta AS IdVenta;
END;

-- Locks a sale and, first, its register. Refuses unless the sale is active and the register open.
CREATE PROCEDURE cja_bloquear_venta(pIdVenta VARCHAR(4000), OUT pIdCaja VARCHAR(15), OUT pIdLocal VARCHAR(5))
BEGIN
    DECLARE vAbierta, vActiva INT;

    SELECT MIN(Id_Caja), MIN(Id_Local) INTO pIdCaja, pIdLocal FROM com_venta_cab WHERE Id_Venta = pIdVenta;
    CALL prg_exigir(pIdCaja IS NOT NULL, 'La venta no está registrada');
    SELECT Estado INTO vAbierta FROM cja_caja_cabecera WHERE Id_Caja = pIdCaja FOR UPDATE;
    SELECT Estado INTO vActiva FROM com_venta_cab WHERE Id_Venta = pIdVenta FOR UPDATE;
    CALL prg_exigir(vActiva = 1, 'La venta está anulada');
    CALL prg_exigir(vAbierta = 1, 'La caja de esta venta ya está cerrada');
END;

CREATE PROCEDURE cja_asignar_comprador(pIdVenta VARCHAR(15), pIdDocIdent VARCHAR(15), pNumDoc VARCHAR(99),
                                       pRazSoc VARCHAR(240))
BEGIN
    DECLARE vActiva, vFacturadas INT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    SELECT MIN(Estado) INTO vActiva FROM com_venta_cab WHERE Id_Venta = pIdVenta FOR UPDATE;
    SELECT COUNT(*) INTO vFacturadas FROM com_venta_det WHERE Id_Venta = pIdVenta AND Id_Comprobante <> '';
    CALL prg_exigir(vActiva = 1, 'La venta está anulada');
    CALL prg_exigir(vFacturadas = 0, 'La venta ya tiene un documento tributario emitido');
    UPDATE com_venta_cab SET Id_DocIdent = pIdDocIdent, NumDoc = pNumDoc, RazSoc = pRazSoc WHERE Id_Venta = pIdVenta;
    COMMIT;
END;
