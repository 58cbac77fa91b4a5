CREATE TABLE IF NOT EXISTS prg_opcsistema_cab (
    Id_Opcion      VARCHAR(15) NOT NULL,
    Titulo_Ventana VARCHAR(240) NOT NULL DEFAULT '',
    Mensaje        VARCHAR(240) NOT NULL DEFAULT '',
    Formato        DECIMAL(1,0) NOT NULL DEFAULT 0,
    NumOpc         DECIMAL(2,0) NOT NULL DEFAULT 0,
    Grupo          VARCHAR(5) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Opcion)
);

CREATE TABLE IF NOT EXISTS prg_opcsistema_det (
    Id_Boton       VARCHAR(15) NOT NULL,
    Id_Opcion      VARCHAR(15) NOT NULL DEFAULT '',
    Texto_Boton    VARCHAR(240) NOT NULL DEFAULT '',
    Tipo_Retorno   VARCHAR(1) NOT NULL DEFAULT '',
    Valor_devolver VARCHAR(240) NOT NULL DEFAULT '',
    PRIMARY KEY (Id_Boton)
);

CREATE PROCEDURE prg_set_opciones(pIdOpcion VARCHAR(15))
BEGIN
    SELECT c.Titulo_Ventana, c.Mensaje, d.Texto_Boton, d.Tipo_Retorno, d.Valor_devolver
      FROM prg_opcsistema_cab c JOIN prg_opcsistema_det d ON d.Id_Opcion = c.Id_Opcion
     WHERE c.Id_Opcion = pIdOpcion ORDER BY d.Id_Boton;
END;

INSERT IGNORE INTO prg_opcsistema_cab (Id_Opcion, Titulo_Ventana, Mensaje, NumOpc, Grupo) VALUES
    ('001', 'Terminar Requerimiento', '¿Cómo desea terminar el requerimiento?', 3, 'LOG'),
    ('002', 'Aprobar Requerimiento', '¿Qué cantidades desea aprobar?', 3, 'LOG'),
    ('003', 'Terminar Orden', '¿Cómo desea terminar la orden?', 3, 'LOG'),
    ('004', 'Cerrar Liquidación', '¿Cómo desea cerrar la liquidación?', 3, 'OPE'),
    ('005', 'XML Firmado', '¿Qué desea hacer con el XML firmado?', 3, 'CTB');

INSERT IGNORE INTO prg_opcsistema_det (Id_Boton, Id_Opcion, Texto_Boton, Tipo_Retorno, Valor_devolver) VALUES
    ('00101', '001', 'Cerrar', 'C', 'C'),
    ('00102', '001', 'Anular', 'C', 'A'),
    ('00103', '001', 'Cancelar', 'C', 'X'),
    ('00201', '002', 'Todo lo solicitado', 'C', 'S'),
    ('00202', '002', 'Solo lo que falta en stock', 'C', 'C'),
    ('00203', '002', 'Cancelar', 'C', 'X'),
    ('00301', '003', 'Cerrar', 'C', 'C'),
    ('00302', '003', 'Anular', 'C', 'A'),
    ('00303', '003', 'Cancelar', 'C', 'X'),
    ('00401', '004', 'Aprobar', 'C', 'C'),
    ('00402', '004', 'Anular', 'C', 'A'),
    ('00403', '004', 'Cancelar', 'C', 'X'),
    ('00501', '005', 'Abrir', 'C', 'A'),
    ('00502', '005', 'Descargar', 'C', 'D'),
    ('00503', '005', 'Cancelar', 'C', 'X');
