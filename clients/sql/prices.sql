CREATE TABLE IF NOT EXISTS com_precventa (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Local    VARCHAR(5) NOT NULL DEFAULT '',
    Id_Item     VARCHAR(5) NOT NULL DEFAULT '',
    Prec_Afecto DECIMAL(14,2) NOT NULL DEFAULT 0,
    Impuesto    DECIMAL(14,2) NOT NULL DEFAULT 0,
    Prec_Venta  DECIMAL(14,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    UNIQUE KEY (Id_Local, Id_Item)
);

CREATE PROCEDURE com_precios_venta_items(pIdItem VARCHAR(240))
BEGIN
    SELECT l.Id_Local, l.Desc_Larga AS Desc_Local, IFNULL(p.Prec_Afecto, 0) AS Afecto,
           IFNULL(p.Impuesto, 0) AS Impuesto, IFNULL(p.Prec_Venta, 0) AS Venta,
           IFNULL(p.Id_Registro, 'XXXXXXXXXX') AS Id_RegPrecio
      FROM gen_locales l LEFT JOIN com_precventa p ON p.Id_Local = l.Id_Local AND p.Id_Item = pIdItem
     ORDER BY l.Id_Local;
END;

CREATE PROCEDURE com_lista_precios_activas()
BEGIN
    SELECT l.Desc_Larga AS Desc_Local, l.Id_Local FROM gen_locales l
     WHERE l.Estado = 1 AND EXISTS (SELECT 1 FROM com_precventa p WHERE p.Id_Local = l.Id_Local)
     ORDER BY l.Desc_Larga;
END;

CREATE PROCEDURE com_obtener_precio_venta_item_x_local(pIdItem VARCHAR(240), pIdLocal VARCHAR(240))
BEGIN
    SELECT Prec_Venta FROM com_precventa WHERE Id_Local = pIdLocal AND Id_Item = pIdItem;
END;
