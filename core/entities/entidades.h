// Written by scripts/entities from the database's tables. Do not edit.
// clang-format off
#pragma once

#include "core/db/aabasent.h"

namespace morvel {

struct cja_caja_cabecera : aabasent {
    QString Id_Caja;
    QString Id_Local;
    QString Correlativo;
    QString Id_Dia;
    QString Id_User;
    QString Id_User_Autoriza;
    QString Id_Fondo;
    QString Id_Ope_Apertura;
    QDate Fec_Apertura;
    int Hor_Apertura = 0;
    QString Id_UserCierra;
    QString Id_Ope_Cierre;
    QDate Fec_Cierre;
    int Hor_Cierre = 0;
    decimal Monto_Apertura;
    decimal Monto_Cierre;
    QString Id_MovAlmacen;
    int Estado = 0;

    static const table_info table;
};

struct cja_registro_anula_venta : aabasent {
    QString Id_Registro;
    QString Id_Venta;
    QString Id_Caja;
    QString Id_User;
    QDate Fec_Anula;
    int Hor_Anula = 0;
    QString Justifica;

    static const table_info table;
};

struct cld_evaluacion_cab : aabasent {
    QString Id_Evaluacion;
    QString Id_Ficha;
    QString Id_Local;
    QString Id_Pers_Auditor;
    QString Id_Pers_Resp_Local;
    int Num_Manipula = 0;
    QDate Fec_Evaluacion;
    int Hor_Evaluacion = 0;
    QDate Fec_Registro;
    QString Id_UserRegistra;
    int Punt_Obtenido = 0;
    decimal Porc_Obtenido;
    int Estado = 0;

    static const table_info table;
};

struct cld_evaluacion_det : aabasent {
    QString Id_Registro;
    QString Id_Evaluacion;
    QString Id_Criterio;
    QString Valor_Obtenido;
    QString Valor_Texto;
    QString Id_User_Regisra;
    QDate Fec_Registro;
    int Hor_Registro = 0;

    static const table_info table;
};

struct cld_fichas_cabecera : aabasent {
    QString Id_Ficha;
    QString Descripcion;
    QString Codigo;
    int Estado = 0;
    int Porc_NoAceptable = 0;
    int Porc_Regular = 0;
    int Porc_Aceptable = 0;

    static const table_info table;
};

struct cld_fichas_criterios : aabasent {
    QString Id_Criterio;
    QString Id_Seccion;
    QString Tipo_Opcion;
    int Valor_Cumple = 0;
    int Valor_NoCumple = 0;
    QString Descripcion;
    int Evalua = 0;
    int Estado = 0;

    static const table_info table;
};

struct cld_fichas_secciones : aabasent {
    QString Id_Seccion;
    QString Id_Ficha;
    QString Descripcion;
    int Estado = 0;

    static const table_info table;
};

struct com_clientes : aabasent {
    QString Id_Cliente;
    QString Tipo_Personeria;
    QString Id_DocIdentidad;
    QString NumDocumento;
    QString RazSocial;
    QString Direccion;
    int Estado = 0;

    static const table_info table;
};

struct com_comensal_set_serv : aabasent {
    QString Id_Registro;
    QDate Fec_Ini;
    QDate Fec_Fin;
    QString Id_Comensal;
    QString Id_Servicio;
    decimal Porc_subv;
    int Cantd_Mx_Sv = 0;
    int ServDieta = 0;
    int Estado = 0;

    static const table_info table;
};

struct com_comensales_cllientes : aabasent {
    QString Id_Registro;
    QString Id_Local_Reg;
    QString Id_Cliente;
    QString Cod_Trabajador;
    QString Id_DocIdent;
    QString NumDocumento;
    QString ApePat;
    QString ApeMat;
    QString Nombres;
    QString Sexo;
    QDate Fec_Nacimiento;

    static const table_info table;
};

struct com_datos_adicional_clientes : aabasent {
    QString Id_Registro;
    QString Id_Cliente;
    QString Nombre_Campo;
    QString Tipo_Valor;
    int Obligatorio = 0;

