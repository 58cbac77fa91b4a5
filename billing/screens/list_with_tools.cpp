/*
 * Shows the rows that a supplied function returns, calling that function again on each reload(),
 * so the list follows the stored data without the screen knowing where it comes from.
 */
#include "billing/screens/list_with_tools.h"

namespace morvel {

list_with_tools::list_with_tools(const QString& caption, QList<col> columns, QString key,
                                 std::function<result_set()> rows)
    : frm_base(caption), grid(std::move(columns)), key_(std::move(key)), rows_(std::move(rows))
{
}

btn& list_with_tools::tool(const QString& tip, const QString& picture, std::function<void()> action)
{
    return make<btnimg>(picture, tip, 32).on_click(std::move(action));
}

btn& list_with_tools::row_tool(const QString& tip, const QString& picture, grd::row_handler action)
{
    return tool(tip, picture, [this, action] {
        // The row is looked up at the click, so a button built before a reload acts on the row
        // current now.
        if (const record row = grid.current())
            action(row);
    });
}

void list_with_tools::set_tools(const QList<part>& tools)
{
    set_layout(vbox{hbox(tools + QList{spring()}), grid.lines(16)});
}

bool list_with_tools::reload(const QString& id)
{
    const result_set rows = rows_();
    grid.set_rows(rows, key_, id);
    return bool(rows);
}

} // namespace morvel
