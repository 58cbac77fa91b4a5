-- The one way in which stock changes. Inside its transaction, and before it takes any counter, a procedure calls
-- log_preparar_partidas, fills log_partidas and calls log_mover_stock.

-- The lines of a warehouse note, numbered from 1, with the columns of log_movalmacen_det. Cantd_Calculo is in
-- the item's consumption unit and is what moves; a negative one takes back an earlier line.
CREATE PROCEDURE log_preparar_partidas()
BEGIN
    DROP TEMPORARY TABLE IF EXISTS log_partidas;
    CREATE TEMPORARY TABLE log_partidas (
        Numero             INT PRIMARY KEY,
        Id_Item            VARCHAR(5) NOT NULL,
        Id_UM_Presenta     VARCHAR(15) NOT NULL,
        Cantd_Presenta     DECIMAL(18,6) NOT NULL,
        Cantd_Calculo      DECIMAL(18,6) NOT NULL,
        PU_Compra_Presenta DECIMAL(18,6) NOT NULL DEFAULT 0,
        PU_Compra_Calculo  DECIMAL(18,6) NOT NULL DEFAULT 0,
        PU_Venta_Presenta  DECIMAL(18,6) NOT NULL DEFAULT 0,
        PU_Venta_Calculo   DECIMAL(18,6) NOT NULL DEFAULT 0,
        Id_DetOCompra      VARCHAR(15) NOT NULL DEFAULT '',
        Id_RegDeVta        VARCHAR(15) NOT NULL DEFAULT '',
        Id_DocPago         VARCHAR(15) NOT NULL DEFAULT '',
        Ser_Guia           VARCHAR(240) NOT NULL DEFAULT '',
        Num_Guia           VARCHAR(240) NOT NULL DEFAULT '',
        Id_Registro        VARCHAR(15) NOT NULL DEFAULT ''
    ) ENGINE = MEMORY;
END;

-- Adds (pSigno 1) or takes (-1) log_partidas, locking the stock rows in order of item.
CREATE PROCEDURE log_actualizar_stocks(pIdLocal VARCHAR(5), pIdAlmacen VARCHAR(15), pSigno INT)
BEGIN
    DECLARE vIdItem VARCHAR(5);
    DECLARE vDescripcion VARCHAR(240);
    DECLARE vCambio, vStock DECIMAL(18,6);
    DECLARE vNuevos INT DEFAULT 0;
    DECLARE vPrimero BIGINT;
    DECLARE cItems CURSOR FOR
        SELECT p.Id_Item, MIN(i.Desc_Larga), pSigno * SUM(p.Cantd_Calculo)
          FROM log_partidas p JOIN log_items i ON i.Id_Item = p.Id_Item
         WHERE i.Control_Stock = 1 GROUP BY p.Id_Item ORDER BY p.Id_Item;

    DROP TEMPORARY TABLE IF EXISTS log_stocks_nuevos;
    CREATE TEMPORARY TABLE log_stocks_nuevos (Numero INT, Id_Item VARCHAR(5), Cantidad DECIMAL(18,6)) ENGINE = MEMORY;

    OPEN cItems;
    BEGIN
        DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cItems;
        LOOP
            FETCH cItems INTO vIdItem, vDescripcion, vCambio;
            SELECT SUM(Cantidad) INTO vStock FROM log_stocks
             WHERE Id_Local = pIdLocal AND Id_Almacen = pIdAlmacen AND Id_Item = vIdItem FOR UPDATE;
            CALL prg_exigir(IFNULL(vStock, 0) + vCambio >= 0, CONCAT('No hay stock suficiente de ', vDescripcion));
            IF vStock IS NULL THEN
                INSERT INTO log_stocks_nuevos VALUES (vNuevos, vIdItem, vCambio);
                SET vNuevos = vNuevos + 1;
            ELSE
                UPDATE log_stocks SET Cantidad = Cantidad + vCambio
                 WHERE Id_Local = pIdLocal AND Id_Almacen = pIdAlmacen AND Id_Item = vIdItem;
            END IF;
        END LOOP;
    END;

    -- First entries come last because they need a counter. Another station may have made the row meanwhile.
    IF vNuevos > 0 THEN
        CALL prg_reservar_indices('LOG12', vNuevos, vPrimero);
        INSERT INTO log_stocks (Id_Registro, Id_Item, Cui, Id_Local, Id_Almacen, Id_UndMedida, Cantidad)
        SELECT prg_id_de_local(pIdLocal, vPrimero + n.Numero), n.Id_Item, i.Cui, pIdLocal, pIdAlmacen,
               i.Id_UM_Consumo, n.Cantidad
          FROM log_stocks_nuevos n JOIN log_items i ON i.Id_Item = n.Id_Item
            ON DUPLICATE KEY UPDATE log_stocks.Cantidad = log_stocks.Cantidad + n.Cantidad;
    END IF;
