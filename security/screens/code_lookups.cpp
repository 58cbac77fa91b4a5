#include "security/screens/code_lookups.h"

#include "security/data/generales.h"
#include "security/data/sunat.h"

namespace morvel {

QString cnttabsnt::describe(const QString& id)
{
    return sunat::tabparametrica_obtener_x_id(id).first().text("Desc_Larga");
}

QString cnttcomun::describe(const QString& id)
{
    return generales::tcomun_obtener_x_id(id).first().text("Desc_Larga");
}

} // namespace morvel
