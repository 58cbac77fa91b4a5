CREATE TABLE IF NOT EXISTS ope_liquida_cab (
    Id_Liquidacion VARCHAR(15) NOT NULL,
    Id_Local       VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo    VARCHAR(10) NOT NULL DEFAULT '',
    Fec_Generacion DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Genera     DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_User_Genera VARCHAR(5) NOT NULL DEFAULT '',
    Id_Cliente     VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Desde      DATE NOT NULL DEFAULT '1900-01-01',
    Fec_Hasta      DATE NOT NULL DEFAULT '1900-01-01',
    Id_Comprobante VARCHAR(15) NOT NULL DEFAULT '',
    Estado         DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Liquidacion),
    KEY (Id_Cliente)
);

CREATE TABLE IF NOT EXISTS ope_liquida_det (
    Id_Registro    VARCHAR(15) NOT NULL,
    Id_Liquidacion VARCHAR(15) NOT NULL DEFAULT '',
    Id_RegDetVenta VARCHAR(15) NOT NULL DEFAULT '',
    Id_Comensal    VARCHAR(15) NOT NULL DEFAULT '',
    Empr_Afecto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empr_Impuesto  DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empr_Total     DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empl_Afecto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empl_Impuesto  DECIMAL(14,2) NOT NULL DEFAULT 0,
    Empl_Total     DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total_Afecto   DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total_Impuetso DECIMAL(14,2) NOT NULL DEFAULT 0,
    Total_LInea    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Facturado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Liquidacion),
    KEY (Id_RegDetVenta),
    FOREIGN KEY (Id_Liquidacion) REFERENCES ope_liquida_cab (Id_Liquidacion)
);

CREATE PROCEDURE ope_listado_servicios()
BEGIN
    SELECT '0' AS Sel, t.Desc_Larga, v.Id_Servicio, v.Id_Item
      FROM log_item_servicio v JOIN gen_tcomunes t ON t.Id_Registro = v.Id_Servicio ORDER BY t.Codigo;
END;

-- The bound of each of a settlement's MEMORY tables, which a calculation and a registration set where they begin and
-- put back where they end. A join reads a table in memory fastest, but the default bound, 16 MB, refuses the rows of
-- a large client's month past it. ope_consumos, the widest, takes 128 bytes a line: 1 GB holds 8 million, a month of
-- three meals a day for 80,000 diners. A session that chose a bound of its own keeps it.
CREATE FUNCTION ope_limite_memoria() RETURNS BIGINT NO SQL
BEGIN
    RETURN IF(@@SESSION.max_heap_table_size <> @@GLOBAL.max_heap_table_size, @@SESSION.max_heap_table_size,
              GREATEST(@@GLOBAL.max_heap_table_size, 1 << 30));
END;

-- Why a settlement whose tables in memory outgrew that bound (error 1114) is refused.
CREATE FUNCTION ope_mensaje_desborde() RETURNS VARCHAR(240) NO SQL
BEGIN
    RETURN 'La liquidación tiene demasiados consumos para procesarla de una vez. Liquide un periodo más corto';
END;

-- Makes the temporary table ope_consumos empty: the sale lines that a settlement is calculated from.
CREATE PROCEDURE ope_crear_consumos()
BEGIN
    DROP TEMPORARY TABLE IF EXISTS ope_consumos;
    CREATE TEMPORARY TABLE ope_consumos (
        Id_Registro VARCHAR(15) PRIMARY KEY, Id_Venta VARCHAR(15), Id_Comensal VARCHAR(15), Id_Item VARCHAR(5),
        Fecha DATE, Total DECIMAL(14,2), SubTotal DECIMAL(14,2), Subsidio DECIMAL(1,0), Id_MPago VARCHAR(15),
        Id_Comprobante VARCHAR(15)
    ) ENGINE = MEMORY;
END;

