CREATE TABLE IF NOT EXISTS cja_caja_cabecera (
    Id_Caja          VARCHAR(15) NOT NULL,
    Id_Local         VARCHAR(5) NOT NULL DEFAULT '',
    Correlativo      VARCHAR(10) NOT NULL DEFAULT '',
    Id_Dia           VARCHAR(8) NOT NULL DEFAULT '',
    Id_User          VARCHAR(5) NOT NULL DEFAULT '',
    Id_User_Autoriza VARCHAR(5) NOT NULL DEFAULT '',
    Id_Fondo         VARCHAR(15) NOT NULL DEFAULT '',
    Id_Ope_Apertura  VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Apertura     DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Apertura     DECIMAL(4,0) NOT NULL DEFAULT 0,
    Id_UserCierra    VARCHAR(5) NOT NULL DEFAULT '',
    Id_Ope_Cierre    VARCHAR(15) NOT NULL DEFAULT '',
    Fec_Cierre       DATE NOT NULL DEFAULT '1900-01-01',
    Hor_Cierre       DECIMAL(4,0) NOT NULL DEFAULT 0,
    Monto_Apertura   DECIMAL(14,2) NOT NULL DEFAULT 0,
    Monto_Cierre     DECIMAL(14,2) NOT NULL DEFAULT 0,
    Id_MovAlmacen    VARCHAR(15) NOT NULL DEFAULT '',
    Estado           DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Caja),
    UNIQUE KEY (Id_Local, Correlativo),
    KEY (Id_Local, Estado)
);

CREATE TABLE IF NOT EXISTS prg_botcaja_x_local (
    Id_Registro VARCHAR(15) NOT NULL,
    Id_Local    VARCHAR(5) NOT NULL DEFAULT '',
    Id_Item     VARCHAR(5) NOT NULL DEFAULT '',
    Etiqueta    VARCHAR(20) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Registro),
    KEY (Id_Local)
);
