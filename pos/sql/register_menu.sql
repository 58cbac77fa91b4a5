INSERT IGNORE INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono, Libre_Acceso, BSuperior) VALUES
    ('M0502',   'E', '\\<Apertura de Caja', 'frm_apertura_caja', 'wallet-open', 0, 1),
    ('M0503',   'E', '\\<Cierre de Caja', 'frm_cierre_caja', 'wallet-closed', 0, 1),
    ('M0504',   'E', '\\<Resumen de Caja', 'frm_resumen_caja', 'view-financial-list', 0, 0),
    ('M0505',   'S', '\\<Fondo de Operaciones', '', 'view-financial-account', 0, 0),
    ('M050501', 'E', '\\<Apertura de Fondo', 'frm_apertura_fondo_operaciones', 'wallet-open', 0, 0),
    ('M050502', 'E', '\\<Registrar Movimiento', 'frm_registro_mov_fondo', 'view-financial-category-income', 0, 0),
    ('M050503', 'E', '\\<Control de Fondo', 'frm_fondos_detalle', 'view-financial-account', 0, 1),
    ('M050504', 'E', 'Co\\<nceptos de Movimiento', 'frm_concepfonope_listado', 'tag', 0, 0),
    ('M0506',   'S', 'C\\<onfiguración', '', 'configure', 0, 0),
    ('M050601', 'E', '\\<Botonera del Local', 'frm_lista_botonera_local', 'view-grid', 0, 0),
    ('M050602', 'E', '\\<Servicios e Items', 'frm_serv_item', 'link', 0, 0),
    ('M050603', 'E', '\\<Medios de Pago y Cobro', 'frm_mpagcob_listado', 'view-financial-account-credit-card', 0, 0),
    ('M050604', 'E', 'Medios \\<Activos', 'frm_set_cobro_caja', 'view-currency-list', 0, 0);
