-- One row of an upload workbook: stores the diner of that document, new or known, and from pAlta replaces its
-- registration and all its settings. pServicios holds a record 'S|service|percentage|daily maximum' for each.
-- An error is answered as a refusal, so that it is listed with its row and the upload goes on: a rule's own
-- message as it stands, and the server's, which would mean nothing to the user, as one in Spanish. A deadlock or a
-- lock that waited its time out goes back to the gateway, which tries the row again or tells the user.
CREATE PROCEDURE com_cargar_comensal(
    pIdLocal VARCHAR(5), pIdCliente VARCHAR(5), pAlta DATE, pServicios LONGTEXT, pIdDocIdent VARCHAR(15),
    pNumDocumento VARCHAR(99), pApePat VARCHAR(60), pApeMat VARCHAR(60), pNombres VARCHAR(60), pSexo VARCHAR(1),
    pNacimiento DATE)
BEGIN
    DECLARE vCabecera, vMensaje VARCHAR(4000);
    DECLARE vComensal, vPeriodo VARCHAR(15);
    DECLARE vPrimero BIGINT;
    DECLARE vError INT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN
        GET DIAGNOSTICS CONDITION 1 vError = MYSQL_ERRNO, vMensaje = MESSAGE_TEXT;
        ROLLBACK;
        IF vError IN (1205, 1213) THEN
            RESIGNAL;
        END IF;
        SELECT '0' AS Estado,
               IF(vError = 1644, vMensaje, 'No se registró: la base de datos no pudo grabar la fila') AS Mensaje;
    END;

    CALL doc_leer(pServicios, '', 'S|t|n|e', vCabecera);
    START TRANSACTION;
    SELECT MIN(Id_Registro) INTO vComensal FROM com_comensales_cllientes
     WHERE NumDocumento = pNumDocumento AND Id_DocIdent = pIdDocIdent FOR UPDATE;

    IF vComensal IS NULL THEN
        CALL prg_nuevo_id_de_local(pIdLocal, 'COM03', vComensal);
        INSERT INTO com_comensales_cllientes
            (Id_Registro, Id_Local_Reg, Id_Cliente, Id_DocIdent, NumDocumento, ApePat, ApeMat, Nombres, Sexo, Fec_Nacimiento)
        VALUES (vComensal, pIdLocal, pIdCliente, pIdDocIdent, pNumDocumento, pApePat, pApeMat, pNombres, pSexo, pNacimiento);
    ELSE
        UPDATE com_comensales_cllientes
           SET Id_Cliente = pIdCliente, ApePat = pApePat, ApeMat = IF(pApeMat = '', ApeMat, pApeMat),
               Nombres = pNombres, Sexo = pSexo,
               Fec_Nacimiento = IF(pNacimiento = '1900-01-01', Fec_Nacimiento, pNacimiento)
         WHERE Id_Registro = vComensal;
        UPDATE com_hist_alta_baja_comensal SET Estado = 0, Fec_Baja = pAlta - INTERVAL 1 DAY
         WHERE Id_Comensal = vComensal AND Estado = 1;
        UPDATE com_comensal_set_serv SET Estado = 0, Fec_Fin = pAlta - INTERVAL 1 DAY
         WHERE Id_Comensal = vComensal AND Estado = 1;
    END IF;

    CALL prg_nuevo_id_de_local(pIdLocal, 'COM06', vPeriodo);
    INSERT INTO com_hist_alta_baja_comensal (Id_Registro, Id_Comensal, Fec_Alta, Estado)
    VALUES (vPeriodo, vComensal, pAlta, 1);

    CALL prg_reservar_indices('COM07', (SELECT COUNT(*) FROM doc_lineas), vPrimero);
    INSERT INTO com_comensal_set_serv (Id_Registro, Fec_Ini, Id_Comensal, Id_Servicio, Porc_subv, Cantd_Mx_Sv, Estado)
    SELECT prg_id_de_local(pIdLocal, vPrimero + Numero - 1), pAlta, vComensal, doc_campo(Registro, 2),
           doc_campo(Registro, 3), doc_campo(Registro, 4), 1
      FROM doc_lineas;
    COMMIT;
    SELECT '1' AS Estado, 'Comensal registrado' AS Mensaje;
END;
