INSERT IGNORE INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, Libre_Acceso, BSuperior) VALUES
    ('M0501', 'E', '\\<Punto de Venta', 'frm_caja', 'view-financial-account-cash', 0, 1);
