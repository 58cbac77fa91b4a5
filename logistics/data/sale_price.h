#pragma once

#include "logistics/data/tax_factor.h"

namespace morvel {

/// Gives the record a gross price, split at today's tax rate so that base and tax add up to it exactly.
inline void set_gross_price(com_precventa& price, decimal gross)
{
    price.Prec_Venta = gross;
    price.Prec_Afecto = (gross / tax_factor()).rounded(2);
    price.Impuesto = gross - price.Prec_Afecto;
}

} // namespace morvel