    static const table_info table;
};

struct com_datos_adicional_comensal : aabasent {
    QString Id_Registro;
    QString Id_Dato;
    QString Id_Comensal;
    QString Id_Cliente;
    QString Valor;

    static const table_info table;
};

struct com_hist_alta_baja_comensal : aabasent {
    QString Id_Registro;
    QString Id_Comensal;
    QDate Fec_Alta;
    QDate Fec_Baja;
    QString Anota_Baja;
    int Estado = 0;

    static const table_info table;
};

struct com_huellas : aabasent {
    QString Id_Comensal;
    QString Id_UserRegistra;
    QDate Fec_Registro;
    int Hor_Registro = 0;
    QByteArray Huella;

    static const table_info table;
};

struct com_local_cliente : aabasent {
    QString Id_Local;
    QString Id_Cliente;

    static const table_info table;
};

struct com_precventa : aabasent {
    QString Id_Registro;
    QString Id_Local;
    QString Id_Item;
    decimal Prec_Afecto;
    decimal Impuesto;
    decimal Prec_Venta;

    static const table_info table;
};

struct com_serv_detventa : aabasent {
    QString Id_RegDetVenta;
    QString Id_Programacion;

    static const table_info table;
};

struct com_venta_cab : aabasent {
    QString Id_Venta;
    QString Id_Local;
    QString Correlativo;
    QString Id_Caja;
    QDate Fecha;
    QString Id_Dia;
    int Hora = 0;
    QString Id_Comensal;
    QString Id_DocIdent;
    QString NumDoc;
    QString RazSoc;
    decimal SubTotal;
    decimal Impuesto;
    decimal Total;
    int Estado = 0;

    static const table_info table;
};

struct com_venta_cobros : aabasent {
    QString Id_Registro;
    QString Id_Venta;
    QString Id_Caja;
    QString Id_Medio;
    decimal Monto;
    QString Id_EntFinac;
    QString CodOpera;
    int Estado = 0;

    static const table_info table;
};

struct com_venta_det : aabasent {
    QString Id_Registro;
    QString Id_Local;
    QString Id_Venta;
    QString Id_Caja;
    QString Id_Comensal;
    QString Id_DocIdent;
    QString NumDoc;
    QString RazSocial;
    QString Id_Item;
    int SDieta = 0;
    int Cantidad = 0;
    decimal PrecUnit;
    decimal SubTotal;
    decimal Impuesto;
    decimal Total;
    int Subsidio = 0;
    QDate Fecha;
    QString IdDia;
    QString Id_Comprobante;
    QString Id_MPago;
    int Estado = 0;

    static const table_info table;
};

struct ctb_condiciones_pago : aabasent {
    QString Id_Condicion;
    QString Desc_Larga;
    QString Desc_Corta;
    int NumDias = 0;
    int Estado = 0;

    static const table_info table;
};

struct ctb_docemitidos_cab : aabasent {
    QString Id_Documento;
    QString Id_Local;
    QString Correlativo;
    QString Id_TipoOperacion;
    QString Id_DocTrib;
    QString Id_Serie;
    QString Serie;
    QString NumComprob;
    QDate Fec_Emision;
    int Hor_Emision = 0;
    QString Id_Cliente;
    QString Id_DocIdent;
    QString NumDocumento;
    QString Razon_Social;
    QString DirCliente;
    decimal Valor_Venta;
    decimal Total_Descuento;
    decimal Total_Exonerado;
    decimal Total_Inafecto;
    decimal Total_Gratuito;
    decimal Total_Gravado;
    decimal Total_IGV;
    decimal Total_ISC;
    decimal Total_ICBPER;
    decimal Importe_Total;
    QString Importe_Letas;
    QString CodHash;
    QString XmlFirmado;
    QString Estado_Snt;
    QString Cod_RptaSunat;
    QString Msg_RptaSunat;
    QString Tick_Sunat;
    QDate Fec_Envio;
    int Hor_Envio = 0;
    QDate Fec_RptaSunat;
    int Hor_RptaSunat = 0;
    QString User_Genera;
    QString Cadena_Qr;
    QString Id_DocTribRef;
    QString Id_DocReferencia;
    QString Motivo_Ref;
    QString Id_MotReferencia;
    decimal Saldo_Documento;
    QString Id_Cond_Pago;
    QDate FecVenc;
    QString Observacion;

