CREATE TABLE IF NOT EXISTS prg_menu (
    Id_Menu       VARCHAR(11) NOT NULL,
    Tipo_Menu     VARCHAR(1) NOT NULL DEFAULT '',
    Texto_Mostrar VARCHAR(160) NOT NULL DEFAULT '',
    Comando       VARCHAR(240) NOT NULL DEFAULT '',
    Icono         VARCHAR(120) NOT NULL DEFAULT '',
    Libre_Acceso  DECIMAL(1,0) NOT NULL DEFAULT 0,
    BSuperior     DECIMAL(1,0) NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Menu)
);

CREATE TABLE IF NOT EXISTS prg_bsup_x_user (
    Id_Usuario VARCHAR(5) NOT NULL,
    Id_Menu    VARCHAR(11) NOT NULL,
    PRIMARY KEY (Id_Usuario, Id_Menu)
);

-- The pads. Each level adds two digits to its parent's id; each area installs its own entries.
INSERT IGNORE INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, Libre_Acceso, BSuperior) VALUES
    ('M01',   'M', '\\<Sistema', '', '', 1, 0),
    ('M0190', 'E', '\\<Limpiar Archivos Temporales', 'limpiar_tmpfiles', 'edit-clear-history', 1, 0),
    ('M0191', 'E', 'Acerca \\<de', 'frm_acercade', 'help-about', 1, 0),
    ('M02',   'M', '\\<Tablas', '', '', 1, 0),
    ('M03',   'M', '\\<Personal', '', '', 1, 0),
    ('M04',   'M', 'C\\<omercial', '', '', 1, 0),
    ('M05',   'M', '\\<Caja', '', '', 1, 0),
    ('M06',   'M', '\\<Facturación', '', '', 1, 0),
    ('M07',   'M', '\\<Logística', '', '', 1, 0),
    ('M08',   'M', 'P\\<roducción', '', '', 1, 0),
    ('M09',   'M', 'C\\<alidad', '', '', 1, 0);
