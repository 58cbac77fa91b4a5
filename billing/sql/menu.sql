INSERT IGNORE INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, Libre_Acceso, BSuperior) VALUES
    ('M0601',   'E', '\\<Liquidaciones', 'frm_liquidaciones_lista', 'accessories-calculator', 0, 1),
    ('M0602',   'E', '\\<Comprobantes Emitidos', 'frm_listado_doc_emitidos', 'document-send', 0, 1),
    ('M0603',   'S', '\\<Reportes de Consumo', '', 'office-chart-bar', 0, 0),
    ('M060301', 'E', 'Consumo por \\<Franja Horaria', 'frm_genfranjahora', 'chronometer', 0, 0),
    ('M060302', 'E', 'Consumo \\<Detallado por Periodo', 'frm_genexcel_consumos_deta', 'table', 0, 0),
    ('M060303', 'E', 'Consumo de un \\<Comensal', 'frm_rpt_consumo_comensal_periodo', 'document-print', 0, 0),
    ('M0604',   'E', 'Condiciones de \\<Pago', 'frm_condpago_listado', 'view-calendar-day', 0, 0),
    ('M0605',   'E', '\\<Documentos Tributarios', 'frm_doctrib_lista', 'document-multiple', 0, 0),
    ('M0606',   'E', '\\<Series', 'frm_control_series', 'format-list-ordered', 0, 0);