    static const table_info table;
};

struct ctb_docemitidos_det : aabasent {
    QString Id_Registro;
    QString Id_Documento;
    int NumLinea = 0;
    QString Id_Item;
    QString Descripcion;
    QString Anota_descrip;
    QString UndMedida;
    decimal Cantidad;
    decimal Val_Unitario;
    decimal Precio_Unitario;
    decimal Descuento;
    decimal Valor_Venta;
    QString AfectacionIgv;
    decimal Base_IGV;
    decimal Porcentaje_IGV;
    decimal Importe_IGV;
    decimal Importe_ISC;
    decimal Importe_ICBPER;
    decimal Importe_Total;
    QString Id_Liquidacion_Id_Item;
    QString Id_RegDetVenta;
    QString Origen;

    static const table_info table;
};

struct ctb_docidentidad_x_doctrib : aabasent {
    QString Id_DocTrib;
    QString Id_DocIdent;

    static const table_info table;
};

struct ctb_doctributario : aabasent {
    QString Id_DocTrib;
    QString Desc_Larga;
    QString Desc_Corta;
    int Tributario = 0;
    QString Cod_Sunat;
    int Emite = 0;
    int Recep = 0;
    int ModElect = 0;
    int Inverso = 0;
    int Estado = 0;
    QString Tipo_Envio;

    static const table_info table;
};

struct ctb_docxpagar : aabasent {
    QString Id_Documento;
    QString Id_DocTrib;
    QString Serie;
    QString NumDoc;
    QDate FecEmision;
    QString Id_CondPago;
    QDate Fec_Vencim;
    QString Id_Emisor;
    decimal Afecto;
    decimal Impuesto;
    decimal Total;
    decimal Saldo;
    QString Id_User_Registra;

    static const table_info table;
};

struct ctb_mpagcob : aabasent {
    QString Id_Medio;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Tipo_Medio;
    int ReqCodigo = 0;
    int AnchoCod = 0;
    int ReqEntidad = 0;
    QString DestCobro;
    int Cobro = 0;
    int Pago = 0;
    int LiqCliente = 0;
    int Estado = 0;

    static const table_info table;
};

struct ctb_resumendiario_cab : aabasent {
    QString Id_Resumen;
    QString Id_Dia;
    QString Correlativo;
    QString Cod_Resumen;
    QDate Fec_Generacion;
    QString Id_UserGenera;
    QDate Fec_Documento;
    QDate Fec_Envio;
    QString Xmlfirmado;
    QString Estado_Snt;
    QString Cod_RptaSunat;
    QString Ticket;

    static const table_info table;
};

struct ctb_resumendiario_det : aabasent {
    QString Id_Registro;
    QString Id_Resumen;
    QString Id_Documento;
    QString NumLin;
    QString Cod_Anula;

    static const table_info table;
};

struct ctb_series : aabasent {
    QString Id_Serie;
    QString CodSerie;
    QString Id_DocTrib;
    QString Id_Local;
    int Correlativo = 0;
    int Estado = 0;

    static const table_info table;
};

struct gen_archivos : aabasent {
    QString Id_Registro;
    QString Descripcion;
    QString Tipo;
    QString Tipo_Vinculo;
    QString Id_Vinculo;
    QByteArray Archivo;
    int Programa = 0;

    static const table_info table;
};

struct gen_archivos_tipo : aabasent {
    QString Id_Tipo;
    QString Descripcion;
    QString Extension;
    QString Imagen;
    int Estado = 0;

    static const table_info table;
};

struct gen_docidentidad : aabasent {
    QString Id_DocIdentidad;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Cod_Sunat;
    int Ancho = 0;
    int Pers_Juridica = 0;
    int Pers_Natural = 0;
    int Estado = 0;

    static const table_info table;
};

struct gen_locales : aabasent {
    QString Id_Local;
    QString Tipo_Local;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Direccion;
    int ImpTiket = 0;
    QString NomImpresora;
    int NumImpTk = 0;
    QString CritBusComensal;
    QString CritBusItem;
    int Estado = 0;
    int Cnt_Produc = 0;