-- Leaves in the temporary table ope_lineas the client's collected meals of the period that are still to settle:
-- what each is worth to the settlement (Total, Afecto) and the employer's share of it. The rest is the worker's.
-- A line's amounts depend on its own sale alone, so with pEnviadas, when ope_consumos already holds the active
-- lines sent (see ope_liquidacion_validar_lineas), only their sales are calculated, and those lines get what the
-- whole period would give them. Its tables are in memory, under the bound that its callers set (ope_limite_memoria).
CREATE PROCEDURE ope_calcular_lineas(pIdCliente VARCHAR(240), pDesde DATE, pHasta DATE, pEnviadas BOOLEAN)
BEGIN
    DECLARE vIdSubsidio VARCHAR(240) DEFAULT prg_parametro('CJA03');

    IF NOT pEnviadas THEN
        CALL ope_crear_consumos();
    END IF;
    DROP TEMPORARY TABLE IF EXISTS ope_comensales, ope_ventas_cargadas, ope_sets, ope_lineas;
    CREATE TEMPORARY TABLE ope_lineas (
        Id_Registro VARCHAR(15) PRIMARY KEY, Id_Comensal VARCHAR(15), Id_Item VARCHAR(5), Total DECIMAL(14,2),
        Afecto DECIMAL(14,2), Empr_Total DECIMAL(14,2), Empr_Afecto DECIMAL(14,2), Empr_Impuesto DECIMAL(14,2),
        Empl_Total DECIMAL(14,2), Empl_Afecto DECIMAL(14,2), Empl_Impuesto DECIMAL(14,2)
    ) ENGINE = MEMORY;

    -- The active lines of the client's diners in the period, read once.
    IF pEnviadas THEN
        -- Of those sent. Their diners are read without a lock, into a table of the session's own, since a sale holds
        -- its diner while it is stored: the registration neither waits for a sale nor holds one up.
        CREATE TEMPORARY TABLE ope_comensales (Id_Comensal VARCHAR(15) PRIMARY KEY) ENGINE = MEMORY;
        INSERT INTO ope_comensales
        SELECT c.Id_Registro
          FROM (SELECT DISTINCT Id_Comensal FROM ope_consumos) k
          STRAIGHT_JOIN com_comensales_cllientes c ON c.Id_Registro = k.Id_Comensal
         WHERE c.Id_Cliente = pIdCliente;
        DELETE d FROM ope_consumos d
          LEFT JOIN ope_comensales c ON c.Id_Comensal = d.Id_Comensal
         WHERE c.Id_Comensal IS NULL OR d.Fecha NOT BETWEEN pDesde AND pHasta;
        -- What was charged to the client pays a sale's meals in order, so those need the rest of their sale.
        CREATE TEMPORARY TABLE ope_ventas_cargadas (Id_Venta VARCHAR(15) PRIMARY KEY) ENGINE = MEMORY;
        INSERT IGNORE INTO ope_ventas_cargadas SELECT Id_Venta FROM ope_consumos WHERE Subsidio = 0;
        INSERT IGNORE INTO ope_consumos
        SELECT o.Id_Registro, o.Id_Venta, o.Id_Comensal, o.Id_Item, o.Fecha, o.Total, o.SubTotal, o.Subsidio,
               o.Id_MPago, o.Id_Comprobante
          FROM ope_ventas_cargadas v
          STRAIGHT_JOIN com_venta_det o ON o.Id_Venta = v.Id_Venta
          STRAIGHT_JOIN ope_comensales c ON c.Id_Comensal = o.Id_Comensal
         WHERE o.Fecha BETWEEN pDesde AND pHasta AND o.Estado = 1;
    ELSE
        INSERT INTO ope_consumos
        SELECT d.Id_Registro, d.Id_Venta, d.Id_Comensal, d.Id_Item, d.Fecha, d.Total, d.SubTotal, d.Subsidio,
               d.Id_MPago, d.Id_Comprobante
          FROM com_comensales_cllientes c
          STRAIGHT_JOIN com_venta_det d ON d.Id_Comensal = c.Id_Registro AND d.Fecha BETWEEN pDesde AND pHasta
         WHERE c.Id_Cliente = pIdCliente AND d.Estado = 1;
    END IF;

    -- The settings of those diners that may cover the period, in memory too, by the item of their service.
    CREATE TEMPORARY TABLE ope_sets (
        Id_Comensal VARCHAR(15), Id_Item VARCHAR(5), Porc_subv DECIMAL(5,2), Fec_Ini DATE, Fec_Hasta DATE,
        Precedencia VARCHAR(20), KEY (Id_Comensal, Id_Item)
    ) ENGINE = MEMORY;
    INSERT INTO ope_sets
    SELECT s.Id_Comensal, v.Id_Item, s.Porc_subv, s.Fec_Ini, s.Fec_Hasta, s.Precedencia
      FROM (SELECT DISTINCT Id_Comensal FROM ope_consumos) k
      STRAIGHT_JOIN com_set_serv_cobertura s ON s.Id_Comensal = k.Id_Comensal
      STRAIGHT_JOIN log_item_servicio v ON v.Id_Servicio = s.Id_Servicio
     WHERE s.Fec_Ini <= pHasta AND s.Fec_Hasta >= pDesde;

    -- A subsidised meal is split by the diner's percentage of that day, from the setting that covers it. The
    -- worker has the rest, here and below.
    INSERT INTO ope_lineas (Id_Registro, Id_Comensal, Id_Item, Total, Afecto, Empr_Total, Empr_Afecto, Empr_Impuesto,
                            Empl_Total, Empl_Afecto, Empl_Impuesto)
    SELECT Id_Registro, Id_Comensal, Id_Item, Total, SubTotal, Empr_Total, Empr_Afecto, Empr_Total - Empr_Afecto,
           Total - Empr_Total, SubTotal - Empr_Afecto, (Total - Empr_Total) - (SubTotal - Empr_Afecto)
      FROM (SELECT d.Id_Registro, d.Id_Comensal, d.Id_Item, d.Total, d.SubTotal,
                   ROUND(d.Total * IFNULL(s.Porc_subv, 0) / 100, 2) AS Empr_Total,
                   ROUND(d.SubTotal * IFNULL(s.Porc_subv, 0) / 100, 2) AS Empr_Afecto,
                   ROW_NUMBER() OVER (PARTITION BY d.Id_Registro ORDER BY s.Precedencia DESC) AS Puesto
              FROM ope_consumos d
              LEFT JOIN ope_sets s
                     ON s.Id_Comensal = d.Id_Comensal AND s.Id_Item = d.Id_Item
                    AND d.Fecha BETWEEN s.Fec_Ini AND s.Fec_Hasta
             WHERE d.Subsidio = 1 AND d.Id_MPago <> '') subsidiadas
     WHERE Puesto = 1;

    -- What other methods charged to the client pays the sale's other meals in order, the employer's money first.
    -- Those meals are the lines that cja_linea_por_liquidar gives to a settlement.
    INSERT INTO ope_lineas (Id_Registro, Id_Comensal, Id_Item, Total, Afecto, Empr_Total, Empr_Afecto, Empr_Impuesto,
                            Empl_Total, Empl_Afecto, Empl_Impuesto)
    SELECT Id_Registro, Id_Comensal, Id_Item, Cargado, Afecto, Empleador, Empleador_Afecto,
           Empleador - Empleador_Afecto, Cargado - Empleador, Afecto - Empleador_Afecto,
           (Cargado - Empleador) - (Afecto - Empleador_Afecto)
      FROM (SELECT Id_Registro, Id_Comensal, Id_Item, Cargado, Empleador,
                   ROUND(SubTotal * Cargado / Total, 2) AS Afecto, ROUND(SubTotal * Empleador / Total, 2) AS Empleador_Afecto
              FROM (SELECT l.Id_Registro, l.Id_Comensal, l.Id_Item, l.Total, l.SubTotal,
                           LEAST(l.Total, SUM(p.Monto) - l.Anteriores) AS Cargado,
                           LEAST(l.Total, GREATEST(SUM(IF(m.DestCobro = 'T', 0, p.Monto)) - l.Anteriores, 0)) AS Empleador
                      FROM (SELECT d.Id_Registro, d.Id_Venta, d.Id_Comensal, d.Id_Item, d.Total, d.SubTotal,
                                   d.Id_Comprobante,
                                   SUM(d.Total) OVER (PARTITION BY d.Id_Venta ORDER BY d.Id_Registro) - d.Total AS Anteriores
                              FROM ope_consumos d
                              STRAIGHT_JOIN log_items i ON i.Id_Item = d.Id_Item
                              STRAIGHT_JOIN ctb_mpagcob n ON n.Id_Medio = d.Id_MPago
                             WHERE d.Subsidio = 0 AND i.SrvAlim = 1 AND n.LiqCliente = 1) l
                      STRAIGHT_JOIN com_venta_cobros p ON p.Id_Venta = l.Id_Venta
                      STRAIGHT_JOIN ctb_mpagcob m ON m.Id_Medio = p.Id_Medio
                     WHERE l.Id_Comprobante = '' AND m.LiqCliente = 1 AND m.Tipo_Medio <> 'SB' AND m.Id_Medio <> vIdSubsidio
                     GROUP BY l.Id_Registro, l.Id_Comensal, l.Id_Item, l.Total, l.SubTotal, l.Anteriores) cargos
             WHERE Cargado > 0) cargadas;

    DELETE o FROM ope_lineas o
      STRAIGHT_JOIN ope_liquida_det l ON l.Id_RegDetVenta = o.Id_Registro
      STRAIGHT_JOIN ope_liquida_cab c ON c.Id_Liquidacion = l.Id_Liquidacion AND c.Estado <> 0;
