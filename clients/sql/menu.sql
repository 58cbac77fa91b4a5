INSERT IGNORE INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, Libre_Acceso, BSuperior) VALUES
    ('M0401', 'E', '\\<Clientes y Comensales', 'frm_clientes_listado', 'system-users', 0, 1),
    ('M0402', 'E', 'Servicio de \\<Dieta', 'frm_set_habil_dieta', 'food', 0, 0);