    static const table_info table;
};

struct gen_plantillas : aabasent {
    QString Id_Plantilla;
    QString Id_Local;
    QString Descripcion;
    QString Id_User;
    QString Tipo;

    static const table_info table;
};

struct gen_tcomunes : aabasent {
    QString Id_Registro;
    QString Id_Tabla;
    QString Codigo;
    QString Desc_Larga;
    QString Desc_Corta;
    int Estado = 0;

    static const table_info table;
};

struct gen_ubigeo : aabasent {
    QString Id_Ubigeo;
    QString Descripcion;
    QString Tipo;
    int Cobertura = 0;

    static const table_info table;
};

struct log_almacenes : aabasent {
    QString Id_Almacen;
    QString Desc_Larga;
    QString Desc_Corta;
    decimal Porc_Valoriza;
    int Compras = 0;
    int ProdVen = 0;
    int Estado = 0;

    static const table_info table;
};

struct log_item_servicio : aabasent {
    QString Id_Servicio;
    QString Id_Item;

    static const table_info table;
};

struct log_items : aabasent {
    QString Id_Item;
    QString CodBarra;
    int Cui = 0;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Id_Grupo;
    QString Id_UM_Compra;
    QString Id_UM_Consumo;
    decimal Fx_desglose;
    decimal Fx_Base_Nuticional;
    int Comercial = 0;
    int SrvAlim = 0;
    int Receta = 0;
    int MaqUtenc = 0;
    int Perecible = 0;
    int Control_Stock = 0;
    decimal Caloria;
    decimal Proteina;
    decimal Grasa;
    decimal Carbohidrato;
    decimal Sodio;
    decimal Azucar;
    decimal Fibra;
    int Estado = 0;

    static const table_info table;
};

struct log_movalmacen_cab : aabasent {
    QString Id_Registro;
    QString Id_Local;
    QString Correlativo;
    QString Id_Almacen;
    QString Id_Movimiento;
    QDate Fecha;
    int Hora = 0;
    QString Id_User;

    static const table_info table;
};

struct log_movalmacen_det : aabasent {
    QString Id_Registro;
    QString Id_Cabecera;
    QString Id_Item;
    QString Id_UM_Presenta;
    decimal Cantd_Presenta;
    QString Id_UM_Calculo;
    decimal Cantd_Calculo;
    decimal PU_Compra_Presenta;
    decimal PU_Compra_Calculo;
    decimal PU_Venta_Presenta;
    decimal PU_Venta_Calculo;
    QString Id_DetOCompra;
    QString Id_RegDeVta;
    QString Id_DocPago;
    QString Id_DocCobro;
    QString Ser_Guia;
    QString Num_Guia;

    static const table_info table;
};

struct log_movimientos : aabasent {
    QString Id_Movimiento;
    QString Tipo_Movimiento;
    QString Desc_Larga;
    QString Desc_Corta;
    int Estado = 0;

    static const table_info table;
};

struct log_orden_cabecera : aabasent {
    QString Id_Orden;
    QString Id_Local;
    QString Correativo;
    QString Tipo_Orden;
    QDate Fec_Emision;
    QString Id_CondPago;
    QDate FecAtenc;
    QString Id_Proveedor;
    QString Id_LocAtenc;
    QString Justifica;
    QString Anotacion;
    decimal Monto_Afecto;
    decimal Monto_Impuesto;
    decimal Monto_Total;
    int Estado = 0;
    QString Id_User_Aprueba;
    QDate Fec_Aprueba;
    int Hor_Aprueba = 0;
    QString User_Crea;

    static const table_info table;
};

struct log_orden_detalle : aabasent {
    QString Id_Registro;
    QString Id_Orden;
    QString Id_Item;
    QString Adic_Descripcion;
    QString Id_UndMedida;
    decimal Cantidad;
    decimal Prec_Unit;
    decimal Valor_Compra;
    decimal Valor_Impuesto;
    decimal Total_Compra;
    QString Id_DetRequer;
    decimal Cantd_Ingreso;
    QString Id_User;