END;

-- Moves log_partidas into (pTipo 'I') or out of ('S') a warehouse, or refuses when stock would fall below zero.
-- The lines are added to the note pIdNota, or to a new one when that is empty, and their ids are left in
-- log_partidas.Id_Registro.
CREATE PROCEDURE log_mover_stock(pIdLocal VARCHAR(5), pIdAlmacen VARCHAR(15), pIdMovimiento VARCHAR(15),
                                 pTipo CHAR(1), pFecha DATE, pIdUser VARCHAR(5), INOUT pIdNota VARCHAR(15))
BEGIN
    DECLARE vLineas, vSinItem INT;
    DECLARE vPrimero, vCorrelativo BIGINT;
    DECLARE vTipo VARCHAR(1);

    CALL prg_exigir(EXISTS (SELECT 1 FROM log_almacenes WHERE Id_Almacen = pIdAlmacen), 'El almacén no existe');
    -- Held until the end, so that the type's direction cannot change under a note that is being written.
    SELECT MIN(Tipo_Movimiento) INTO vTipo FROM log_movimientos WHERE Id_Movimiento = pIdMovimiento
      LOCK IN SHARE MODE;
    CALL prg_exigir(vTipo = pTipo, 'El movimiento de almacén no corresponde a esta operación');
    SELECT MAX(p.Numero), SUM(i.Id_Item IS NULL) INTO vLineas, vSinItem
      FROM log_partidas p LEFT JOIN log_items i ON i.Id_Item = p.Id_Item;
    CALL prg_exigir(vLineas > 0, 'El movimiento de almacén no tiene detalle');
    CALL prg_exigir(vSinItem = 0, 'Un item del movimiento no está registrado');

    CALL log_actualizar_stocks(pIdLocal, pIdAlmacen, IF(pTipo = 'I', 1, -1));

    IF IFNULL(pIdNota, '') = '' THEN
        CALL prg_nuevo_id_de_local(pIdLocal, 'LOG13', pIdNota);
        SELECT IFNULL(MAX(Correlativo), 0) + 1 INTO vCorrelativo FROM log_movalmacen_cab WHERE Id_Local = pIdLocal;
        INSERT INTO log_movalmacen_cab (Id_Registro, Id_Local, Correlativo, Id_Almacen, Id_Movimiento, Fecha, Hora, Id_User)
        VALUES (pIdNota, pIdLocal, LPAD(vCorrelativo, 10, '0'), pIdAlmacen, pIdMovimiento, pFecha, prg_hora_actual(),
                pIdUser);
    END IF;

    CALL prg_reservar_indices('LOG14', vLineas, vPrimero);
    UPDATE log_partidas SET Id_Registro = prg_id_de_local(pIdLocal, vPrimero + Numero - 1);
    INSERT INTO log_movalmacen_det
        (Id_Registro, Id_Cabecera, Id_Item, Id_UM_Presenta, Cantd_Presenta, Id_UM_Calculo, Cantd_Calculo,
         PU_Compra_Presenta, PU_Compra_Calculo, PU_Venta_Presenta, PU_Venta_Calculo, Id_DetOCompra, Id_RegDeVta,
         Id_DocPago, Ser_Guia, Num_Guia)
    SELECT p.Id_Registro, pIdNota, p.Id_Item, p.Id_UM_Presenta, p.Cantd_Presenta, i.Id_UM_Consumo, p.Cantd_Calculo,
           p.PU_Compra_Presenta, p.PU_Compra_Calculo, p.PU_Venta_Presenta, p.PU_Venta_Calculo, p.Id_DetOCompra,
           p.Id_RegDeVta, p.Id_DocPago, p.Ser_Guia, p.Num_Guia
      FROM log_partidas p JOIN log_items i ON i.Id_Item = p.Id_Item;
END;
