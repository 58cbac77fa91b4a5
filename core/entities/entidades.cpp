// Written by scripts/entities from the database's tables. Do not edit.
// clang-format off
#include "core/entities/entidades.h"

namespace morvel {

constexpr column_info cja_caja_cabecera_columns[] = {
    {"Id_Caja", &cja_caja_cabecera::Id_Caja, column_info::key},
    {"Id_Local", &cja_caja_cabecera::Id_Local},
    {"Correlativo", &cja_caja_cabecera::Correlativo},
    {"Id_Dia", &cja_caja_cabecera::Id_Dia},
    {"Id_User", &cja_caja_cabecera::Id_User},
    {"Id_User_Autoriza", &cja_caja_cabecera::Id_User_Autoriza},
    {"Id_Fondo", &cja_caja_cabecera::Id_Fondo},
    {"Id_Ope_Apertura", &cja_caja_cabecera::Id_Ope_Apertura},
    {"Fec_Apertura", &cja_caja_cabecera::Fec_Apertura},
    {"Hor_Apertura", &cja_caja_cabecera::Hor_Apertura},
    {"Id_UserCierra", &cja_caja_cabecera::Id_UserCierra},
    {"Id_Ope_Cierre", &cja_caja_cabecera::Id_Ope_Cierre},
    {"Fec_Cierre", &cja_caja_cabecera::Fec_Cierre},
    {"Hor_Cierre", &cja_caja_cabecera::Hor_Cierre},
    {"Monto_Apertura", &cja_caja_cabecera::Monto_Apertura},
    {"Monto_Cierre", &cja_caja_cabecera::Monto_Cierre},
    {"Id_MovAlmacen", &cja_caja_cabecera::Id_MovAlmacen},
    {"Estado", &cja_caja_cabecera::Estado},
};
constinit const table_info cja_caja_cabecera::table{"cja_caja_cabecera", cja_caja_cabecera_columns, make_entity<cja_caja_cabecera>};

constexpr column_info cja_registro_anula_venta_columns[] = {
    {"Id_Registro", &cja_registro_anula_venta::Id_Registro, column_info::key},
    {"Id_Venta", &cja_registro_anula_venta::Id_Venta},
    {"Id_Caja", &cja_registro_anula_venta::Id_Caja},
    {"Id_User", &cja_registro_anula_venta::Id_User},
    {"Fec_Anula", &cja_registro_anula_venta::Fec_Anula},
    {"Hor_Anula", &cja_registro_anula_venta::Hor_Anula},
    {"Justifica", &cja_registro_anula_venta::Justifica},
};
constinit const table_info cja_registro_anula_venta::table{"cja_registro_anula_venta", cja_registro_anula_venta_columns, make_entity<cja_registro_anula_venta>};

constexpr column_info cld_evaluacion_cab_columns[] = {
    {"Id_Evaluacion", &cld_evaluacion_cab::Id_Evaluacion, column_info::key},
    {"Id_Ficha", &cld_evaluacion_cab::Id_Ficha},
    {"Id_Local", &cld_evaluacion_cab::Id_Local},
    {"Id_Pers_Auditor", &cld_evaluacion_cab::Id_Pers_Auditor},
    {"Id_Pers_Resp_Local", &cld_evaluacion_cab::Id_Pers_Resp_Local},
    {"Num_Manipula", &cld_evaluacion_cab::Num_Manipula},
    {"Fec_Evaluacion", &cld_evaluacion_cab::Fec_Evaluacion},
    {"Hor_Evaluacion", &cld_evaluacion_cab::Hor_Evaluacion},
    {"Fec_Registro", &cld_evaluacion_cab::Fec_Registro},
    {"Id_UserRegistra", &cld_evaluacion_cab::Id_UserRegistra},
    {"Punt_Obtenido", &cld_evaluacion_cab::Punt_Obtenido},
    {"Porc_Obtenido", &cld_evaluacion_cab::Porc_Obtenido},
    {"Estado", &cld_evaluacion_cab::Estado},
};
constinit const table_info cld_evaluacion_cab::table{"cld_evaluacion_cab", cld_evaluacion_cab_columns, make_entity<cld_evaluacion_cab>};

constexpr column_info cld_evaluacion_det_columns[] = {
    {"Id_Registro", &cld_evaluacion_det::Id_Registro, column_info::key},
    {"Id_Evaluacion", &cld_evaluacion_det::Id_Evaluacion},
    {"Id_Criterio", &cld_evaluacion_det::Id_Criterio},
    {"Valor_Obtenido", &cld_evaluacion_det::Valor_Obtenido},
    {"Valor_Texto", &cld_evaluacion_det::Valor_Texto},
    {"Id_User_Regisra", &cld_evaluacion_det::Id_User_Regisra},
    {"Fec_Registro", &cld_evaluacion_det::Fec_Registro},
    {"Hor_Registro", &cld_evaluacion_det::Hor_Registro},
};
constinit const table_info cld_evaluacion_det::table{"cld_evaluacion_det", cld_evaluacion_det_columns, make_entity<cld_evaluacion_det>};

constexpr column_info cld_fichas_cabecera_columns[] = {
    {"Id_Ficha", &cld_fichas_cabecera::Id_Ficha, column_info::key},
    {"Descripcion", &cld_fichas_cabecera::Descripcion},
    {"Codigo", &cld_fichas_cabecera::Codigo},
    {"Estado", &cld_fichas_cabecera::Estado},
    {"Porc_NoAceptable", &cld_fichas_cabecera::Porc_NoAceptable},
    {"Porc_Regular", &cld_fichas_cabecera::Porc_Regular},
    {"Porc_Aceptable", &cld_fichas_cabecera::Porc_Aceptable},
};
constinit const table_info cld_fichas_cabecera::table{"cld_fichas_cabecera", cld_fichas_cabecera_columns, make_entity<cld_fichas_cabecera>};

constexpr column_info cld_fichas_criterios_columns[] = {
    {"Id_Criterio", &cld_fichas_criterios::Id_Criterio, column_info::key},
    {"Id_Seccion", &cld_fichas_criterios::Id_Seccion},
    {"Tipo_Opcion", &cld_fichas_criterios::Tipo_Opcion},
    {"Valor_Cumple", &cld_fichas_criterios::Valor_Cumple},
    {"Valor_NoCumple", &cld_fichas_criterios::Valor_NoCumple},
    {"Descripcion", &cld_fichas_criterios::Descripcion},
    {"Evalua", &cld_fichas_criterios::Evalua},
    {"Estado", &cld_fichas_criterios::Estado},
};
constinit const table_info cld_fichas_criterios::table{"cld_fichas_criterios", cld_fichas_criterios_columns, make_entity<cld_fichas_criterios>};

constexpr column_info cld_fichas_secciones_columns[] = {
    {"Id_Seccion", &cld_fichas_secciones::Id_Seccion, column_info::key},
    {"Id_Ficha", &cld_fichas_secciones::Id_Ficha},
    {"Descripcion", &cld_fichas_secciones::Descripcion},
    {"Estado", &cld_fichas_secciones::Estado},
};
constinit const table_info cld_fichas_secciones::table{"cld_fichas_secciones", cld_fichas_secciones_columns, make_entity<cld_fichas_secciones>};

constexpr column_info com_clientes_columns[] = {
    {"Id_Cliente", &com_clientes::Id_Cliente, column_info::key},
    {"Tipo_Personeria", &com_clientes::Tipo_Personeria},
    {"Id_DocIdentidad", &com_clientes::Id_DocIdentidad},
    {"NumDocumento", &com_clientes::NumDocumento},
    {"RazSocial", &com_clientes::RazSocial},
    {"Direccion", &com_clientes::Direccion},
    {"Estado", &com_clientes::Estado},
};
constinit const table_info com_clientes::table{"com_clientes", com_clientes_columns, make_entity<com_clientes>};

constexpr column_info com_comensal_set_serv_columns[] = {
    {"Id_Registro", &com_comensal_set_serv::Id_Registro, column_info::key},
    {"Fec_Ini", &com_comensal_set_serv::Fec_Ini},
    {"Fec_Fin", &com_comensal_set_serv::Fec_Fin},
    {"Id_Comensal", &com_comensal_set_serv::Id_Comensal},
    {"Id_Servicio", &com_comensal_set_serv::Id_Servicio},
    {"Porc_subv", &com_comensal_set_serv::Porc_subv},
    {"Cantd_Mx_Sv", &com_comensal_set_serv::Cantd_Mx_Sv},
    {"ServDieta", &com_comensal_set_serv::ServDieta},
    {"Estado", &com_comensal_set_serv::Estado},
};
constinit const table_info com_comensal_set_serv::table{"com_comensal_set_serv", com_comensal_set_serv_columns, make_entity<com_comensal_set_serv>};

constexpr column_info com_comensales_cllientes_columns[] = {
    {"Id_Registro", &com_comensales_cllientes::Id_Registro, column_info::key},
    {"Id_Local_Reg", &com_comensales_cllientes::Id_Local_Reg},
    {"Id_Cliente", &com_comensales_cllientes::Id_Cliente},
    {"Cod_Trabajador", &com_comensales_cllientes::Cod_Trabajador},
    {"Id_DocIdent", &com_comensales_cllientes::Id_DocIdent},
    {"NumDocumento", &com_comensales_cllientes::NumDocumento},
    {"ApePat", &com_comensales_cllientes::ApePat},
    {"ApeMat", &com_comensales_cllientes::ApeMat},
    {"Nombres", &com_comensales_cllientes::Nombres},
    {"Sexo", &com_comensales_cllientes::Sexo},
    {"Fec_Nacimiento", &com_comensales_cllientes::Fec_Nacimiento},
};
constinit const table_info com_comensales_cllientes::table{"com_comensales_cllientes", com_comensales_cllientes_columns, make_entity<com_comensales_cllientes>};

constexpr column_info com_datos_adicional_clientes_columns[] = {
    {"Id_Registro", &com_datos_adicional_clientes::Id_Registro, column_info::key},
    {"Id_Cliente", &com_datos_adicional_clientes::Id_Cliente},
    {"Nombre_Campo", &com_datos_adicional_clientes::Nombre_Campo},
    {"Tipo_Valor", &com_datos_adicional_clientes::Tipo_Valor},
    {"Obligatorio", &com_datos_adicional_clientes::Obligatorio},
};
constinit const table_info com_datos_adicional_clientes::table{"com_datos_adicional_clientes", com_datos_adicional_clientes_columns, make_entity<com_datos_adicional_clientes>};

constexpr column_info com_datos_adicional_comensal_columns[] = {
    {"Id_Registro", &com_datos_adicional_comensal::Id_Registro, column_info::key},
    {"Id_Dato", &com_datos_adicional_comensal::Id_Dato},
    {"Id_Comensal", &com_datos_adicional_comensal::Id_Comensal},
    {"Id_Cliente", &com_datos_adicional_comensal::Id_Cliente},
    {"Valor", &com_datos_adicional_comensal::Valor},
};
constinit const table_info com_datos_adicional_comensal::table{"com_datos_adicional_comensal", com_datos_adicional_comensal_columns, make_entity<com_datos_adicional_comensal>};

constexpr column_info com_hist_alta_baja_comensal_columns[] = {
    {"Id_Registro", &com_hist_alta_baja_comensal::Id_Registro, column_info::key},
    {"Id_Comensal", &com_hist_alta_baja_comensal::Id_Comensal},
    {"Fec_Alta", &com_hist_alta_baja_comensal::Fec_Alta},
    {"Fec_Baja", &com_hist_alta_baja_comensal::Fec_Baja},
    {"Anota_Baja", &com_hist_alta_baja_comensal::Anota_Baja},
    {"Estado", &com_hist_alta_baja_comensal::Estado},
};
constinit const table_info com_hist_alta_baja_comensal::table{"com_hist_alta_baja_comensal", com_hist_alta_baja_comensal_columns, make_entity<com_hist_alta_baja_comensal>};

constexpr column_info com_huellas_columns[] = {
    {"Id_Comensal", &com_huellas::Id_Comensal, column_info::key},
    {"Id_UserRegistra", &com_huellas::Id_UserRegistra},
    {"Fec_Registro", &com_huellas::Fec_Registro},
    {"Hor_Registro", &com_huellas::Hor_Registro},
    {"Huella", &com_huellas::Huella},
};
constinit const table_info com_huellas::table{"com_huellas", com_huellas_columns, make_entity<com_huellas>};

constexpr column_info com_local_cliente_columns[] = {
    {"Id_Local", &com_local_cliente::Id_Local, column_info::key},
    {"Id_Cliente", &com_local_cliente::Id_Cliente, column_info::key},
};
constinit const table_info com_local_cliente::table{"com_local_cliente", com_local_cliente_columns, make_entity<com_local_cliente>};

constexpr column_info com_precventa_columns[] = {
    {"Id_Registro", &com_precventa::Id_Registro, column_info::key},
    {"Id_Local", &com_precventa::Id_Local},
    {"Id_Item", &com_precventa::Id_Item},
    {"Prec_Afecto", &com_precventa::Prec_Afecto},
    {"Impuesto", &com_precventa::Impuesto},
    {"Prec_Venta", &com_precventa::Prec_Venta},
};
constinit const table_info com_precventa::table{"com_precventa", com_precventa_columns, make_entity<com_precventa>};

constexpr column_info com_serv_detventa_columns[] = {
    {"Id_RegDetVenta", &com_serv_detventa::Id_RegDetVenta, column_info::key},
    {"Id_Programacion", &com_serv_detventa::Id_Programacion, column_info::key},
};
constinit const table_info com_serv_detventa::table{"com_serv_detventa", com_serv_detventa_columns, make_entity<com_serv_detventa>};

constexpr column_info com_venta_cab_columns[] = {
    {"Id_Venta", &com_venta_cab::Id_Venta, column_info::key},
    {"Id_Local", &com_venta_cab::Id_Local},
    {"Correlativo", &com_venta_cab::Correlativo},
    {"Id_Caja", &com_venta_cab::Id_Caja},
    {"Fecha", &com_venta_cab::Fecha},
    {"Id_Dia", &com_venta_cab::Id_Dia},
    {"Hora", &com_venta_cab::Hora},
    {"Id_Comensal", &com_venta_cab::Id_Comensal},
    {"Id_DocIdent", &com_venta_cab::Id_DocIdent},
    {"NumDoc", &com_venta_cab::NumDoc},
    {"RazSoc", &com_venta_cab::RazSoc},
    {"SubTotal", &com_venta_cab::SubTotal},
    {"Impuesto", &com_venta_cab::Impuesto},
    {"Total", &com_venta_cab::Total},
    {"Estado", &com_venta_cab::Estado},
};
constinit const table_info com_venta_cab::table{"com_venta_cab", com_venta_cab_columns, make_entity<com_venta_cab>};

constexpr column_info com_venta_cobros_columns[] = {
    {"Id_Registro", &com_venta_cobros::Id_Registro, column_info::key},
    {"Id_Venta", &com_venta_cobros::Id_Venta},
    {"Id_Caja", &com_venta_cobros::Id_Caja},
    {"Id_Medio", &com_venta_cobros::Id_Medio},
    {"Monto", &com_venta_cobros::Monto},
    {"Id_EntFinac", &com_venta_cobros::Id_EntFinac},
    {"CodOpera", &com_venta_cobros::CodOpera},
    {"Estado", &com_venta_cobros::Estado},
};
constinit const table_info com_venta_cobros::table{"com_venta_cobros", com_venta_cobros_columns, make_entity<com_venta_cobros>};

constexpr column_info com_venta_det_columns[] = {
    {"Id_Registro", &com_venta_det::Id_Registro, column_info::key},
    {"Id_Local", &com_venta_det::Id_Local},
    {"Id_Venta", &com_venta_det::Id_Venta},
    {"Id_Caja", &com_venta_det::Id_Caja},
    {"Id_Comensal", &com_venta_det::Id_Comensal},
    {"Id_DocIdent", &com_venta_det::Id_DocIdent},
    {"NumDoc", &com_venta_det::NumDoc},
    {"RazSocial", &com_venta_det::RazSocial},
    {"Id_Item", &com_venta_det::Id_Item},
    {"SDieta", &com_venta_det::SDieta},
    {"Cantidad", &com_venta_det::Cantidad},
    {"PrecUnit", &com_venta_det::PrecUnit},
    {"SubTotal", &com_venta_det::SubTotal},
    {"Impuesto", &com_venta_det::Impuesto},
    {"Total", &com_venta_det::Total},
    {"Subsidio", &com_venta_det::Subsidio},
    {"Fecha", &com_venta_det::Fecha},
    {"IdDia", &com_venta_det::IdDia},
    {"Id_Comprobante", &com_venta_det::Id_Comprobante},
    {"Id_MPago", &com_venta_det::Id_MPago},
    {"Estado", &com_venta_det::Estado},
};
constinit const table_info com_venta_det::table{"com_venta_det", com_venta_det_columns, make_entity<com_venta_det>};

constexpr column_info ctb_condiciones_pago_columns[] = {
    {"Id_Condicion", &ctb_condiciones_pago::Id_Condicion, column_info::key},
    {"Desc_Larga", &ctb_condiciones_pago::Desc_Larga},
    {"Desc_Corta", &ctb_condiciones_pago::Desc_Corta},
    {"NumDias", &ctb_condiciones_pago::NumDias},
    {"Estado", &ctb_condiciones_pago::Estado},
};
constinit const table_info ctb_condiciones_pago::table{"ctb_condiciones_pago", ctb_condiciones_pago_columns, make_entity<ctb_condiciones_pago>};

constexpr column_info ctb_docemitidos_cab_columns[] = {
    {"Id_Documento", &ctb_docemitidos_cab::Id_Documento, column_info::key},
    {"Id_Local", &ctb_docemitidos_cab::Id_Local},
    {"Correlativo", &ctb_docemitidos_cab::Correlativo},
    {"Id_TipoOperacion", &ctb_docemitidos_cab::Id_TipoOperacion},
    {"Id_DocTrib", &ctb_docemitidos_cab::Id_DocTrib},
    {"Id_Serie", &ctb_docemitidos_cab::Id_Serie},
    {"Serie", &ctb_docemitidos_cab::Serie},
    {"NumComprob", &ctb_docemitidos_cab::NumComprob},
    {"Fec_Emision", &ctb_docemitidos_cab::Fec_Emision},
    {"Hor_Emision", &ctb_docemitidos_cab::Hor_Emision},
    {"Id_Cliente", &ctb_docemitidos_cab::Id_Cliente},
    {"Id_DocIdent", &ctb_docemitidos_cab::Id_DocIdent},
    {"NumDocumento", &ctb_docemitidos_cab::NumDocumento},
    {"Razon_Social", &ctb_docemitidos_cab::Razon_Social},
    {"DirCliente", &ctb_docemitidos_cab::DirCliente},
    {"Valor_Venta", &ctb_docemitidos_cab::Valor_Venta},
    {"Total_Descuento", &ctb_docemitidos_cab::Total_Descuento},
    {"Total_Exonerado", &ctb_docemitidos_cab::Total_Exonerado},
    {"Total_Inafecto", &ctb_docemitidos_cab::Total_Inafecto},
    {"Total_Gratuito", &ctb_docemitidos_cab::Total_Gratuito},
    {"Total_Gravado", &ctb_docemitidos_cab::Total_Gravado},
    {"Total_IGV", &ctb_docemitidos_cab::Total_IGV},
    {"Total_ISC", &ctb_docemitidos_cab::Total_ISC},
    {"Total_ICBPER", &ctb_docemitidos_cab::Total_ICBPER},
    {"Importe_Total", &ctb_docemitidos_cab::Importe_Total},
    {"Importe_Letas", &ctb_docemitidos_cab::Importe_Letas},
    {"CodHash", &ctb_docemitidos_cab::CodHash},
    {"XmlFirmado", &ctb_docemitidos_cab::XmlFirmado, column_info::long_text},
    {"Estado_Snt", &ctb_docemitidos_cab::Estado_Snt},
    {"Cod_RptaSunat", &ctb_docemitidos_cab::Cod_RptaSunat},
    {"Msg_RptaSunat", &ctb_docemitidos_cab::Msg_RptaSunat, column_info::long_text},
    {"Tick_Sunat", &ctb_docemitidos_cab::Tick_Sunat},
    {"Fec_Envio", &ctb_docemitidos_cab::Fec_Envio},
    {"Hor_Envio", &ctb_docemitidos_cab::Hor_Envio},
    {"Fec_RptaSunat", &ctb_docemitidos_cab::Fec_RptaSunat},
    {"Hor_RptaSunat", &ctb_docemitidos_cab::Hor_RptaSunat},
    {"User_Genera", &ctb_docemitidos_cab::User_Genera},
    {"Cadena_Qr", &ctb_docemitidos_cab::Cadena_Qr, column_info::long_text},
    {"Id_DocTribRef", &ctb_docemitidos_cab::Id_DocTribRef},
    {"Id_DocReferencia", &ctb_docemitidos_cab::Id_DocReferencia},
    {"Motivo_Ref", &ctb_docemitidos_cab::Motivo_Ref},
    {"Id_MotReferencia", &ctb_docemitidos_cab::Id_MotReferencia},
    {"Saldo_Documento", &ctb_docemitidos_cab::Saldo_Documento},
    {"Id_Cond_Pago", &ctb_docemitidos_cab::Id_Cond_Pago},
    {"FecVenc", &ctb_docemitidos_cab::FecVenc},
    {"Observacion", &ctb_docemitidos_cab::Observacion, column_info::long_text},
};
constinit const table_info ctb_docemitidos_cab::table{"ctb_docemitidos_cab", ctb_docemitidos_cab_columns, make_entity<ctb_docemitidos_cab>};

constexpr column_info ctb_docemitidos_det_columns[] = {
    {"Id_Registro", &ctb_docemitidos_det::Id_Registro, column_info::key},
    {"Id_Documento", &ctb_docemitidos_det::Id_Documento},
    {"NumLinea", &ctb_docemitidos_det::NumLinea},
    {"Id_Item", &ctb_docemitidos_det::Id_Item},
    {"Descripcion", &ctb_docemitidos_det::Descripcion},
    {"Anota_descrip", &ctb_docemitidos_det::Anota_descrip},
    {"UndMedida", &ctb_docemitidos_det::UndMedida},
    {"Cantidad", &ctb_docemitidos_det::Cantidad},
    {"Val_Unitario", &ctb_docemitidos_det::Val_Unitario},
    {"Precio_Unitario", &ctb_docemitidos_det::Precio_Unitario},
    {"Descuento", &ctb_docemitidos_det::Descuento},
    {"Valor_Venta", &ctb_docemitidos_det::Valor_Venta},
    {"AfectacionIgv", &ctb_docemitidos_det::AfectacionIgv},
    {"Base_IGV", &ctb_docemitidos_det::Base_IGV},
    {"Porcentaje_IGV", &ctb_docemitidos_det::Porcentaje_IGV},
    {"Importe_IGV", &ctb_docemitidos_det::Importe_IGV},
    {"Importe_ISC", &ctb_docemitidos_det::Importe_ISC},
    {"Importe_ICBPER", &ctb_docemitidos_det::Importe_ICBPER},
    {"Importe_Total", &ctb_docemitidos_det::Importe_Total},
    {"Id_Liquidacion_Id_Item", &ctb_docemitidos_det::Id_Liquidacion_Id_Item},
    {"Id_RegDetVenta", &ctb_docemitidos_det::Id_RegDetVenta},
    {"Origen", &ctb_docemitidos_det::Origen},
};
constinit const table_info ctb_docemitidos_det::table{"ctb_docemitidos_det", ctb_docemitidos_det_columns, make_entity<ctb_docemitidos_det>};

constexpr column_info ctb_docidentidad_x_doctrib_columns[] = {
    {"Id_DocTrib", &ctb_docidentidad_x_doctrib::Id_DocTrib, column_info::key},
    {"Id_DocIdent", &ctb_docidentidad_x_doctrib::Id_DocIdent, column_info::key},
};
constinit const table_info ctb_docidentidad_x_doctrib::table{"ctb_docidentidad_x_doctrib", ctb_docidentidad_x_doctrib_columns, make_entity<ctb_docidentidad_x_doctrib>};

constexpr column_info ctb_doctributario_columns[] = {
    {"Id_DocTrib", &ctb_doctributario::Id_DocTrib, column_info::key},
    {"Desc_Larga", &ctb_doctributario::Desc_Larga},
    {"Desc_Corta", &ctb_doctributario::Desc_Corta},
    {"Tributario", &ctb_doctributario::Tributario},
    {"Cod_Sunat", &ctb_doctributario::Cod_Sunat},
    {"Emite", &ctb_doctributario::Emite},
    {"Recep", &ctb_doctributario::Recep},
    {"ModElect", &ctb_doctributario::ModElect},
    {"Inverso", &ctb_doctributario::Inverso},
    {"Estado", &ctb_doctributario::Estado},
    {"Tipo_Envio", &ctb_doctributario::Tipo_Envio},
};
constinit const table_info ctb_doctributario::table{"ctb_doctributario", ctb_doctributario_columns, make_entity<ctb_doctributario>};

constexpr column_info ctb_docxpagar_columns[] = {
    {"Id_Documento", &ctb_docxpagar::Id_Documento, column_info::key},
    {"Id_DocTrib", &ctb_docxpagar::Id_DocTrib},
    {"Serie", &ctb_docxpagar::Serie},
    {"NumDoc", &ctb_docxpagar::NumDoc},
    {"FecEmision", &ctb_docxpagar::FecEmision},
    {"Id_CondPago", &ctb_docxpagar::Id_CondPago},
    {"Fec_Vencim", &ctb_docxpagar::Fec_Vencim},
    {"Id_Emisor", &ctb_docxpagar::Id_Emisor},
    {"Afecto", &ctb_docxpagar::Afecto},
    {"Impuesto", &ctb_docxpagar::Impuesto},
    {"Total", &ctb_docxpagar::Total},
    {"Saldo", &ctb_docxpagar::Saldo},
    {"Id_User_Registra", &ctb_docxpagar::Id_User_Registra},
};
constinit const table_info ctb_docxpagar::table{"ctb_docxpagar", ctb_docxpagar_columns, make_entity<ctb_docxpagar>};

constexpr column_info ctb_mpagcob_columns[] = {
    {"Id_Medio", &ctb_mpagcob::Id_Medio, column_info::key},
    {"Desc_Larga", &ctb_mpagcob::Desc_Larga},
    {"Desc_Corta", &ctb_mpagcob::Desc_Corta},
    {"Tipo_Medio", &ctb_mpagcob::Tipo_Medio},
    {"ReqCodigo", &ctb_mpagcob::ReqCodigo},
    {"AnchoCod", &ctb_mpagcob::AnchoCod},
    {"ReqEntidad", &ctb_mpagcob::ReqEntidad},
    {"DestCobro", &ctb_mpagcob::DestCobro},
    {"Cobro", &ctb_mpagcob::Cobro},
    {"Pago", &ctb_mpagcob::Pago},
    {"LiqCliente", &ctb_mpagcob::LiqCliente},
    {"Estado", &ctb_mpagcob::Estado},
};
constinit const table_info ctb_mpagcob::table{"ctb_mpagcob", ctb_mpagcob_columns, make_entity<ctb_mpagcob>};

constexpr column_info ctb_resumendiario_cab_columns[] = {
    {"Id_Resumen", &ctb_resumendiario_cab::Id_Resumen, column_info::key},
    {"Id_Dia", &ctb_resumendiario_cab::Id_Dia},
    {"Correlativo", &ctb_resumendiario_cab::Correlativo},
    {"Cod_Resumen", &ctb_resumendiario_cab::Cod_Resumen},
    {"Fec_Generacion", &ctb_resumendiario_cab::Fec_Generacion},
    {"Id_UserGenera", &ctb_resumendiario_cab::Id_UserGenera},
    {"Fec_Documento", &ctb_resumendiario_cab::Fec_Documento},
    {"Fec_Envio", &ctb_resumendiario_cab::Fec_Envio},
    {"Xmlfirmado", &ctb_resumendiario_cab::Xmlfirmado, column_info::long_text},
    {"Estado_Snt", &ctb_resumendiario_cab::Estado_Snt},
    {"Cod_RptaSunat", &ctb_resumendiario_cab::Cod_RptaSunat},
    {"Ticket", &ctb_resumendiario_cab::Ticket},
};
constinit const table_info ctb_resumendiario_cab::table{"ctb_resumendiario_cab", ctb_resumendiario_cab_columns, make_entity<ctb_resumendiario_cab>};

constexpr column_info ctb_resumendiario_det_columns[] = {
    {"Id_Registro", &ctb_resumendiario_det::Id_Registro, column_info::key},
    {"Id_Resumen", &ctb_resumendiario_det::Id_Resumen},
    {"Id_Documento", &ctb_resumendiario_det::Id_Documento},
    {"NumLin", &ctb_resumendiario_det::NumLin},
    {"Cod_Anula", &ctb_resumendiario_det::Cod_Anula},
};
constinit const table_info ctb_resumendiario_det::table{"ctb_resumendiario_det", ctb_resumendiario_det_columns, make_entity<ctb_resumendiario_det>};

constexpr column_info ctb_series_columns[] = {
    {"Id_Serie", &ctb_series::Id_Serie, column_info::key},
    {"CodSerie", &ctb_series::CodSerie},
    {"Id_DocTrib", &ctb_series::Id_DocTrib},
    {"Id_Local", &ctb_series::Id_Local},
    {"Correlativo", &ctb_series::Correlativo},
    {"Estado", &ctb_series::Estado},
};
constinit const table_info ctb_series::table{"ctb_series", ctb_series_columns, make_entity<ctb_series>};

constexpr column_info gen_archivos_columns[] = {
    {"Id_Registro", &gen_archivos::Id_Registro, column_info::key},
    {"Descripcion", &gen_archivos::Descripcion},
    {"Tipo", &gen_archivos::Tipo},
    {"Tipo_Vinculo", &gen_archivos::Tipo_Vinculo},
    {"Id_Vinculo", &gen_archivos::Id_Vinculo},
    {"Archivo", &gen_archivos::Archivo},
    {"Programa", &gen_archivos::Programa},
};
constinit const table_info gen_archivos::table{"gen_archivos", gen_archivos_columns, make_entity<gen_archivos>};

constexpr column_info gen_archivos_tipo_columns[] = {
    {"Id_Tipo", &gen_archivos_tipo::Id_Tipo, column_info::key},
    {"Descripcion", &gen_archivos_tipo::Descripcion},
    {"Extension", &gen_archivos_tipo::Extension},
    {"Imagen", &gen_archivos_tipo::Imagen},
    {"Estado", &gen_archivos_tipo::Estado},
};
constinit const table_info gen_archivos_tipo::table{"gen_archivos_tipo", gen_archivos_tipo_columns, make_entity<gen_archivos_tipo>};

constexpr column_info gen_docidentidad_columns[] = {
    {"Id_DocIdentidad", &gen_docidentidad::Id_DocIdentidad, column_info::key},
    {"Desc_Larga", &gen_docidentidad::Desc_Larga},
    {"Desc_Corta", &gen_docidentidad::Desc_Corta},
    {"Cod_Sunat", &gen_docidentidad::Cod_Sunat},
    {"Ancho", &gen_docidentidad::Ancho},
    {"Pers_Juridica", &gen_docidentidad::Pers_Juridica},
    {"Pers_Natural", &gen_docidentidad::Pers_Natural},
    {"Estado", &gen_docidentidad::Estado},
};
constinit const table_info gen_docidentidad::table{"gen_docidentidad", gen_docidentidad_columns, make_entity<gen_docidentidad>};

constexpr column_info gen_locales_columns[] = {
    {"Id_Local", &gen_locales::Id_Local, column_info::key},
    {"Tipo_Local", &gen_locales::Tipo_Local},
    {"Desc_Larga", &gen_locales::Desc_Larga},
    {"Desc_Corta", &gen_locales::Desc_Corta},
    {"Direccion", &gen_locales::Direccion},
    {"ImpTiket", &gen_locales::ImpTiket},
    {"NomImpresora", &gen_locales::NomImpresora},
    {"NumImpTk", &gen_locales::NumImpTk, column_info::read_only},
    {"CritBusComensal", &gen_locales::CritBusComensal},
    {"CritBusItem", &gen_locales::CritBusItem},
    {"Estado", &gen_locales::Estado},
    {"Cnt_Produc", &gen_locales::Cnt_Produc},
};
constinit const table_info gen_locales::table{"gen_locales", gen_locales_columns, make_entity<gen_locales>};

constexpr column_info gen_plantillas_columns[] = {
    {"Id_Plantilla", &gen_plantillas::Id_Plantilla, column_info::key},
    {"Id_Local", &gen_plantillas::Id_Local},
    {"Descripcion", &gen_plantillas::Descripcion},
    {"Id_User", &gen_plantillas::Id_User},
    {"Tipo", &gen_plantillas::Tipo},
};
constinit const table_info gen_plantillas::table{"gen_plantillas", gen_plantillas_columns, make_entity<gen_plantillas>};

constexpr column_info gen_tcomunes_columns[] = {
    {"Id_Registro", &gen_tcomunes::Id_Registro, column_info::key},
    {"Id_Tabla", &gen_tcomunes::Id_Tabla},
    {"Codigo", &gen_tcomunes::Codigo},
    {"Desc_Larga", &gen_tcomunes::Desc_Larga},
    {"Desc_Corta", &gen_tcomunes::Desc_Corta},
    {"Estado", &gen_tcomunes::Estado},
};
constinit const table_info gen_tcomunes::table{"gen_tcomunes", gen_tcomunes_columns, make_entity<gen_tcomunes>};

constexpr column_info gen_ubigeo_columns[] = {
    {"Id_Ubigeo", &gen_ubigeo::Id_Ubigeo, column_info::key},
    {"Descripcion", &gen_ubigeo::Descripcion},
    {"Tipo", &gen_ubigeo::Tipo},
    {"Cobertura", &gen_ubigeo::Cobertura},
};
constinit const table_info gen_ubigeo::table{"gen_ubigeo", gen_ubigeo_columns, make_entity<gen_ubigeo>};

constexpr column_info log_almacenes_columns[] = {
    {"Id_Almacen", &log_almacenes::Id_Almacen, column_info::key},
    {"Desc_Larga", &log_almacenes::Desc_Larga},
    {"Desc_Corta", &log_almacenes::Desc_Corta},
    {"Porc_Valoriza", &log_almacenes::Porc_Valoriza},
    {"Compras", &log_almacenes::Compras},
    {"ProdVen", &log_almacenes::ProdVen},
    {"Estado", &log_almacenes::Estado},
};
constinit const table_info log_almacenes::table{"log_almacenes", log_almacenes_columns, make_entity<log_almacenes>};

constexpr column_info log_item_servicio_columns[] = {
    {"Id_Servicio", &log_item_servicio::Id_Servicio, column_info::key},
    {"Id_Item", &log_item_servicio::Id_Item},
};
constinit const table_info log_item_servicio::table{"log_item_servicio", log_item_servicio_columns, make_entity<log_item_servicio>};

constexpr column_info log_items_columns[] = {
    {"Id_Item", &log_items::Id_Item, column_info::key},
    {"CodBarra", &log_items::CodBarra},
    {"Cui", &log_items::Cui},
    {"Desc_Larga", &log_items::Desc_Larga},
    {"Desc_Corta", &log_items::Desc_Corta},
    {"Id_Grupo", &log_items::Id_Grupo},
    {"Id_UM_Compra", &log_items::Id_UM_Compra},
    {"Id_UM_Consumo", &log_items::Id_UM_Consumo},
    {"Fx_desglose", &log_items::Fx_desglose},
    {"Fx_Base_Nuticional", &log_items::Fx_Base_Nuticional},
    {"Comercial", &log_items::Comercial},
    {"SrvAlim", &log_items::SrvAlim},
    {"Receta", &log_items::Receta},
    {"MaqUtenc", &log_items::MaqUtenc},
    {"Perecible", &log_items::Perecible},
    {"Control_Stock", &log_items::Control_Stock},
    {"Caloria", &log_items::Caloria},
    {"Proteina", &log_items::Proteina},
    {"Grasa", &log_items::Grasa},
    {"Carbohidrato", &log_items::Carbohidrato},
    {"Sodio", &log_items::Sodio},
    {"Azucar", &log_items::Azucar},
    {"Fibra", &log_items::Fibra},
    {"Estado", &log_items::Estado},
};
constinit const table_info log_items::table{"log_items", log_items_columns, make_entity<log_items>};

constexpr column_info log_movalmacen_cab_columns[] = {
    {"Id_Registro", &log_movalmacen_cab::Id_Registro, column_info::key},
    {"Id_Local", &log_movalmacen_cab::Id_Local},
    {"Correlativo", &log_movalmacen_cab::Correlativo},
    {"Id_Almacen", &log_movalmacen_cab::Id_Almacen},
    {"Id_Movimiento", &log_movalmacen_cab::Id_Movimiento},
    {"Fecha", &log_movalmacen_cab::Fecha},
    {"Hora", &log_movalmacen_cab::Hora},
    {"Id_User", &log_movalmacen_cab::Id_User},
};
constinit const table_info log_movalmacen_cab::table{"log_movalmacen_cab", log_movalmacen_cab_columns, make_entity<log_movalmacen_cab>};

constexpr column_info log_movalmacen_det_columns[] = {
    {"Id_Registro", &log_movalmacen_det::Id_Registro, column_info::key},
    {"Id_Cabecera", &log_movalmacen_det::Id_Cabecera},
    {"Id_Item", &log_movalmacen_det::Id_Item},
    {"Id_UM_Presenta", &log_movalmacen_det::Id_UM_Presenta},
    {"Cantd_Presenta", &log_movalmacen_det::Cantd_Presenta},
    {"Id_UM_Calculo", &log_movalmacen_det::Id_UM_Calculo},
    {"Cantd_Calculo", &log_movalmacen_det::Cantd_Calculo},
    {"PU_Compra_Presenta", &log_movalmacen_det::PU_Compra_Presenta},
    {"PU_Compra_Calculo", &log_movalmacen_det::PU_Compra_Calculo},
    {"PU_Venta_Presenta", &log_movalmacen_det::PU_Venta_Presenta},
    {"PU_Venta_Calculo", &log_movalmacen_det::PU_Venta_Calculo},
    {"Id_DetOCompra", &log_movalmacen_det::Id_DetOCompra},
    {"Id_RegDeVta", &log_movalmacen_det::Id_RegDeVta},
    {"Id_DocPago", &log_movalmacen_det::Id_DocPago},
    {"Id_DocCobro", &log_movalmacen_det::Id_DocCobro},
    {"Ser_Guia", &log_movalmacen_det::Ser_Guia},
    {"Num_Guia", &log_movalmacen_det::Num_Guia},
};
constinit const table_info log_movalmacen_det::table{"log_movalmacen_det", log_movalmacen_det_columns, make_entity<log_movalmacen_det>};

constexpr column_info log_movimientos_columns[] = {
    {"Id_Movimiento", &log_movimientos::Id_Movimiento, column_info::key},
    {"Tipo_Movimiento", &log_movimientos::Tipo_Movimiento},
    {"Desc_Larga", &log_movimientos::Desc_Larga},
    {"Desc_Corta", &log_movimientos::Desc_Corta},
    {"Estado", &log_movimientos::Estado},
};
constinit const table_info log_movimientos::table{"log_movimientos", log_movimientos_columns, make_entity<log_movimientos>};

constexpr column_info log_orden_cabecera_columns[] = {
    {"Id_Orden", &log_orden_cabecera::Id_Orden, column_info::key},
    {"Id_Local", &log_orden_cabecera::Id_Local},
    {"Correativo", &log_orden_cabecera::Correativo},
    {"Tipo_Orden", &log_orden_cabecera::Tipo_Orden},
    {"Fec_Emision", &log_orden_cabecera::Fec_Emision},
    {"Id_CondPago", &log_orden_cabecera::Id_CondPago},
    {"FecAtenc", &log_orden_cabecera::FecAtenc},
    {"Id_Proveedor", &log_orden_cabecera::Id_Proveedor},
    {"Id_LocAtenc", &log_orden_cabecera::Id_LocAtenc},
    {"Justifica", &log_orden_cabecera::Justifica},
    {"Anotacion", &log_orden_cabecera::Anotacion},
    {"Monto_Afecto", &log_orden_cabecera::Monto_Afecto},
    {"Monto_Impuesto", &log_orden_cabecera::Monto_Impuesto},
    {"Monto_Total", &log_orden_cabecera::Monto_Total},
    {"Estado", &log_orden_cabecera::Estado},
    {"Id_User_Aprueba", &log_orden_cabecera::Id_User_Aprueba},
    {"Fec_Aprueba", &log_orden_cabecera::Fec_Aprueba},
    {"Hor_Aprueba", &log_orden_cabecera::Hor_Aprueba},
    {"User_Crea", &log_orden_cabecera::User_Crea},
};
constinit const table_info log_orden_cabecera::table{"log_orden_cabecera", log_orden_cabecera_columns, make_entity<log_orden_cabecera>};

constexpr column_info log_orden_detalle_columns[] = {
    {"Id_Registro", &log_orden_detalle::Id_Registro, column_info::key},
    {"Id_Orden", &log_orden_detalle::Id_Orden},
    {"Id_Item", &log_orden_detalle::Id_Item},
    {"Adic_Descripcion", &log_orden_detalle::Adic_Descripcion},
    {"Id_UndMedida", &log_orden_detalle::Id_UndMedida},
    {"Cantidad", &log_orden_detalle::Cantidad},
    {"Prec_Unit", &log_orden_detalle::Prec_Unit},
    {"Valor_Compra", &log_orden_detalle::Valor_Compra},
    {"Valor_Impuesto", &log_orden_detalle::Valor_Impuesto},
    {"Total_Compra", &log_orden_detalle::Total_Compra},
    {"Id_DetRequer", &log_orden_detalle::Id_DetRequer},
    {"Cantd_Ingreso", &log_orden_detalle::Cantd_Ingreso},
    {"Id_User", &log_orden_detalle::Id_User},
};
constinit const table_info log_orden_detalle::table{"log_orden_detalle", log_orden_detalle_columns, make_entity<log_orden_detalle>};

constexpr column_info log_proveedores_columns[] = {
    {"Id_Proveedor", &log_proveedores::Id_Proveedor, column_info::key},
    {"Id_DocIdentf", &log_proveedores::Id_DocIdentf},
    {"NumDoc", &log_proveedores::NumDoc},
    {"RazSocial", &log_proveedores::RazSocial},
    {"NomComercial", &log_proveedores::NomComercial},
    {"Direccion", &log_proveedores::Direccion},
    {"telef01", &log_proveedores::telef01},
    {"Telef02", &log_proveedores::Telef02},
    {"Email01", &log_proveedores::Email01},
    {"Email02", &log_proveedores::Email02},
    {"Id_EntFinac", &log_proveedores::Id_EntFinac},
    {"NumCuenta", &log_proveedores::NumCuenta},
    {"NumCCI", &log_proveedores::NumCCI},
    {"Estado", &log_proveedores::Estado},
};
constinit const table_info log_proveedores::table{"log_proveedores", log_proveedores_columns, make_entity<log_proveedores>};

constexpr column_info log_provitem_columns[] = {
    {"Id_Item", &log_provitem::Id_Item, column_info::key},
    {"Id_Proveedor", &log_provitem::Id_Proveedor, column_info::key},
    {"Tipo", &log_provitem::Tipo},
    {"Preferente", &log_provitem::Preferente},
};
constinit const table_info log_provitem::table{"log_provitem", log_provitem_columns, make_entity<log_provitem>};

constexpr column_info log_requerimiento_cab_columns[] = {
    {"Id_Requerimiento", &log_requerimiento_cab::Id_Requerimiento, column_info::key},
    {"Id_Local", &log_requerimiento_cab::Id_Local},
    {"Correlativo", &log_requerimiento_cab::Correlativo},
    {"Id_Personal", &log_requerimiento_cab::Id_Personal},
    {"Tipo_Requerimiento", &log_requerimiento_cab::Tipo_Requerimiento},
    {"Fec_Emision", &log_requerimiento_cab::Fec_Emision},
    {"Fec_Desde", &log_requerimiento_cab::Fec_Desde},
    {"Fec_Hasta", &log_requerimiento_cab::Fec_Hasta},
    {"Fec_Atencion", &log_requerimiento_cab::Fec_Atencion},
    {"Justifica", &log_requerimiento_cab::Justifica},
    {"Estado", &log_requerimiento_cab::Estado},
};
constinit const table_info log_requerimiento_cab::table{"log_requerimiento_cab", log_requerimiento_cab_columns, make_entity<log_requerimiento_cab>};

constexpr column_info log_requerimiento_det_columns[] = {
    {"Id_Registro", &log_requerimiento_det::Id_Registro, column_info::key},
    {"Id_Requerimiento", &log_requerimiento_det::Id_Requerimiento},
    {"Tipo_Requerimiento", &log_requerimiento_det::Tipo_Requerimiento},
    {"Id_Item", &log_requerimiento_det::Id_Item},
    {"Id_UndMed", &log_requerimiento_det::Id_UndMed},
    {"Cant_Solic", &log_requerimiento_det::Cant_Solic},
    {"Estado", &log_requerimiento_det::Estado},
    {"Cantd_Aprobada", &log_requerimiento_det::Cantd_Aprobada},
    {"Cantd_Solic_Proceso", &log_requerimiento_det::Cantd_Solic_Proceso},
    {"UndMed_Proceso", &log_requerimiento_det::UndMed_Proceso},
    {"Fx_UMedida", &log_requerimiento_det::Fx_UMedida},
    {"Id_User_Aprueba", &log_requerimiento_det::Id_User_Aprueba},
    {"Fec_Aprueba", &log_requerimiento_det::Fec_Aprueba},
    {"Hor_Aprueba", &log_requerimiento_det::Hor_Aprueba},
    {"Id_Plantilla", &log_requerimiento_det::Id_Plantilla},
};
constinit const table_info log_requerimiento_det::table{"log_requerimiento_det", log_requerimiento_det_columns, make_entity<log_requerimiento_det>};

constexpr column_info log_stocks_columns[] = {
    {"Id_Registro", &log_stocks::Id_Registro, column_info::key},
    {"Id_Item", &log_stocks::Id_Item},
    {"Cui", &log_stocks::Cui},
    {"Id_Local", &log_stocks::Id_Local},
    {"Id_Almacen", &log_stocks::Id_Almacen},
    {"Id_UndMedida", &log_stocks::Id_UndMedida},
    {"Cantidad", &log_stocks::Cantidad},
};
constinit const table_info log_stocks::table{"log_stocks", log_stocks_columns, make_entity<log_stocks>};

constexpr column_info log_undmedida_columns[] = {
    {"Id_UndMedida", &log_undmedida::Id_UndMedida, column_info::key},
    {"Desc_Larga", &log_undmedida::Desc_Larga},
    {"Desc_Corta", &log_undmedida::Desc_Corta},
    {"Cod_Sunat", &log_undmedida::Cod_Sunat},
    {"TipoMedida", &log_undmedida::TipoMedida},
    {"Estado", &log_undmedida::Estado},
};
constinit const table_info log_undmedida::table{"log_undmedida", log_undmedida_columns, make_entity<log_undmedida>};

constexpr column_info ope_conceptos_fondo_operacion_columns[] = {
    {"Id_Concepto", &ope_conceptos_fondo_operacion::Id_Concepto, column_info::key},
    {"Desc_Larga", &ope_conceptos_fondo_operacion::Desc_Larga},
    {"Desc_Corta", &ope_conceptos_fondo_operacion::Desc_Corta},
    {"Tipo", &ope_conceptos_fondo_operacion::Tipo},
    {"Estado", &ope_conceptos_fondo_operacion::Estado},
};
constinit const table_info ope_conceptos_fondo_operacion::table{"ope_conceptos_fondo_operacion", ope_conceptos_fondo_operacion_columns, make_entity<ope_conceptos_fondo_operacion>};

constexpr column_info ope_fondos_columns[] = {
    {"Id_Fondo", &ope_fondos::Id_Fondo, column_info::key},
    {"Id_Local", &ope_fondos::Id_Local},
    {"Fec_Apertura", &ope_fondos::Fec_Apertura},
    {"Descripcion", &ope_fondos::Descripcion},
    {"Id_User_Resp", &ope_fondos::Id_User_Resp},
    {"Fec_Cierre", &ope_fondos::Fec_Cierre},
    {"Id_User_Apertura", &ope_fondos::Id_User_Apertura},
    {"Saldo", &ope_fondos::Saldo},
    {"Estado", &ope_fondos::Estado},
};
constinit const table_info ope_fondos::table{"ope_fondos", ope_fondos_columns, make_entity<ope_fondos>};

constexpr column_info ope_liquida_cab_columns[] = {
    {"Id_Liquidacion", &ope_liquida_cab::Id_Liquidacion, column_info::key},
    {"Id_Local", &ope_liquida_cab::Id_Local},
    {"Correlativo", &ope_liquida_cab::Correlativo},
    {"Fec_Generacion", &ope_liquida_cab::Fec_Generacion},
    {"Hor_Genera", &ope_liquida_cab::Hor_Genera},
    {"Id_User_Genera", &ope_liquida_cab::Id_User_Genera},
    {"Id_Cliente", &ope_liquida_cab::Id_Cliente},
    {"Fec_Desde", &ope_liquida_cab::Fec_Desde},
    {"Fec_Hasta", &ope_liquida_cab::Fec_Hasta},
    {"Id_Comprobante", &ope_liquida_cab::Id_Comprobante},
    {"Estado", &ope_liquida_cab::Estado},
};
constinit const table_info ope_liquida_cab::table{"ope_liquida_cab", ope_liquida_cab_columns, make_entity<ope_liquida_cab>};

constexpr column_info ope_liquida_det_columns[] = {
    {"Id_Registro", &ope_liquida_det::Id_Registro, column_info::key},
    {"Id_Liquidacion", &ope_liquida_det::Id_Liquidacion},
    {"Id_RegDetVenta", &ope_liquida_det::Id_RegDetVenta},
    {"Id_Comensal", &ope_liquida_det::Id_Comensal},
    {"Empr_Afecto", &ope_liquida_det::Empr_Afecto},
    {"Empr_Impuesto", &ope_liquida_det::Empr_Impuesto},
    {"Empr_Total", &ope_liquida_det::Empr_Total},
    {"Empl_Afecto", &ope_liquida_det::Empl_Afecto},
    {"Empl_Impuesto", &ope_liquida_det::Empl_Impuesto},
    {"Empl_Total", &ope_liquida_det::Empl_Total},
    {"Total_Afecto", &ope_liquida_det::Total_Afecto},
    {"Total_Impuetso", &ope_liquida_det::Total_Impuetso},
    {"Total_LInea", &ope_liquida_det::Total_LInea},
    {"Facturado", &ope_liquida_det::Facturado},
};
constinit const table_info ope_liquida_det::table{"ope_liquida_det", ope_liquida_det_columns, make_entity<ope_liquida_det>};

constexpr column_info ope_mov_fondo_operacion_columns[] = {
    {"Id_Registro", &ope_mov_fondo_operacion::Id_Registro, column_info::key},
    {"Id_Fondo", &ope_mov_fondo_operacion::Id_Fondo},
    {"Tipo_Movimiento", &ope_mov_fondo_operacion::Tipo_Movimiento},
    {"Fecha", &ope_mov_fondo_operacion::Fecha},
    {"Hora", &ope_mov_fondo_operacion::Hora},
    {"Id_Concepto", &ope_mov_fondo_operacion::Id_Concepto},
    {"Desc_Adicional", &ope_mov_fondo_operacion::Desc_Adicional},
    {"Id_Caja", &ope_mov_fondo_operacion::Id_Caja},
    {"Id_User", &ope_mov_fondo_operacion::Id_User},
    {"SinDocSustento", &ope_mov_fondo_operacion::SinDocSustento},
    {"Id_Dt_Sustento", &ope_mov_fondo_operacion::Id_Dt_Sustento},
    {"Ser_Dt_Sustento", &ope_mov_fondo_operacion::Ser_Dt_Sustento},
    {"Cor_Dt_Sustento", &ope_mov_fondo_operacion::Cor_Dt_Sustento},
    {"Monto", &ope_mov_fondo_operacion::Monto},
    {"Origen", &ope_mov_fondo_operacion::Origen},
};
constinit const table_info ope_mov_fondo_operacion::table{"ope_mov_fondo_operacion", ope_mov_fondo_operacion_columns, make_entity<ope_mov_fondo_operacion>};

constexpr column_info padronrucs_columns[] = {
    {"Ruc", &padronrucs::Ruc, column_info::key},
    {"Social", &padronrucs::Social},
    {"Ubigeo", &padronrucs::Ubigeo},
    {"Activo", &padronrucs::Activo},
    {"Habido", &padronrucs::Habido},
    {"Direccion", &padronrucs::Direccion},
};
constinit const table_info padronrucs::table{"padronrucs", padronrucs_columns, make_entity<padronrucs>};

constexpr column_info prd_despacho_produccion_columns[] = {
    {"Id_Registro", &prd_despacho_produccion::Id_Registro, column_info::key},
    {"Id_Local", &prd_despacho_produccion::Id_Local},
    {"Corelativo", &prd_despacho_produccion::Corelativo},
    {"Id_Dia", &prd_despacho_produccion::Id_Dia},
    {"Hora", &prd_despacho_produccion::Hora},
    {"Id_Programacion", &prd_despacho_produccion::Id_Programacion},
    {"Cantd_Solic", &prd_despacho_produccion::Cantd_Solic},
    {"Id_MovAlmacen", &prd_despacho_produccion::Id_MovAlmacen},
    {"Cantd_Obtenida", &prd_despacho_produccion::Cantd_Obtenida},
    {"Cantd_Despachada", &prd_despacho_produccion::Cantd_Despachada},
    {"Habilitado", &prd_despacho_produccion::Habilitado},
    {"Tipo", &prd_despacho_produccion::Tipo},
};
constinit const table_info prd_despacho_produccion::table{"prd_despacho_produccion", prd_despacho_produccion_columns, make_entity<prd_despacho_produccion>};

constexpr column_info prd_programacion_menu_columns[] = {
    {"Id_Programacion", &prd_programacion_menu::Id_Programacion, column_info::key},
    {"Id_Local", &prd_programacion_menu::Id_Local},
    {"Correlativo", &prd_programacion_menu::Correlativo},
    {"Id_Personal", &prd_programacion_menu::Id_Personal},
    {"Id_Fecha", &prd_programacion_menu::Id_Fecha},
    {"Id_Receta", &prd_programacion_menu::Id_Receta},
    {"Id_Servicio", &prd_programacion_menu::Id_Servicio},
    {"Porc_Solict", &prd_programacion_menu::Porc_Solict},
    {"Porc_Resulta", &prd_programacion_menu::Porc_Resulta},
    {"Estado", &prd_programacion_menu::Estado},
    {"User_Aprueba", &prd_programacion_menu::User_Aprueba},
    {"Fec_Aprueba", &prd_programacion_menu::Fec_Aprueba},
    {"Hor_Aprueba", &prd_programacion_menu::Hor_Aprueba},
};
constinit const table_info prd_programacion_menu::table{"prd_programacion_menu", prd_programacion_menu_columns, make_entity<prd_programacion_menu>};

constexpr column_info prd_recetas_cab_columns[] = {
    {"Id_Receta", &prd_recetas_cab::Id_Receta, column_info::key},
    {"Id_Grupo", &prd_recetas_cab::Id_Grupo},
    {"Descripcion", &prd_recetas_cab::Descripcion},
    {"Porciones", &prd_recetas_cab::Porciones},
    {"Estado", &prd_recetas_cab::Estado},
};
constinit const table_info prd_recetas_cab::table{"prd_recetas_cab", prd_recetas_cab_columns, make_entity<prd_recetas_cab>};

constexpr column_info prd_recetas_det_columns[] = {
    {"Id_Registro", &prd_recetas_det::Id_Registro, column_info::key},
    {"Id_Receta", &prd_recetas_det::Id_Receta},
    {"Id_Item", &prd_recetas_det::Id_Item},
    {"Cantidad", &prd_recetas_det::Cantidad},
    {"Id_UndMed", &prd_recetas_det::Id_UndMed},
};
constinit const table_info prd_recetas_det::table{"prd_recetas_det", prd_recetas_det_columns, make_entity<prd_recetas_det>};

constexpr column_info prg_acciones_cargo_cab_columns[] = {
    {"Id_Registro", &prg_acciones_cargo_cab::Id_Registro, column_info::key},
    {"Descripcion", &prg_acciones_cargo_cab::Descripcion},
};
constinit const table_info prg_acciones_cargo_cab::table{"prg_acciones_cargo_cab", prg_acciones_cargo_cab_columns, make_entity<prg_acciones_cargo_cab>};

constexpr column_info prg_acciones_cargo_det_columns[] = {
    {"Id_Accion", &prg_acciones_cargo_det::Id_Accion, column_info::key},
    {"Id_Cargo", &prg_acciones_cargo_det::Id_Cargo, column_info::key},
};
constinit const table_info prg_acciones_cargo_det::table{"prg_acciones_cargo_det", prg_acciones_cargo_det_columns, make_entity<prg_acciones_cargo_det>};

constexpr column_info prg_botcaja_x_local_columns[] = {
    {"Id_Registro", &prg_botcaja_x_local::Id_Registro, column_info::key},
    {"Id_Local", &prg_botcaja_x_local::Id_Local},
    {"Id_Item", &prg_botcaja_x_local::Id_Item},
    {"Etiqueta", &prg_botcaja_x_local::Etiqueta},
};
constinit const table_info prg_botcaja_x_local::table{"prg_botcaja_x_local", prg_botcaja_x_local_columns, make_entity<prg_botcaja_x_local>};

constexpr column_info prg_bsup_x_user_columns[] = {
    {"Id_Usuario", &prg_bsup_x_user::Id_Usuario, column_info::key},
    {"Id_Menu", &prg_bsup_x_user::Id_Menu, column_info::key},
};
constinit const table_info prg_bsup_x_user::table{"prg_bsup_x_user", prg_bsup_x_user_columns, make_entity<prg_bsup_x_user>};

constexpr column_info prg_calendario_columns[] = {
    {"Id_Dia", &prg_calendario::Id_Dia, column_info::key},
    {"Fecha", &prg_calendario::Fecha, column_info::key},
    {"Id_Periodo", &prg_calendario::Id_Periodo},
    {"NomPer_Largo", &prg_calendario::NomPer_Largo},
    {"NomPer_Corto", &prg_calendario::NomPer_Corto},
    {"NumAnio", &prg_calendario::NumAnio},
    {"NumMes", &prg_calendario::NumMes},
    {"NumDia", &prg_calendario::NumDia},
    {"NomMes", &prg_calendario::NomMes},
    {"NomDia", &prg_calendario::NomDia},
    {"NumSemana", &prg_calendario::NumSemana},
    {"Feriado", &prg_calendario::Feriado},
};
constinit const table_info prg_calendario::table{"prg_calendario", prg_calendario_columns, make_entity<prg_calendario>};

constexpr column_info prg_menu_columns[] = {
    {"Id_Menu", &prg_menu::Id_Menu, column_info::key},
    {"Tipo_Menu", &prg_menu::Tipo_Menu},
    {"Texto_Mostrar", &prg_menu::Texto_Mostrar},
    {"Comando", &prg_menu::Comando},
    {"Icono", &prg_menu::Icono},
    {"Libre_Acceso", &prg_menu::Libre_Acceso},
    {"BSuperior", &prg_menu::BSuperior},
};
constinit const table_info prg_menu::table{"prg_menu", prg_menu_columns, make_entity<prg_menu>};

constexpr column_info prg_modgrupos_columns[] = {
    {"Id_Grupo", &prg_modgrupos::Id_Grupo, column_info::key},
    {"Descripcion", &prg_modgrupos::Descripcion},
};
constinit const table_info prg_modgrupos::table{"prg_modgrupos", prg_modgrupos_columns, make_entity<prg_modgrupos>};

constexpr column_info prg_opcsistema_cab_columns[] = {
    {"Id_Opcion", &prg_opcsistema_cab::Id_Opcion, column_info::key},
    {"Titulo_Ventana", &prg_opcsistema_cab::Titulo_Ventana},
    {"Mensaje", &prg_opcsistema_cab::Mensaje},
    {"Formato", &prg_opcsistema_cab::Formato},
    {"NumOpc", &prg_opcsistema_cab::NumOpc},
    {"Grupo", &prg_opcsistema_cab::Grupo},
};
constinit const table_info prg_opcsistema_cab::table{"prg_opcsistema_cab", prg_opcsistema_cab_columns, make_entity<prg_opcsistema_cab>};

constexpr column_info prg_opcsistema_det_columns[] = {
    {"Id_Boton", &prg_opcsistema_det::Id_Boton, column_info::key},
    {"Id_Opcion", &prg_opcsistema_det::Id_Opcion},
    {"Texto_Boton", &prg_opcsistema_det::Texto_Boton},
    {"Tipo_Retorno", &prg_opcsistema_det::Tipo_Retorno},
    {"Valor_devolver", &prg_opcsistema_det::Valor_devolver},
};
constinit const table_info prg_opcsistema_det::table{"prg_opcsistema_det", prg_opcsistema_det_columns, make_entity<prg_opcsistema_det>};

constexpr column_info prg_parametros_columns[] = {
    {"Id_Parametro", &prg_parametros::Id_Parametro, column_info::key},
    {"Grupo", &prg_parametros::Grupo},
    {"Descripcion", &prg_parametros::Descripcion},
    {"Tipo_Dato", &prg_parametros::Tipo_Dato},
    {"Valor_Parametro", &prg_parametros::Valor_Parametro},
    {"Acc_Usuario", &prg_parametros::Acc_Usuario},
};
constinit const table_info prg_parametros::table{"prg_parametros", prg_parametros_columns, make_entity<prg_parametros>};

constexpr column_info prg_tablas_columns[] = {
    {"Id_Tabla", &prg_tablas::Id_Tabla, column_info::key},
    {"Grupo", &prg_tablas::Grupo},
    {"NomTabla", &prg_tablas::NomTabla},
    {"Ancho_Indice", &prg_tablas::Ancho_Indice},
    {"Pre_Indice", &prg_tablas::Pre_Indice},
    {"Valor_Indice", &prg_tablas::Valor_Indice},
    {"Descripcion", &prg_tablas::Descripcion},
    {"Genera_Indice", &prg_tablas::Genera_Indice},
    {"Visible_Usuario", &prg_tablas::Visible_Usuario},
};
constinit const table_info prg_tablas::table{"prg_tablas", prg_tablas_columns, make_entity<prg_tablas>};

constexpr column_info rhs_areas_columns[] = {
    {"Id_Area", &rhs_areas::Id_Area, column_info::key},
    {"Desc_Larga", &rhs_areas::Desc_Larga},
    {"Desc_Corta", &rhs_areas::Desc_Corta},
    {"Estado", &rhs_areas::Estado},
};
constinit const table_info rhs_areas::table{"rhs_areas", rhs_areas_columns, make_entity<rhs_areas>};

constexpr column_info rhs_baja_personal_columns[] = {
    {"Id_EstTrab", &rhs_baja_personal::Id_EstTrab, column_info::key},
    {"Desc_Larga", &rhs_baja_personal::Desc_Larga},
    {"Desc_Corta", &rhs_baja_personal::Desc_Corta},
    {"Cod_Sunat", &rhs_baja_personal::Cod_Sunat},
    {"Estado", &rhs_baja_personal::Estado},
};
constinit const table_info rhs_baja_personal::table{"rhs_baja_personal", rhs_baja_personal_columns, make_entity<rhs_baja_personal>};

constexpr column_info rhs_cargos_columns[] = {
    {"Id_Cargo", &rhs_cargos::Id_Cargo, column_info::key},
    {"Id_Area", &rhs_cargos::Id_Area},
    {"Desc_Larga", &rhs_cargos::Desc_Larga},
    {"Desc_Corta", &rhs_cargos::Desc_Corta},
    {"Estado", &rhs_cargos::Estado},
};
constinit const table_info rhs_cargos::table{"rhs_cargos", rhs_cargos_columns, make_entity<rhs_cargos>};

constexpr column_info rhs_contratos_columns[] = {
    {"Id_Contrato", &rhs_contratos::Id_Contrato, column_info::key},
    {"Id_Personal", &rhs_contratos::Id_Personal},
    {"Id_Local", &rhs_contratos::Id_Local},
    {"Id_Area", &rhs_contratos::Id_Area},
    {"Id_Cargo", &rhs_contratos::Id_Cargo},
    {"Id_RegLaboral", &rhs_contratos::Id_RegLaboral},
    {"Id_TipoContrato", &rhs_contratos::Id_TipoContrato},
    {"Id_TipoTrabajador", &rhs_contratos::Id_TipoTrabajador},
    {"Id_CatOcupacion", &rhs_contratos::Id_CatOcupacion},
    {"Id_Ocupacion", &rhs_contratos::Id_Ocupacion},
    {"Id_RegSalud", &rhs_contratos::Id_RegSalud},
    {"Id_EpsSalud", &rhs_contratos::Id_EpsSalud},
    {"Fec_Inicio", &rhs_contratos::Fec_Inicio},
    {"Fec_Final", &rhs_contratos::Fec_Final},
    {"SinFIn", &rhs_contratos::SinFIn},
    {"Id_MotBaja", &rhs_contratos::Id_MotBaja},
    {"Estado", &rhs_contratos::Estado},
};
constinit const table_info rhs_contratos::table{"rhs_contratos", rhs_contratos_columns, make_entity<rhs_contratos>};

constexpr column_info rhs_doc_adjuntos_columns[] = {
    {"Id_Registro", &rhs_doc_adjuntos::Id_Registro, column_info::key},
    {"Id_Personal", &rhs_doc_adjuntos::Id_Personal},
    {"Id_Documento", &rhs_doc_adjuntos::Id_Documento},
    {"CodDocumento", &rhs_doc_adjuntos::CodDocumento},
    {"Caracteristica", &rhs_doc_adjuntos::Caracteristica},
    {"Anotacion", &rhs_doc_adjuntos::Anotacion},
    {"Fec_Emision", &rhs_doc_adjuntos::Fec_Emision},
    {"Fec_Vencim", &rhs_doc_adjuntos::Fec_Vencim},
    {"Vencimiento", &rhs_doc_adjuntos::Vencimiento},
    {"Renovacion", &rhs_doc_adjuntos::Renovacion},
    {"Id_RegAnterior", &rhs_doc_adjuntos::Id_RegAnterior},
    {"Estado", &rhs_doc_adjuntos::Estado},
};
constinit const table_info rhs_doc_adjuntos::table{"rhs_doc_adjuntos", rhs_doc_adjuntos_columns, make_entity<rhs_doc_adjuntos>};

constexpr column_info rhs_epssalud_columns[] = {
    {"Id_EpsSalud", &rhs_epssalud::Id_EpsSalud, column_info::key},
    {"Id_DocIdentf", &rhs_epssalud::Id_DocIdentf},
    {"NumDoc", &rhs_epssalud::NumDoc},
    {"RazSocial", &rhs_epssalud::RazSocial},
    {"Cod_Sunat", &rhs_epssalud::Cod_Sunat},
    {"EsSalud", &rhs_epssalud::EsSalud},
    {"Estado", &rhs_epssalud::Estado},
};
constinit const table_info rhs_epssalud::table{"rhs_epssalud", rhs_epssalud_columns, make_entity<rhs_epssalud>};

constexpr column_info rhs_personal_columns[] = {
    {"Id_Personal", &rhs_personal::Id_Personal, column_info::key},
    {"Id_DocIdentf", &rhs_personal::Id_DocIdentf},
    {"NumDoc", &rhs_personal::NumDoc},
    {"ApePat", &rhs_personal::ApePat},
    {"ApeMat", &rhs_personal::ApeMat},
    {"Nombres", &rhs_personal::Nombres},
    {"Sexo", &rhs_personal::Sexo},
    {"FecNacim", &rhs_personal::FecNacim},
    {"Id_Nacionalidad", &rhs_personal::Id_Nacionalidad},
};
constinit const table_info rhs_personal::table{"rhs_personal", rhs_personal_columns, make_entity<rhs_personal>};

constexpr column_info seg_atributos_user_cab_columns[] = {
    {"Id_Atributo", &seg_atributos_user_cab::Id_Atributo, column_info::key},
    {"Descripcion", &seg_atributos_user_cab::Descripcion},
    {"Req_Clave", &seg_atributos_user_cab::Req_Clave},
    {"Explicacion", &seg_atributos_user_cab::Explicacion},
    {"Grupo", &seg_atributos_user_cab::Grupo},
};
constinit const table_info seg_atributos_user_cab::table{"seg_atributos_user_cab", seg_atributos_user_cab_columns, make_entity<seg_atributos_user_cab>};

constexpr column_info seg_atributos_user_det_columns[] = {
    {"Id_Atributo", &seg_atributos_user_det::Id_Atributo, column_info::key},
    {"Id_User", &seg_atributos_user_det::Id_User, column_info::key},
};
constinit const table_info seg_atributos_user_det::table{"seg_atributos_user_det", seg_atributos_user_det_columns, make_entity<seg_atributos_user_det>};

constexpr column_info seg_bitacora_columns[] = {
    {"Id_Registro", &seg_bitacora::Id_Registro, column_info::key},
    {"Id_Sesion", &seg_bitacora::Id_Sesion},
    {"Fecha", &seg_bitacora::Fecha},
    {"Hora", &seg_bitacora::Hora},
    {"Id_Tabla", &seg_bitacora::Id_Tabla},
    {"Accion", &seg_bitacora::Accion},
    {"Id_RegTabla", &seg_bitacora::Id_RegTabla},
    {"Mensaje", &seg_bitacora::Mensaje},
};
constinit const table_info seg_bitacora::table{"seg_bitacora", seg_bitacora_columns, make_entity<seg_bitacora>};

constexpr column_info seg_perfiles_columns[] = {
    {"Id_Perfil", &seg_perfiles::Id_Perfil, column_info::key},
    {"Desc_Larga", &seg_perfiles::Desc_Larga},
    {"Desc_Corta", &seg_perfiles::Desc_Corta},
    {"Anotacion", &seg_perfiles::Anotacion},
    {"Estado", &seg_perfiles::Estado},
};
constinit const table_info seg_perfiles::table{"seg_perfiles", seg_perfiles_columns, make_entity<seg_perfiles>};

constexpr column_info seg_permiso_perfil_columns[] = {
    {"Id_Perfil", &seg_permiso_perfil::Id_Perfil, column_info::key},
    {"Id_Menu", &seg_permiso_perfil::Id_Menu, column_info::key},
};
constinit const table_info seg_permiso_perfil::table{"seg_permiso_perfil", seg_permiso_perfil_columns, make_entity<seg_permiso_perfil>};

constexpr column_info seg_sesiones_columns[] = {
    {"Id_Sesion", &seg_sesiones::Id_Sesion, column_info::key},
    {"Id_User", &seg_sesiones::Id_User},
    {"Fec_Inicio", &seg_sesiones::Fec_Inicio},
    {"Hor_Inicio", &seg_sesiones::Hor_Inicio},
    {"Fec_Cierre", &seg_sesiones::Fec_Cierre},
    {"Hor_Final", &seg_sesiones::Hor_Final},
    {"Estado", &seg_sesiones::Estado},
};
constinit const table_info seg_sesiones::table{"seg_sesiones", seg_sesiones_columns, make_entity<seg_sesiones>};

constexpr column_info seg_user_local_columns[] = {
    {"Id_User", &seg_user_local::Id_User, column_info::key},
    {"Id_Local", &seg_user_local::Id_Local, column_info::key},
};
constinit const table_info seg_user_local::table{"seg_user_local", seg_user_local_columns, make_entity<seg_user_local>};

constexpr column_info seg_usuarios_columns[] = {
    {"Id_User", &seg_usuarios::Id_User, column_info::key},
    {"Id_Perfil", &seg_usuarios::Id_Perfil},
    {"User_Nombre", &seg_usuarios::User_Nombre, column_info::key},
    {"User_Clave", &seg_usuarios::User_Clave},
    {"Id_Personal", &seg_usuarios::Id_Personal},
    {"Super_Usuario", &seg_usuarios::Super_Usuario},
    {"Cambia_Clave", &seg_usuarios::Cambia_Clave},
    {"FecClaveCaduca", &seg_usuarios::FecClaveCaduca},
    {"Estado", &seg_usuarios::Estado},
};
constinit const table_info seg_usuarios::table{"seg_usuarios", seg_usuarios_columns, make_entity<seg_usuarios>};

constexpr column_info snt_parametricas_columns[] = {
    {"Id_Registro", &snt_parametricas::Id_Registro, column_info::key},
    {"Id_Tabla", &snt_parametricas::Id_Tabla},
    {"Codigo", &snt_parametricas::Codigo},
    {"Cod_Sunat", &snt_parametricas::Cod_Sunat},
    {"Desc_Larga", &snt_parametricas::Desc_Larga},
    {"Desc_Corta", &snt_parametricas::Desc_Corta},
    {"Estado", &snt_parametricas::Estado},
};
constinit const table_info snt_parametricas::table{"snt_parametricas", snt_parametricas_columns, make_entity<snt_parametricas>};

std::span<const table_info* const> all_tables()
{
    static constexpr const table_info* tables[] = {
        &cja_caja_cabecera::table,
        &cja_registro_anula_venta::table,
        &cld_evaluacion_cab::table,
        &cld_evaluacion_det::table,
        &cld_fichas_cabecera::table,
        &cld_fichas_criterios::table,
        &cld_fichas_secciones::table,
        &com_clientes::table,
        &com_comensal_set_serv::table,
        &com_comensales_cllientes::table,
        &com_datos_adicional_clientes::table,
        &com_datos_adicional_comensal::table,
        &com_hist_alta_baja_comensal::table,
        &com_huellas::table,
        &com_local_cliente::table,
        &com_precventa::table,
        &com_serv_detventa::table,
        &com_venta_cab::table,
        &com_venta_cobros::table,
        &com_venta_det::table,
        &ctb_condiciones_pago::table,
        &ctb_docemitidos_cab::table,
        &ctb_docemitidos_det::table,
        &ctb_docidentidad_x_doctrib::table,
        &ctb_doctributario::table,
        &ctb_docxpagar::table,
        &ctb_mpagcob::table,
        &ctb_resumendiario_cab::table,
        &ctb_resumendiario_det::table,
        &ctb_series::table,
        &gen_archivos::table,
        &gen_archivos_tipo::table,
        &gen_docidentidad::table,
        &gen_locales::table,
        &gen_plantillas::table,
        &gen_tcomunes::table,
        &gen_ubigeo::table,
        &log_almacenes::table,
        &log_item_servicio::table,
        &log_items::table,
        &log_movalmacen_cab::table,
        &log_movalmacen_det::table,
        &log_movimientos::table,
        &log_orden_cabecera::table,
        &log_orden_detalle::table,
        &log_proveedores::table,
        &log_provitem::table,
        &log_requerimiento_cab::table,
        &log_requerimiento_det::table,
        &log_stocks::table,
        &log_undmedida::table,
        &ope_conceptos_fondo_operacion::table,
        &ope_fondos::table,
        &ope_liquida_cab::table,
        &ope_liquida_det::table,
        &ope_mov_fondo_operacion::table,
        &padronrucs::table,
        &prd_despacho_produccion::table,
        &prd_programacion_menu::table,
        &prd_recetas_cab::table,
        &prd_recetas_det::table,
        &prg_acciones_cargo_cab::table,
        &prg_acciones_cargo_det::table,
        &prg_botcaja_x_local::table,
        &prg_bsup_x_user::table,
        &prg_calendario::table,
        &prg_menu::table,
        &prg_modgrupos::table,
        &prg_opcsistema_cab::table,
        &prg_opcsistema_det::table,
        &prg_parametros::table,
        &prg_tablas::table,
        &rhs_areas::table,
        &rhs_baja_personal::table,
        &rhs_cargos::table,
        &rhs_contratos::table,
        &rhs_doc_adjuntos::table,
        &rhs_epssalud::table,
        &rhs_personal::table,
        &seg_atributos_user_cab::table,
        &seg_atributos_user_det::table,
        &seg_bitacora::table,
        &seg_perfiles::table,
        &seg_permiso_perfil::table,
        &seg_sesiones::table,
        &seg_user_local::table,
        &seg_usuarios::table,
        &snt_parametricas::table,
    };
    return tables;
}

} // namespace morvel
