CREATE TABLE IF NOT EXISTS com_venta_cobros (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Venta    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Caja     VARCHAR(15) NOT NULL DEFAULT '',
    Id_Medio    VARCHAR(15) NOT NULL DEFAULT '',
    Monto       DECIMAL(14,2) NOT NULL DEFAULT 0,
    Id_EntFinac VARCHAR(15) NOT NULL DEFAULT '',
    CodOpera    VARCHAR(99) NOT NULL DEFAULT '',
    Estado      DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Venta),
    KEY (Id_Caja),
    FOREIGN KEY (Id_Venta) REFERENCES com_venta_cab (Id_Venta)
);

CREATE PROCEDURE com_obtener_detalle_venta_x_cobro(pIdVenta VARCHAR(240))
BEGIN
    SELECT Total, Subsidio FROM com_venta_det WHERE Id_Venta = pIdVenta AND Estado = 1 ORDER BY Id_Registro;
END;

-- Makes the temporary table cja_pagos from doc_lineas.
CREATE PROCEDURE cja_cobro_leer_pagos()
BEGIN
    DECLARE vIdSubsidio VARCHAR(240) DEFAULT prg_parametro('CJA03');
    DECLARE vFalta VARCHAR(240);

    DROP TEMPORARY TABLE IF EXISTS cja_pagos;
    CREATE TEMPORARY TABLE cja_pagos (
        Numero INT PRIMARY KEY, Id_Medio VARCHAR(15), Monto DECIMAL(20,8), Id_EntFinac VARCHAR(15),
        CodOpera VARCHAR(99), Subsidio BOOLEAN, LiqCliente BOOLEAN
    ) ENGINE = MEMORY;
    INSERT INTO cja_pagos
    SELECT d.Numero, m.Id_Medio, doc_campo(d.Registro, 3), TRIM(doc_campo(d.Registro, 4)),
           TRIM(doc_campo(d.Registro, 5)), m.Tipo_Medio = 'SB' OR m.Id_Medio = vIdSubsidio, m.LiqCliente
      FROM doc_lineas d
      LEFT JOIN ctb_mpagcob m ON m.Id_Medio = doc_campo(d.Registro, 2) AND m.Estado = 1 AND m.Cobro = 1;

    SELECT MIN(CASE WHEN m.Id_Medio IS NULL THEN 'Un medio de cobro no está activo'
                    WHEN p.Monto <= 0 OR p.Monto <> ROUND(p.Monto, 2) THEN CONCAT('Monto no válido para: ', m.Desc_Corta)
                    WHEN m.ReqEntidad = 1 AND e.Id_Registro IS NULL
                        THEN CONCAT('Falta la entidad financiera para: ', m.Desc_Corta)
                    WHEN m.ReqCodigo = 1 AND LENGTH(p.CodOpera) <> m.AnchoCod
                        THEN CONCAT('Falta el número de operación completo para: ', m.Desc_Corta) END)
      INTO vFalta
      FROM cja_pagos p
      LEFT JOIN ctb_mpagcob m ON m.Id_Medio = p.Id_Medio
      LEFT JOIN snt_parametricas e ON e.Id_Registro = p.Id_EntFinac AND e.Id_Tabla = 'SNT15';
    CALL prg_exigir(vFalta IS NULL, vFalta);
END;

