CREATE TABLE IF NOT EXISTS log_proveedores (
    Id_Proveedor VARCHAR(15) NOT NULL,
    Id_DocIdentf VARCHAR(15) NOT NULL DEFAULT '',
    NumDoc       VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial    VARCHAR(240) NOT NULL DEFAULT '',
    NomComercial VARCHAR(240) NOT NULL DEFAULT '',
    Direccion    VARCHAR(240) NOT NULL DEFAULT '',
    telef01      VARCHAR(9) NOT NULL DEFAULT '',
    Telef02      VARCHAR(9) NOT NULL DEFAULT '',
    Email01      VARCHAR(120) NOT NULL DEFAULT '',
    Email02      VARCHAR(120) NOT NULL DEFAULT '',
    Id_EntFinac  VARCHAR(15) NOT NULL DEFAULT '',
    NumCuenta    VARCHAR(35) NOT NULL DEFAULT '',
    NumCCI       VARCHAR(35) NOT NULL DEFAULT '',
    Estado       DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Proveedor),
    UNIQUE KEY (Id_DocIdentf, NumDoc)
);

CREATE TABLE IF NOT EXISTS log_provitem (
    Id_Item      VARCHAR(5) NOT NULL,
    Id_Proveedor VARCHAR(15) NOT NULL,
    Tipo         VARCHAR(10) NOT NULL DEFAULT '',
    Preferente   DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Item, Id_Proveedor)
);

CREATE PROCEDURE log_obtener_proveedor_x_doc_numero(pIdDocIdentf VARCHAR(240), pNumDoc VARCHAR(240))
BEGIN
    SELECT Id_Proveedor, RazSocial, Direccion, telef01 AS Telef01, Telef02, Email01, Email02
      FROM log_proveedores WHERE Id_DocIdentf = pIdDocIdentf AND NumDoc = pNumDoc;
END;

CREATE PROCEDURE log_prov_x_itemserv(pIdItem VARCHAR(240), pTipo VARCHAR(240))
BEGIN
    SELECT v.Preferente, p.RazSocial, v.Id_Item, v.Id_Proveedor
      FROM log_provitem v JOIN log_proveedores p ON p.Id_Proveedor = v.Id_Proveedor
     WHERE v.Id_Item = pIdItem AND v.Tipo = pTipo
     ORDER BY p.RazSocial;
END;
