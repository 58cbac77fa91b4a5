-- What the cashier looks up while entering a sale.

CREATE TABLE IF NOT EXISTS prg_botcaja_x_local (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Local    VARCHAR(5) NOT NULL DEFAULT '',
    Id_Item     VARCHAR(5) NOT NULL DEFAULT '',
    Etiqueta    VARCHAR(20) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Local, Id_Item)
);

CREATE PROCEDURE prg_botonera_x_local(pIdLocal VARCHAR(240))
BEGIN
    SELECT i.Desc_Larga AS Desc_Item, b.Etiqueta, b.Id_Registro, b.Id_Item
      FROM prg_botcaja_x_local b JOIN log_items i ON i.Id_Item = b.Id_Item
     WHERE b.Id_Local = pIdLocal ORDER BY i.SrvAlim DESC, b.Id_Registro;
END;

-- What the site can sell now: the items with that id or barcode, or all of them for NULL.
CREATE PROCEDURE cja_items_en_venta(pIdLocal VARCHAR(240), pItem VARCHAR(240))
BEGIN
    DECLARE vIdAlmacen VARCHAR(240) DEFAULT prg_parametro('LOG04');

    SELECT i.Id_Item, i.Desc_Larga AS Desc_Item, u.Desc_Larga AS UndMedida, IFNULL(s.Cantidad, 0) AS Cantidad,
           p.Prec_Venta, IF(i.SrvAlim = 1, 'S', 'P') AS Tipo, v.Id_Servicio
      FROM log_items i
      JOIN com_precventa p ON p.Id_Local = pIdLocal AND p.Id_Item = i.Id_Item
      LEFT JOIN log_undmedida u ON u.Id_UndMedida = i.Id_UM_Consumo
      LEFT JOIN log_stocks s ON s.Id_Local = pIdLocal AND s.Id_Almacen = vIdAlmacen AND s.Id_Item = i.Id_Item
      LEFT JOIN log_item_servicio v ON v.Id_Item = i.Id_Item
     WHERE (pItem IS NULL OR i.Id_Item = pItem OR (i.CodBarra = pItem AND pItem <> ''))
       AND i.Estado = 1 AND i.Comercial = 1 AND (i.SrvAlim = 1 OR i.Control_Stock = 0 OR s.Cantidad > 0)
     ORDER BY i.Id_Item = pItem DESC, i.Desc_Larga;
END;

CREATE PROCEDURE log_stock_comercial_x_local(pIdLocal VARCHAR(240))
BEGIN
    CALL cja_items_en_venta(pIdLocal, NULL);
END;

CREATE PROCEDURE cja_Obtener_item_x_ptoventa(pIdLocal VARCHAR(240), pItem VARCHAR(240))
BEGIN
    CALL cja_items_en_venta(pIdLocal, IFNULL(pItem, ''));
END;

CREATE PROCEDURE cja_serv_alimentacion_x_local(pIdLocal VARCHAR(240))
BEGIN
    SELECT i.Desc_Larga, i.Id_Item
      FROM log_item_servicio v
      JOIN log_items i ON i.Id_Item = v.Id_Item
      JOIN com_precventa p ON p.Id_Local = pIdLocal AND p.Id_Item = v.Id_Item
     WHERE i.Estado = 1 AND i.Comercial = 1 AND i.SrvAlim = 1 AND p.Prec_Venta > 0
     ORDER BY v.Id_Servicio;
END;

-- Ticket-only series come first, so that nobody issues a tax document by default.
CREATE PROCEDURE cja_sel_docfact_emitir(pIdLocal VARCHAR(240))
BEGIN
    SELECT d.Id_DocTrib, d.Desc_Larga AS Documento, s.Id_Serie, s.CodSerie AS Cod_Serie,
           IF(d.ModElect = 1, '1', '0') AS DocEmi
      FROM ctb_series s JOIN ctb_doctributario d ON d.Id_DocTrib = s.Id_DocTrib
     WHERE s.Id_Local = pIdLocal AND s.Estado = 1 AND d.Estado = 1 AND d.Emite = 1 AND d.Inverso = 0
     ORDER BY DocEmi, d.Desc_Larga, s.CodSerie;
END;

-- The diner with that id (pCriterio 'R'), identity document ('D'), worker code ('C') or worker code filled with
-- zeros to ten characters ('F'). Codes repeat across clients, so the likeliest to be at this site is taken.
CREATE PROCEDURE cja_buscar_comensal(pIdLocal VARCHAR(240), pCriterio CHAR(1), pValor VARCHAR(240),
                                     pIdDocIdent VARCHAR(240))
BEGIN
    SELECT c.*, e.RazSocial, com_comensal_activo(c.Id_Registro) AS Estado
      FROM com_comensales_cllientes c
      LEFT JOIN com_clientes e ON e.Id_Cliente = c.Id_Cliente
      LEFT JOIN com_local_cliente l ON l.Id_Local = pIdLocal AND l.Id_Cliente = c.Id_Cliente
     WHERE pValor <> ''
       AND (pCriterio = 'R' AND c.Id_Registro = pValor
         OR pCriterio = 'D' AND c.NumDocumento = pValor AND c.Id_DocIdent = pIdDocIdent
         OR pCriterio = 'C' AND c.Cod_Trabajador = pValor
         -- Naming every tail of the code lets the index find it.
         OR pCriterio = 'F' AND LPAD(c.Cod_Trabajador, 10, '0') = pValor
            AND c.Cod_Trabajador IN (pValor, RIGHT(pValor, 9), RIGHT(pValor, 8), RIGHT(pValor, 7), RIGHT(pValor, 6),
                                     RIGHT(pValor, 5), RIGHT(pValor, 4), RIGHT(pValor, 3), RIGHT(pValor, 2),
                                     RIGHT(pValor, 1)))
     ORDER BY Estado DESC, l.Id_Local IS NULL, c.Id_Registro
     LIMIT 1;
END;

-- How many more the diner may have of a meal that day, over all sites.
CREATE FUNCTION cja_consumo_disponible(pIdComensal VARCHAR(15), pIdServicio VARCHAR(15), pIdItem VARCHAR(5),
                                       pFecha DATE) RETURNS INT READS SQL DATA
BEGIN
    DECLARE vIdSet VARCHAR(15) DEFAULT com_set_del_dia(pIdComensal, pIdServicio, pFecha);

    RETURN IFNULL((SELECT Cantd_Mx_Sv FROM com_comensal_set_serv WHERE Id_Registro = vIdSet), 0)
         - (SELECT IFNULL(SUM(Cantidad), 0) FROM com_venta_det
             WHERE Id_Comensal = pIdComensal AND Fecha = pFecha AND Id_Item = pIdItem AND Estado = 1);
END;

CREATE PROCEDURE cja_verificar_consumo_servicio(pIdComensal VARCHAR(15), pIdServicio VARCHAR(15),
                                                pIdItem VARCHAR(5), pIdDia VARCHAR(8))
BEGIN
    SELECT IF(cja_consumo_disponible(pIdComensal, pIdServicio, pIdItem, DATE(pIdDia)) > 0, '1', '0') AS Permite;
END;