    static const table_info table;
};

struct log_proveedores : aabasent {
    QString Id_Proveedor;
    QString Id_DocIdentf;
    QString NumDoc;
    QString RazSocial;
    QString NomComercial;
    QString Direccion;
    QString telef01;
    QString Telef02;
    QString Email01;
    QString Email02;
    QString Id_EntFinac;
    QString NumCuenta;
    QString NumCCI;
    int Estado = 0;

    static const table_info table;
};

struct log_provitem : aabasent {
    QString Id_Item;
    QString Id_Proveedor;
    QString Tipo;
    int Preferente = 0;

    static const table_info table;
};

struct log_requerimiento_cab : aabasent {
    QString Id_Requerimiento;
    QString Id_Local;
    QString Correlativo;
    QString Id_Personal;
    QString Tipo_Requerimiento;
    QDate Fec_Emision;
    QDate Fec_Desde;
    QDate Fec_Hasta;
    QDate Fec_Atencion;
    QString Justifica;
    int Estado = 0;

    static const table_info table;
};

struct log_requerimiento_det : aabasent {
    QString Id_Registro;
    QString Id_Requerimiento;
    QString Tipo_Requerimiento;
    QString Id_Item;
    QString Id_UndMed;
    decimal Cant_Solic;
    int Estado = 0;
    decimal Cantd_Aprobada;
    decimal Cantd_Solic_Proceso;
    QString UndMed_Proceso;
    decimal Fx_UMedida;
    QString Id_User_Aprueba;
    QDate Fec_Aprueba;
    int Hor_Aprueba = 0;
    QString Id_Plantilla;

    static const table_info table;
};

struct log_stocks : aabasent {
    QString Id_Registro;
    QString Id_Item;
    int Cui = 0;
    QString Id_Local;
    QString Id_Almacen;
    QString Id_UndMedida;
    decimal Cantidad;

    static const table_info table;
};

struct log_undmedida : aabasent {
    QString Id_UndMedida;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Cod_Sunat;
    QString TipoMedida;
    int Estado = 0;

    static const table_info table;
};

struct ope_conceptos_fondo_operacion : aabasent {
    QString Id_Concepto;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Tipo;
    int Estado = 0;

    static const table_info table;
};

struct ope_fondos : aabasent {
    QString Id_Fondo;
    QString Id_Local;
    QDate Fec_Apertura;
    QString Descripcion;
    QString Id_User_Resp;
    QDate Fec_Cierre;
    QString Id_User_Apertura;
    decimal Saldo;
    int Estado = 0;

    static const table_info table;
};

struct ope_liquida_cab : aabasent {
    QString Id_Liquidacion;
    QString Id_Local;
    QString Correlativo;
    QDate Fec_Generacion;
    int Hor_Genera = 0;
    QString Id_User_Genera;
    QString Id_Cliente;
    QDate Fec_Desde;
    QDate Fec_Hasta;
    QString Id_Comprobante;
    int Estado = 0;

    static const table_info table;
};

struct ope_liquida_det : aabasent {
    QString Id_Registro;
    QString Id_Liquidacion;
    QString Id_RegDetVenta;
    QString Id_Comensal;
    decimal Empr_Afecto;
    decimal Empr_Impuesto;
    decimal Empr_Total;
    decimal Empl_Afecto;
    decimal Empl_Impuesto;
    decimal Empl_Total;
    decimal Total_Afecto;
    decimal Total_Impuetso;
    decimal Total_LInea;
    int Facturado = 0;

    static const table_info table;
};

struct ope_mov_fondo_operacion : aabasent {
    QString Id_Registro;
    QString Id_Fondo;
    QString Tipo_Movimiento;
    QDate Fecha;
    int Hora = 0;
    QString Id_Concepto;
    QString Desc_Adicional;
    QString Id_Caja;
    QString Id_User;
    int SinDocSustento = 0;
    QString Id_Dt_Sustento;
    QString Ser_Dt_Sustento;
    QString Cor_Dt_Sustento;
    decimal Monto;
    QString Origen;

