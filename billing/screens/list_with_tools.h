#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// A list under a row of picture buttons.
class list_with_tools : public frm_base {
protected:
    /// `key` is the column that holds a row's id.
    list_with_tools(const QString& caption, QList<col> columns, QString key,
                    std::function<result_set()> rows);

    btn& tool(const QString& tip, const QString& picture, std::function<void()> action);
    /// Acts on the current row, and does nothing when there is none.
    btn& row_tool(const QString& tip, const QString& picture, grd::row_handler action);
    void set_tools(const QList<part>& tools);

    bool prepare() override { return reload(); }
    /// Reads the rows again and makes that one current.
    bool reload(const QString& id = {});

    grd grid;

private:
    QString key_;
    std::function<result_set()> rows_;
};

} // namespace morvel