END;

CREATE PROCEDURE ope_obtener_items_x_liquidar(pIdCliente VARCHAR(240), pDesde DATE, pHasta DATE, pItems LONGTEXT)
BEGIN
    DECLARE vLimite BIGINT DEFAULT @@max_heap_table_size;
    -- A table in memory that outgrew its bound.
    DECLARE EXIT HANDLER FOR 1114 BEGIN
        DECLARE vMensaje VARCHAR(240) DEFAULT ope_mensaje_desborde();
        SET SESSION max_heap_table_size = vLimite;
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMensaje;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET SESSION max_heap_table_size = vLimite; RESIGNAL; END;

    SET SESSION max_heap_table_size = ope_limite_memoria();
    CALL ope_calcular_lineas(pIdCliente, pDesde, pHasta, FALSE);
    -- Each diner's name is made once, and ranked: the lines are sorted by the rank, as by the name, far faster.
    -- Diners of one name share a rank, so that their lines go by id.
    DROP TEMPORARY TABLE IF EXISTS ope_nombres;
    CREATE TEMPORARY TABLE ope_nombres (Id_Comensal VARCHAR(15) PRIMARY KEY, Apenom_Comensal VARCHAR(250), Orden INT)
        ENGINE = MEMORY;
    INSERT INTO ope_nombres
    SELECT Id_Registro, Apenom_Comensal, DENSE_RANK() OVER (ORDER BY Apenom_Comensal)
      FROM (SELECT c.Id_Registro, CONCAT(TRIM(CONCAT(c.ApePat, ' ', c.ApeMat)), ', ', c.Nombres) AS Apenom_Comensal
              FROM (SELECT DISTINCT Id_Comensal FROM ope_lineas WHERE FIND_IN_SET(Id_Item, pItems)) k
              STRAIGHT_JOIN com_comensales_cllientes c ON c.Id_Registro = k.Id_Comensal) comensales;
    SELECT o.Id_Registro, o.Id_Comensal, n.Apenom_Comensal,
           o.Empr_Afecto AS CrgEmpleador_Afecto, o.Empr_Impuesto AS CrgEmpleador_Impuesto,
           o.Empr_Total AS CrgEmpleador_Total, o.Empl_Afecto AS CrgDscTrab_Afecto,
           o.Empl_Impuesto AS CrgDscTrab_Impuesto, o.Empl_Total AS CrgDscTrab_Total
      FROM ope_lineas o STRAIGHT_JOIN ope_nombres n ON n.Id_Comensal = o.Id_Comensal
     WHERE FIND_IN_SET(o.Id_Item, pItems) ORDER BY n.Orden, o.Id_Registro;
    SET SESSION max_heap_table_size = vLimite;