-- Notes on each line the method that paid it, from which cja_linea_por_liquidar tells who bills it.
-- The subsidy pays its own lines or, in the quick registration, every meal. What other methods charge to the
-- client goes to the remaining meals, in order.
CREATE PROCEDURE cja_cobro_marcar_lineas(pIdVenta VARCHAR(15))
BEGIN
    DECLARE vIdSubsidio, vIdAlCliente, vIdDirecto, vIdLinea VARCHAR(15);
    DECLARE vSubsidio, vAlCliente, vSubsidiado, vComidas, vTotal DECIMAL(14,2);
    DECLARE vSubsidiada, vComida BOOLEAN;
    DECLARE cLineas CURSOR FOR
        SELECT d.Id_Registro, d.Total, d.Subsidio, i.SrvAlim
          FROM com_venta_det d JOIN log_items i ON i.Id_Item = d.Id_Item
         WHERE d.Id_Venta = pIdVenta ORDER BY d.Id_Registro;
    DECLARE EXIT HANDLER FOR NOT FOUND CLOSE cLineas;

    SELECT MIN(IF(Subsidio, Id_Medio, NULL)), SUM(Subsidio * Monto),
           MIN(IF(LiqCliente AND NOT Subsidio, Id_Medio, NULL)), SUM((LiqCliente AND NOT Subsidio) * Monto),
           MIN(IF(LiqCliente OR Subsidio, NULL, Id_Medio))
      INTO vIdSubsidio, vSubsidio, vIdAlCliente, vAlCliente, vIdDirecto FROM cja_pagos;
    SELECT SUM(d.Subsidio * d.Total), SUM(i.SrvAlim * d.Total) INTO vSubsidiado, vComidas
      FROM com_venta_det d JOIN log_items i ON i.Id_Item = d.Id_Item WHERE d.Id_Venta = pIdVenta;
    CALL prg_exigir(vSubsidio = vSubsidiado OR vSubsidio = vComidas AND vSubsidio > vSubsidiado,
                    'El monto del subsidio no coincide con los servicios subsidiados');
    IF vAlCliente > 0 THEN
        CALL prg_exigir((SELECT Id_Comensal <> 'XXXXXXXXXXXXXXX' FROM com_venta_cab WHERE Id_Venta = pIdVenta),
                        'Solo un comensal registrado puede pagar con cargo a su empresa');
    END IF;

    OPEN cLineas;
    LOOP
        FETCH cLineas INTO vIdLinea, vTotal, vSubsidiada, vComida;
        IF vSubsidiada OR vComida AND vSubsidio > vSubsidiado THEN
            UPDATE com_venta_det SET Subsidio = 1, Id_MPago = vIdSubsidio WHERE Id_Registro = vIdLinea;
        ELSEIF vComida AND vAlCliente > 0 THEN
            UPDATE com_venta_det SET Id_MPago = vIdAlCliente WHERE Id_Registro = vIdLinea;
            SET vAlCliente = vAlCliente - vTotal;
        ELSE
            UPDATE com_venta_det SET Id_MPago = IFNULL(vIdDirecto, vIdAlCliente) WHERE Id_Registro = vIdLinea;
        END IF;
    END LOOP;
END;

-- Whether a collected line of com_venta_det is for a settlement to bill, and so not for the register's document.
CREATE FUNCTION cja_linea_por_liquidar(pSubsidio INT, pIdItem VARCHAR(5), pIdMPago VARCHAR(15))
    RETURNS BOOLEAN READS SQL DATA
BEGIN
    RETURN pSubsidio = 1
        OR EXISTS (SELECT 1 FROM log_items i, ctb_mpagcob m
                    WHERE i.Id_Item = pIdItem AND i.SrvAlim = 1 AND m.Id_Medio = pIdMPago AND m.LiqCliente = 1);
END;

CREATE PROCEDURE cja_registrar_cobro(pTexto LONGTEXT)
BEGIN
    DECLARE vCabecera, vMensaje VARCHAR(4000);
    DECLARE vIdVenta, vIdCaja, vIdLocal VARCHAR(15);
    DECLARE vPagos, vCobrada, vCuadra INT;
    DECLARE vPrimero BIGINT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000', SQLSTATE '22001', SQLSTATE '22003' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    CALL doc_leer(pTexto, 'CV|t', 'LP|t|n|t|t LP|t|n|t|t|', vCabecera);
    SET vIdVenta = doc_campo(vCabecera, 2);

    START TRANSACTION;
    CALL cja_bloquear_venta(vIdVenta, vIdCaja, vIdLocal);
    CALL cja_cobro_leer_pagos();
    SELECT COUNT(*), SUM(Monto) = (SELECT Total FROM com_venta_cab WHERE Id_Venta = vIdVenta),
           EXISTS (SELECT 1 FROM com_venta_cobros WHERE Id_Venta = vIdVenta)
      INTO vPagos, vCuadra, vCobrada FROM cja_pagos;
    CALL prg_exigir(NOT vCobrada, 'La venta ya fue cobrada');
    CALL prg_exigir(vCuadra, 'El prorrateo de pago no coincide con el total a cobrar');
    CALL cja_cobro_marcar_lineas(vIdVenta);

    CALL prg_reservar_indices('COM10', vPagos, vPrimero);
    INSERT INTO com_venta_cobros (Id_Registro, Id_Venta, Id_Caja, Id_Medio, Monto, Id_EntFinac, CodOpera, Estado)
    SELECT prg_id_de_local(vIdLocal, vPrimero + Numero - 1), vIdVenta, vIdCaja, Id_Medio, Monto, Id_EntFinac,
           CodOpera, 1
      FROM cja_pagos;
    COMMIT;
    SELECT '1' AS Estado, 'Cobro registrado' AS Mensaje;
END;
