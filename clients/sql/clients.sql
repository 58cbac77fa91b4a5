CREATE TABLE IF NOT EXISTS com_clientes (
    Id_Cliente      VARCHAR(5) NOT NULL,
    Tipo_Personeria VARCHAR(1) NOT NULL DEFAULT '',
    Id_DocIdentidad VARCHAR(15) NOT NULL DEFAULT '',
    NumDocumento    VARCHAR(99) NOT NULL DEFAULT '',
    RazSocial       VARCHAR(240) NOT NULL DEFAULT '',
    Direccion       VARCHAR(240) NOT NULL DEFAULT '',
    Estado          DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Cliente),
    KEY (NumDocumento, Id_DocIdentidad)
);

CREATE TABLE IF NOT EXISTS com_local_cliente (
    Id_Local   VARCHAR(5) NOT NULL,
    Id_Cliente VARCHAR(5) NOT NULL,
    PRIMARY KEY (Id_Local, Id_Cliente),
    KEY (Id_Cliente)
);

CREATE TABLE IF NOT EXISTS com_datos_adicional_clientes (
    Id_Registro  VARCHAR(15) NOT NULL,
    Id_Cliente   VARCHAR(5) NOT NULL DEFAULT '',
    Nombre_Campo VARCHAR(40) NOT NULL DEFAULT '',
    Tipo_Valor   VARCHAR(1) NOT NULL DEFAULT '',
    Obligatorio  DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Registro),
    KEY (Id_Cliente)
);

CREATE TABLE IF NOT EXISTS padronrucs (
    Ruc       VARCHAR(11) NOT NULL,
    Social    VARCHAR(240) NOT NULL DEFAULT '',
    Ubigeo    VARCHAR(6) NOT NULL DEFAULT '',
    Activo    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Habido    DECIMAL(1,0) NOT NULL DEFAULT 0,
    Direccion VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Ruc)
);

CREATE PROCEDURE com_listado_clientes()
BEGIN
    SELECT c.Id_Cliente, d.Desc_Corta AS Docum, c.NumDocumento, c.RazSocial, c.Estado
      FROM com_clientes c LEFT JOIN gen_docidentidad d ON d.Id_DocIdentidad = c.Id_DocIdentidad
     ORDER BY c.RazSocial;
END;

CREATE PROCEDURE com_idcliente_x_docidentidad(pIdDocIdentidad VARCHAR(240), pNumDocumento VARCHAR(240))
BEGIN
    SELECT Id_Cliente FROM com_clientes WHERE NumDocumento = pNumDocumento AND Id_DocIdentidad = pIdDocIdentidad
     ORDER BY Id_Cliente;
END;

CREATE PROCEDURE com_lista_locales_cliente(pIdCliente VARCHAR(240))
BEGIN
    SELECT l.Id_Local, l.Desc_Larga, IF(c.Id_Local IS NULL, '0', '1') AS Sel
      FROM gen_locales l LEFT JOIN com_local_cliente c ON c.Id_Local = l.Id_Local AND c.Id_Cliente = pIdCliente
     ORDER BY l.Desc_Larga;
END;

CREATE PROCEDURE com_procesar_local_cliente(pIdLocal VARCHAR(5), pIdCliente VARCHAR(5))
BEGIN
    DELETE FROM com_local_cliente WHERE Id_Local = pIdLocal AND Id_Cliente = pIdCliente;
    IF ROW_COUNT() = 0 THEN
        INSERT INTO com_local_cliente (Id_Local, Id_Cliente) VALUES (pIdLocal, pIdCliente);
    END IF;
END;

CREATE PROCEDURE com_listado_datos_adic_cliente(pIdCliente VARCHAR(240))
BEGIN
    SELECT Nombre_Campo, CASE Tipo_Valor WHEN 'N' THEN 'Numerico' WHEN 'F' THEN 'Fecha' ELSE 'Caracter' END AS Desc_Tipo,
           Obligatorio, Id_Registro, Tipo_Valor
      FROM com_datos_adicional_clientes WHERE Id_Cliente = pIdCliente ORDER BY RIGHT(Id_Registro, 10);
END;
