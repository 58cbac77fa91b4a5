#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// Asks for the subject and the period of a report, hands them over and closes.
class consumption_report_form : public frm_base {
protected:
    using frm_base::frm_base;

    struct date_messages {
        QString no_start, no_end, reversed;
    };
    /// The period's frame and the labels of its dates.
    struct period_labels {
        QString title, from = "Desde", to = "Hasta";
    };

    /// A dining hall; at one, it is that one.
    lookup& dining_hall();
    /// Lays the screen out; the subject's checks must have been stated.
    void ask(const part& subject, const period_labels& period, const date_messages& messages,
             std::function<void(QDate desde, QDate hasta)> generate);

    txtfecha desde_, hasta_;
};

class frm_genfranjahora : public consumption_report_form {
public:
    frm_genfranjahora();
};

class frm_genexcel_consumos_deta : public consumption_report_form {
public:
    frm_genexcel_consumos_deta();
};

class frm_rpt_consumo_comensal_periodo : public consumption_report_form {
public:
    frm_rpt_consumo_comensal_periodo();
};

} // namespace morvel
