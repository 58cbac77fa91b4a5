INSERT IGNORE INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, Libre_Acceso, BSuperior) VALUES
    ('M0901', 'E', '\\<Evaluaciones', 'frm_listado_evaluaciones', 'view-task', 0, 0),
    ('M0902', 'E', '\\<Fichas de Evaluación', 'frm_setfichacalidad', 'view-form', 0, 0);
