CREATE TABLE IF NOT EXISTS com_huellas (
    Id_Comensal     VARCHAR(15) NOT NULL,
    Id_UserRegistra VARCHAR(5) NOT NULL DEFAULT '',
    Fec_Registro    DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Registro    DECIMAL(4,0) NOT NULL DEFAULT 0,
    Huella          LONGBLOB NOT NULL DEFAULT (''),
    PRIMARY KEY (Id_Comensal),
    KEY (Fec_Registro, Hor_Registro)
);

CREATE PROCEDURE com_insertar_huella_comensal(pIdComensal VARCHAR(15), pIdUser VARCHAR(5), pHuella LONGBLOB)
BEGIN
    REPLACE INTO com_huellas (Id_Comensal, Id_UserRegistra, Fec_Registro, Hor_Registro, Huella)
    VALUES (pIdComensal, pIdUser, CURDATE(), prg_hora_actual(), pHuella);
END;

-- A stamp for each active diner's template, by which a register knows the ones that it must read again. Only
-- today's templates are themselves read, to tell apart two enrolments of the same minute.
-- A finger is compared with one template after another, so the diners whom the site serves come first.
CREATE PROCEDURE com_sellos_huellas(pIdLocal VARCHAR(240))
BEGIN
    SELECT h.Id_Comensal, h.Sello
    FROM (SELECT Id_Comensal, CONCAT(Fec_Registro, ' ', Hor_Registro) AS Sello
          FROM com_huellas WHERE Fec_Registro < CURDATE()
          UNION ALL
          SELECT Id_Comensal, CONCAT(CRC32(Huella), '')
          FROM com_huellas WHERE Fec_Registro >= CURDATE()) h
    LEFT JOIN com_comensales_cllientes c ON c.Id_Registro = h.Id_Comensal
    LEFT JOIN com_local_cliente l ON l.Id_Local = pIdLocal AND l.Id_Cliente = c.Id_Cliente
    WHERE EXISTS (SELECT 1 FROM com_hist_alta_baja_comensal a WHERE a.Id_Comensal = h.Id_Comensal AND a.Estado = 1)
    ORDER BY l.Id_Local IS NULL, h.Id_Comensal;
END;
