CREATE TABLE IF NOT EXISTS cja_registro_anula_venta (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Venta    VARCHAR(15) NOT NULL DEFAULT '',
    Id_Caja     VARCHAR(15) NOT NULL DEFAULT '',
    Id_User     VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Anula   DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Anula   DECIMAL(4,0) NOT NULL DEFAULT 0,
    Justifica   VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Venta)
);

-- Gives back a sale's goods, with negative lines on the warehouse note that took them out.
CREATE PROCEDURE cja_anulacion_devolver_stock(pIdVenta VARCHAR(15), pIdUser VARCHAR(5))
BEGIN
    DECLARE vIdNota, vIdLocal, vIdAlmacen, vIdMovimiento VARCHAR(15);

    SELECT MIN(m.Id_Cabecera) INTO vIdNota
      FROM com_venta_det d JOIN log_movalmacen_det m ON m.Id_RegDeVta = d.Id_Registro WHERE d.Id_Venta = pIdVenta;
    IF vIdNota IS NOT NULL THEN
        SELECT Id_Local, Id_Almacen, Id_Movimiento INTO vIdLocal, vIdAlmacen, vIdMovimiento
          FROM log_movalmacen_cab WHERE Id_Registro = vIdNota;
        CALL log_preparar_partidas();
        INSERT INTO log_partidas (Numero, Id_Item, Id_UM_Presenta, Cantd_Presenta, Cantd_Calculo, PU_Venta_Presenta,
                                  PU_Venta_Calculo, Id_RegDeVta)
        SELECT ROW_NUMBER() OVER (ORDER BY m.Id_Registro), m.Id_Item, m.Id_UM_Presenta, -m.Cantd_Presenta,
               -m.Cantd_Calculo, m.PU_Venta_Presenta, m.PU_Venta_Calculo, m.Id_RegDeVta
          FROM com_venta_det d JOIN log_movalmacen_det m ON m.Id_RegDeVta = d.Id_Registro
         WHERE d.Id_Venta = pIdVenta;
        CALL log_mover_stock(vIdLocal, vIdAlmacen, vIdMovimiento, 'S', CURDATE(), pIdUser, vIdNota);
    END IF;
END;

CREATE PROCEDURE cja_anulacion_devolver_porciones(pIdVenta VARCHAR(15))
BEGIN
    DROP TEMPORARY TABLE IF EXISTS cja_platos;
    CREATE TEMPORARY TABLE cja_platos (Id_Programacion VARCHAR(15)) ENGINE = MEMORY;
    INSERT INTO cja_platos
    SELECT p.Id_Programacion FROM com_venta_det d JOIN com_serv_detventa p ON p.Id_RegDetVenta = d.Id_Registro
     WHERE d.Id_Venta = pIdVenta;
    CALL cja_contar_porciones(-1);
END;

CREATE PROCEDURE cja_anular_venta(pIdVenta VARCHAR(240), pIdUser VARCHAR(5), pJustifica VARCHAR(240))
BEGIN
    DECLARE vMensaje VARCHAR(500);
    DECLARE vIdCaja, vIdLocal, vIdAnulacion VARCHAR(15);
    DECLARE vFacturadas, vLiquidadas INT;
    DECLARE EXIT HANDLER FOR SQLSTATE '45000' BEGIN
        GET DIAGNOSTICS CONDITION 1 vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        SELECT '0' AS Estado, vMensaje AS Mensaje;
    END;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;

    START TRANSACTION;
    CALL prg_exigir(TRIM(pJustifica) <> '', 'Ingrese el motivo de la anulación');
    CALL cja_bloquear_venta(pIdVenta, vIdCaja, vIdLocal);
    CALL seg_exigir_atributo(pIdUser, '012');

    -- Writing the lines first waits for a settlement that is taking them.
    UPDATE com_venta_det SET Estado = 0 WHERE Id_Venta = pIdVenta;
    SELECT SUM(d.Id_Comprobante <> ''), COUNT(c.Id_Liquidacion) INTO vFacturadas, vLiquidadas
      FROM com_venta_det d
      LEFT JOIN ope_liquida_det l ON l.Id_RegDetVenta = d.Id_Registro
      LEFT JOIN ope_liquida_cab c ON c.Id_Liquidacion = l.Id_Liquidacion AND c.Estado <> 0
     WHERE d.Id_Venta = pIdVenta;
    CALL prg_exigir(vFacturadas = 0, 'La venta tiene un documento tributario emitido');
    CALL prg_exigir(vLiquidadas = 0, 'La venta está incluida en una liquidación');

    UPDATE com_venta_cab SET Estado = 0 WHERE Id_Venta = pIdVenta;
    UPDATE com_venta_cobros SET Estado = 0 WHERE Id_Venta = pIdVenta;
    CALL cja_anulacion_devolver_porciones(pIdVenta);
    CALL cja_anulacion_devolver_stock(pIdVenta, pIdUser);

    CALL prg_nuevo_id_de_local(vIdLocal, 'CJA02', vIdAnulacion);
    INSERT INTO cja_registro_anula_venta (Id_Registro, Id_Venta, Id_Caja, Id_User, Fec_Anula, Hor_Anula, Justifica)
    VALUES (vIdAnulacion, pIdVenta, vIdCaja, pIdUser, CURDATE(), prg_hora_actual(), TRIM(pJustifica));
    COMMIT;
    SELECT '1' AS Estado, 'La venta ha sido anulada' AS Mensaje;
END;