    static const table_info table;
};

struct padronrucs : aabasent {
    QString Ruc;
    QString Social;
    QString Ubigeo;
    int Activo = 0;
    int Habido = 0;
    QString Direccion;

    static const table_info table;
};

struct prd_despacho_produccion : aabasent {
    QString Id_Registro;
    QString Id_Local;
    QString Corelativo;
    QString Id_Dia;
    int Hora = 0;
    QString Id_Programacion;
    int Cantd_Solic = 0;
    QString Id_MovAlmacen;
    int Cantd_Obtenida = 0;
    int Cantd_Despachada = 0;
    int Habilitado = 0;
    QString Tipo;

    static const table_info table;
};

struct prd_programacion_menu : aabasent {
    QString Id_Programacion;
    QString Id_Local;
    QString Correlativo;
    QString Id_Personal;
    QString Id_Fecha;
    QString Id_Receta;
    QString Id_Servicio;
    int Porc_Solict = 0;
    int Porc_Resulta = 0;
    int Estado = 0;
    QString User_Aprueba;
    QDate Fec_Aprueba;
    int Hor_Aprueba = 0;

    static const table_info table;
};

struct prd_recetas_cab : aabasent {
    QString Id_Receta;
    QString Id_Grupo;
    QString Descripcion;
    int Porciones = 0;
    int Estado = 0;

    static const table_info table;
};

struct prd_recetas_det : aabasent {
    QString Id_Registro;
    QString Id_Receta;
    QString Id_Item;
    decimal Cantidad;
    QString Id_UndMed;

    static const table_info table;
};

struct prg_acciones_cargo_cab : aabasent {
    QString Id_Registro;
    QString Descripcion;

    static const table_info table;
};

struct prg_acciones_cargo_det : aabasent {
    QString Id_Accion;
    QString Id_Cargo;

    static const table_info table;
};

struct prg_botcaja_x_local : aabasent {
    QString Id_Registro;
    QString Id_Local;
    QString Id_Item;
    QString Etiqueta;

    static const table_info table;
};

struct prg_bsup_x_user : aabasent {
    QString Id_Usuario;
    QString Id_Menu;

    static const table_info table;
};

struct prg_calendario : aabasent {
    QString Id_Dia;
    QDate Fecha;
    QString Id_Periodo;
    QString NomPer_Largo;
    QString NomPer_Corto;
    QString NumAnio;
    QString NumMes;
    QString NumDia;
    QString NomMes;
    QString NomDia;
    QString NumSemana;
    int Feriado = 0;

    static const table_info table;
};

struct prg_menu : aabasent {
    QString Id_Menu;
    QString Tipo_Menu;
    QString Texto_Mostrar;
    QString Comando;
    QString Icono;
    int Libre_Acceso = 0;
    int BSuperior = 0;

    static const table_info table;
};

struct prg_modgrupos : aabasent {
    QString Id_Grupo;
    QString Descripcion;

    static const table_info table;
};

struct prg_opcsistema_cab : aabasent {
    QString Id_Opcion;
    QString Titulo_Ventana;
    QString Mensaje;
    int Formato = 0;
    int NumOpc = 0;
    QString Grupo;

    static const table_info table;
};

struct prg_opcsistema_det : aabasent {
    QString Id_Boton;
    QString Id_Opcion;
    QString Texto_Boton;
    QString Tipo_Retorno;
    QString Valor_devolver;

    static const table_info table;
};

struct prg_parametros : aabasent {
    QString Id_Parametro;
    QString Grupo;
    QString Descripcion;
    QString Tipo_Dato;
    QString Valor_Parametro;
    int Acc_Usuario = 0;

    static const table_info table;
};

struct prg_tablas : aabasent {
    QString Id_Tabla;
    QString Grupo;
    QString NomTabla;
    int Ancho_Indice = 0;
    QString Pre_Indice;
    decimal Valor_Indice;
    QString Descripcion;
    int Genera_Indice = 0;
    int Visible_Usuario = 0;

    static const table_info table;
};

struct rhs_areas : aabasent {
    QString Id_Area;
    QString Desc_Larga;
    QString Desc_Corta;
    int Estado = 0;

