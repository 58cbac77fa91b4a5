#include "core/db/failure_message.h"

#include <QStringList>

namespace morvel {
namespace {

/// The server's own words would mean nothing to a cashier, and nothing was stored.
const QString busy =
    "La operación no se realizó porque otra estación usaba los mismos datos al mismo tiempo. "
    "No se grabó nada; vuelva a intentarlo.";

struct kind_of_failure {
    /// Error numbers of the server and of the driver.
    QList<int> codes;
    /// Classes of SQLSTATE, its first two characters, that tell the kind of a failure whose number is in no
    /// list.
    QStringList classes;
    QString sentence;
};

const QList<kind_of_failure>& kinds()
{
    static const QList<kind_of_failure> all{
        {{1062, 1022, 1169, 1586},
         {},
         "La operación no se realizó porque ya existe un registro con los mismos datos. Cambie el dato "
         "repetido y vuelva a intentarlo."},
        {{1451, 1217},
         {},
         "La operación no se realizó porque el registro está en uso en otros datos. Retire antes lo que lo "
         "usa, o deje el registro como está."},
        {{1452, 1216},
         {},
         "La operación no se realizó porque uno de los datos elegidos ya no existe. Vuelva a elegirlo e "
         "intente de nuevo."},
        // A server in strict mode refuses what it would otherwise cut or change. One larger than the server
        // takes at all (1153) ends the connection too, but the value is what is to be mended.
        {{1048, 1153, 1263, 1264, 1265, 1292, 1364, 1365, 1366, 1367, 1406, 1411, 1690, 3819, 4025},
         {"22"},
         "La operación no se realizó porque la base de datos no pudo guardar uno de los valores: es "
         "demasiado largo, está fuera de rango o falta. Corríjalo y vuelva a intentarlo."},
        // The connection may have broken after the server did the work, or before. The driver has numbers of
        // its own for it, above 2000.
        {{1053, 1927, 2006, 2013, 2055, 4031, 5014, 5015},
         {"08"},
         "La operación no se completó porque se perdió la conexión con la base de datos. Compruebe la red y "
         "el servidor, y revise si quedó grabada antes de repetirla."},
        // A driver that the driver manager cannot load fails without a number.
        {{1040, 1129, 2002, 2003, 2004, 2005},
         {"IM", "01"},
         "No se pudo conectar con el servidor de la base de datos. Compruebe que esté en marcha, que su "
         "dirección y el controlador ODBC sean los correctos y que la red llegue a él; luego vuelva a "
         "intentarlo."},
        {{1045, 1698, 1820, 1862, 4151},
         {"28"},
         "El servidor de la base de datos no aceptó la cuenta o su clave. Compruébelas y vuelva a "
         "intentarlo."},
        {{1044, 1142, 1143, 1227, 1370, 1410, 1419},
         {},
         "La operación no se realizó porque la cuenta de la base de datos no tiene el permiso que requiere. "
         "Pida al administrador del servidor que se lo dé."},
    };
    return all;
}

const QString any_other =
    "La operación no se realizó por un error de la base de datos. Vuelva a intentarlo y, "
    "si se repite, comunique a soporte el detalle.";

QString sentence_for(const odbc::error& failure)
{
    // A number tells more than a class, which several numbers of different kinds share.
    for (const kind_of_failure& kind : kinds())
        if (kind.codes.contains(failure.code()))
            return kind.sentence;
    for (const kind_of_failure& kind : kinds())
        if (kind.classes.contains(failure.state().left(2)))
            return kind.sentence;
    return any_other;
}

} // namespace

QString failure_message(const odbc::error& failure)
{
    if (failure.state().isEmpty() || failure.code() == server_error::signalled)
        return failure.text();
    if (failure.code() == server_error::deadlock || failure.code() == server_error::lock_wait_timeout)
        return busy;
    return sentence_for(failure) + "\nDetalle: " + failure.text();
}

} // namespace morvel
