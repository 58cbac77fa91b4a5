INSERT IGNORE INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, Libre_Acceso, BSuperior) VALUES
    ('M0701',   'E', '\\<Items', 'frm_listado_items', 'view-barcode', 0, 0),
    ('M0790',   'S', '\\<Tablas', '', 'view-list-details', 0, 0),
    ('M079001', 'E', '\\<Unidades de Medida', 'frm_undmed_listado', 'measure', 0, 0),
    ('M079002', 'E', '\\<Almacenes', 'frm_almacenes_listado', 'archive-insert', 0, 0),
    ('M079003', 'E', 'Tipos de \\<Movimiento', 'frm_movalmacen_listado', 'exchange-positions', 0, 0),
    ('M0801',   'E', '\\<Recetas', 'frm_panelrecetas', 'address-book-new', 0, 0),
    ('M0802',   'E', '\\<Programación de Menús', 'frm_prog_menu_local_dia', 'view-calendar-day', 0, 0),
    ('M0803',   'E', '\\<Despacho a Producción', 'frm_despachar_porgramacion', 'archive-extract', 0, 0),
    ('M0804',   'E', '\\<Habilitar Producción', 'frm_habilitar_produccion', 'food', 0, 0),
    ('M0805',   'E', 'Reporte de Pro\\<gramación', 'frm_genera_rpt_programacion_menu', 'document-print', 0, 0),
    ('M0806',   'E', 'Reporte de Produ\\<cción', 'frm_rpt_produccion_local_periodo', 'document-print', 0, 0);