    static const table_info table;
};

struct rhs_baja_personal : aabasent {
    QString Id_EstTrab;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Cod_Sunat;
    int Estado = 0;

    static const table_info table;
};

struct rhs_cargos : aabasent {
    QString Id_Cargo;
    QString Id_Area;
    QString Desc_Larga;
    QString Desc_Corta;
    int Estado = 0;

    static const table_info table;
};

struct rhs_contratos : aabasent {
    QString Id_Contrato;
    QString Id_Personal;
    QString Id_Local;
    QString Id_Area;
    QString Id_Cargo;
    QString Id_RegLaboral;
    QString Id_TipoContrato;
    QString Id_TipoTrabajador;
    QString Id_CatOcupacion;
    QString Id_Ocupacion;
    QString Id_RegSalud;
    QString Id_EpsSalud;
    QDate Fec_Inicio;
    QDate Fec_Final;
    int SinFIn = 0;
    QString Id_MotBaja;
    int Estado = 0;

    static const table_info table;
};

struct rhs_doc_adjuntos : aabasent {
    QString Id_Registro;
    QString Id_Personal;
    QString Id_Documento;
    QString CodDocumento;
    QString Caracteristica;
    QString Anotacion;
    QDate Fec_Emision;
    QDate Fec_Vencim;
    int Vencimiento = 0;
    int Renovacion = 0;
    QString Id_RegAnterior;
    int Estado = 0;

    static const table_info table;
};

struct rhs_epssalud : aabasent {
    QString Id_EpsSalud;
    QString Id_DocIdentf;
    QString NumDoc;
    QString RazSocial;
    QString Cod_Sunat;
    int EsSalud = 0;
    int Estado = 0;

    static const table_info table;
};

struct rhs_personal : aabasent {
    QString Id_Personal;
    QString Id_DocIdentf;
    QString NumDoc;
    QString ApePat;
    QString ApeMat;
    QString Nombres;
    QString Sexo;
    QDate FecNacim;
    QString Id_Nacionalidad;

    static const table_info table;
};

struct seg_atributos_user_cab : aabasent {
    QString Id_Atributo;
    QString Descripcion;
    int Req_Clave = 0;
    QString Explicacion;
    QString Grupo;

    static const table_info table;
};

struct seg_atributos_user_det : aabasent {
    QString Id_Atributo;
    QString Id_User;

    static const table_info table;
};

struct seg_bitacora : aabasent {
    QString Id_Registro;
    QString Id_Sesion;
    QDate Fecha;
    int Hora = 0;
    QString Id_Tabla;
    QString Accion;
    QString Id_RegTabla;
    QString Mensaje;

    static const table_info table;
};

struct seg_perfiles : aabasent {
    QString Id_Perfil;
    QString Desc_Larga;
    QString Desc_Corta;
    QString Anotacion;
    int Estado = 0;

    static const table_info table;
};

struct seg_permiso_perfil : aabasent {
    QString Id_Perfil;
    QString Id_Menu;

    static const table_info table;
};

struct seg_sesiones : aabasent {
    QString Id_Sesion;
    QString Id_User;
    QDate Fec_Inicio;
    int Hor_Inicio = 0;
    QDate Fec_Cierre;
    int Hor_Final = 0;
    int Estado = 0;

    static const table_info table;
};

struct seg_user_local : aabasent {
    QString Id_User;
    QString Id_Local;

    static const table_info table;
};

struct seg_usuarios : aabasent {
    QString Id_User;
    QString Id_Perfil;
    QString User_Nombre;
    QString User_Clave;
    QString Id_Personal;
    int Super_Usuario = 0;
    int Cambia_Clave = 0;
    QDate FecClaveCaduca;
    int Estado = 0;

    static const table_info table;
};

struct snt_parametricas : aabasent {
    QString Id_Registro;
    QString Id_Tabla;
    QString Codigo;
    QString Cod_Sunat;
    QString Desc_Larga;
    QString Desc_Corta;
    int Estado = 0;

    static const table_info table;
};

std::span<const table_info* const> all_tables();

} // namespace morvel