END;

-- Locks the sale lines of doc_lineas, leaves them in ope_enviadas with their number there, refuses unless each is
-- an active line sent once, and calculates again, in ope_lineas, what is left to settle of their sales.
CREATE PROCEDURE ope_liquidacion_validar_lineas(pIdCliente VARCHAR(5), pDesde DATE, pHasta DATE, OUT pLineas INT)
BEGIN
    DECLARE vActivas INT;

    CALL ope_crear_consumos();
    DROP TEMPORARY TABLE IF EXISTS ope_enviadas;
    -- Kept by their ids, the order in which they are locked; the first of a repeated one stays.
    CREATE TEMPORARY TABLE ope_enviadas (Id_Registro VARCHAR(15), Numero INT, PRIMARY KEY USING BTREE (Id_Registro))
        ENGINE = MEMORY;
    INSERT IGNORE INTO ope_enviadas
    SELECT LEFT(SUBSTRING_INDEX(SUBSTRING_INDEX(Registro, '|', 2), '|', -1), 15), Numero FROM doc_lineas ORDER BY Numero;
    SELECT COUNT(*) INTO pLineas FROM doc_lineas;

    -- The lines are read as they are locked, for the calculation.
    INSERT INTO ope_consumos
    SELECT d.Id_Registro, d.Id_Venta, d.Id_Comensal, d.Id_Item, d.Fecha, d.Total, d.SubTotal, d.Subsidio, d.Id_MPago,
           d.Id_Comprobante
      FROM ope_enviadas e FORCE INDEX (PRIMARY)
      STRAIGHT_JOIN com_venta_det d ON d.Id_Registro = e.Id_Registro
     WHERE d.Estado = 1 ORDER BY e.Id_Registro FOR UPDATE;
    SET vActivas = ROW_COUNT();
    CALL prg_exigir(pLineas > 0, 'La liquidación no tiene consumos');
    CALL prg_exigir(vActivas = pLineas, 'Un consumo está repetido, anulado o no existe. Calcule de nuevo');

    CALL ope_calcular_lineas(pIdCliente, pDesde, pHasta, TRUE);
