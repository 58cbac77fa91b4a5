#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// The documents of one site: a dining hall's own, or at the office those of the site chosen.
class site_list : public frm_base {
protected:
    struct settings {
        QString caption;
        QList<col> columns;
        /// The column that holds a document's id.
        QString key;
        std::function<result_set(const QString& id_local)> rows;
    };

    explicit site_list(settings given);

    /// The site over the grid over these buttons.
    void set_commands(std::initializer_list<part> commands);
    bool prepare() override;
    /// Reads the rows again and makes that document current.
    void reload(const QString& id = {});

    cnttabla local{sites()};
    grd grid;

private:
    settings settings_;
};

} // namespace morvel