END;

CREATE PROCEDURE ope_registra_liquidacion(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vMensaje VARCHAR(4000);
    DECLARE vIdLocal, vIdUser, vIdCliente VARCHAR(5);
    DECLARE vIdLiquidacion VARCHAR(15);
    DECLARE vDesde, vHasta DATE;
    DECLARE vLineas INT;
    DECLARE vPrimera BIGINT;
    DECLARE vLimite BIGINT DEFAULT @@max_heap_table_size;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000', SQLSTATE '22001', SQLSTATE '22007' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SET SESSION max_heap_table_size = vLimite;
        SELECT '0' AS Estado, vMensaje AS Mensaje, '' AS Id_Liquidacion;
    END;
    -- A table in memory that outgrew its bound.
    DECLARE EXIT HANDLER FOR 1114 BEGIN
        ROLLBACK;
        SET SESSION max_heap_table_size = vLimite;
        SELECT '0' AS Estado, ope_mensaje_desborde() AS Mensaje, '' AS Id_Liquidacion;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; SET SESSION max_heap_table_size = vLimite; RESIGNAL; END;

    -- The text's lines are read into memory under the same bound.
    SET SESSION max_heap_table_size = ope_limite_memoria();
    CALL doc_leer(pTexto, 'CL|t|t|t|f|f', 'DL|t|t|n|n|n|n|n|n', vCabecera);
    SET vIdLocal = doc_campo(vCabecera, 2), vIdUser = doc_campo(vCabecera, 3), vIdCliente = doc_campo(vCabecera, 4),
        vDesde = doc_campo(vCabecera, 5), vHasta = doc_campo(vCabecera, 6);
    CALL prg_exigir(EXISTS (SELECT 1 FROM gen_locales, seg_usuarios WHERE Id_Local = vIdLocal AND Id_User = vIdUser),
                    'El local o el usuario no está registrado');

    START TRANSACTION;
    CALL ope_liquidacion_validar_lineas(vIdCliente, vDesde, vHasta, vLineas);
    CALL prg_nuevo_id_de_local(vIdLocal, 'OPE04', vIdLiquidacion);
    CALL prg_reservar_indices('OPE05', vLineas, vPrimera);
    INSERT INTO ope_liquida_cab (Id_Liquidacion, Id_Local, Correlativo, Fec_Generacion, Hor_Genera, Id_User_Genera,
                                 Id_Cliente, Fec_Desde, Fec_Hasta, Estado)
    VALUES (vIdLiquidacion, vIdLocal, RIGHT(vIdLiquidacion, 10), CURDATE(), prg_hora_actual(), vIdUser, vIdCliente,
            vDesde, vHasta, 1);
    -- A line is stored only as it was calculated, and the settlement only with every line sent.
    INSERT INTO ope_liquida_det (Id_Registro, Id_Liquidacion, Id_RegDetVenta, Id_Comensal, Empr_Afecto, Empr_Impuesto,
                                 Empr_Total, Empl_Afecto, Empl_Impuesto, Empl_Total, Total_Afecto, Total_Impuetso,
                                 Total_LInea)
    -- Ids joined as prg_id_de_local joins them: a function called for each line costs more than the insert.
    SELECT CONCAT(vIdLocal, LPAD(vPrimera + e.Numero - 1, 10, '0')), vIdLiquidacion, o.Id_Registro, o.Id_Comensal,
           o.Empr_Afecto, o.Empr_Impuesto, o.Empr_Total, o.Empl_Afecto, o.Empl_Impuesto, o.Empl_Total, o.Afecto,
           o.Total - o.Afecto, o.Total
      FROM ope_enviadas e
      STRAIGHT_JOIN ope_lineas o ON o.Id_Registro = e.Id_Registro
      STRAIGHT_JOIN doc_lineas t ON t.Numero = e.Numero
     WHERE t.Registro = CONCAT_WS('|', 'DL', o.Id_Registro, o.Id_Comensal, o.Empr_Afecto, o.Empr_Impuesto, o.Empr_Total,
                                  o.Empl_Afecto, o.Empl_Impuesto, o.Empl_Total);
    IF ROW_COUNT() < vLineas THEN
        CALL prg_exigir((SELECT COUNT(*) FROM ope_enviadas e JOIN ope_lineas o ON o.Id_Registro = e.Id_Registro)
                        = vLineas, 'Un consumo ya fue liquidado o no es de este cliente y periodo. Calcule de nuevo');
        CALL prg_exigir(FALSE, 'Los importes de un consumo han cambiado. Calcule de nuevo');
    END IF;
    COMMIT;
    SET SESSION max_heap_table_size = vLimite;
    SELECT '1' AS Estado, CONCAT('Se registró la liquidación ', vIdLiquidacion) AS Mensaje,
           vIdLiquidacion AS Id_Liquidacion;
END;

CREATE FUNCTION ope_estado_liquidacion(pEstado INT) RETURNS VARCHAR(10) DETERMINISTIC NO SQL
BEGIN
    RETURN ELT(pEstado + 1, 'ANULADA', 'GENERADA', 'APROBADA', 'FACTURADA');
END;

CREATE PROCEDURE ope_lista_liquidaciones()
BEGIN
    SELECT c.Id_Liquidacion, e.RazSocial, c.Fec_Generacion, c.Fec_Desde, c.Fec_Hasta, u.User_Nombre,
           ope_estado_liquidacion(c.Estado) AS Desc_Estado, c.Estado, c.Id_User_Genera
      FROM ope_liquida_cab c
      JOIN com_clientes e ON e.Id_Cliente = c.Id_Cliente
      LEFT JOIN seg_usuarios u ON u.Id_User = c.Id_User_Genera
     ORDER BY c.Correlativo DESC;
END;
