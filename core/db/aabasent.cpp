/*
 * Carries values between rows, entities and procedure arguments by walking a table's list of
 * columns, with no code of its own for each entity. table_info loops over the list, and
 * column_info applies std::visit to its member pointer, whose type picks the assign overload and
 * so the conversion.
 */
#include "core/db/aabasent.h"

namespace morvel {
namespace {

void assign(int& member, const value& cell) { member = cell.integer(); }
void assign(decimal& member, const value& cell) { member = cell.number(); }
void assign(QDate& member, const value& cell) { member = cell.date(); }
void assign(QByteArray& member, const value& cell) { member = cell.bytes(); }
void assign(QString& member, const value& cell) { member = cell.sql_text(); }

} // namespace

value column_info::get(const aabasent& from) const
{
    return std::visit([&](auto member) { return value(from.*member); }, member_);
}

void column_info::set(aabasent& to, const value& cell) const
{
    std::visit([&](auto member) { assign(to.*member, cell); }, member_);
}

const column_info& table_info::key(int position) const
{
    // The kind is tested first, so only key columns count down: key(2) takes 2 to 1 at the first
    // key and 1 to 0 at the second, which it returns.
    for (const column_info& each : columns)
        if (each.kind == column_info::key && --position <= 0)
            return each;
    throw std::out_of_range(std::string("no such key in ") + Name);
}

const column_info* table_info::column(const QString& name) const
{
    for (const column_info& each : columns)
        if (name.compare(QLatin1String(each.name), Qt::CaseInsensitive) == 0)
            return &each;
    return nullptr;
}

void table_info::fill(aabasent& to, const record& row) const
{
    to.Valido = bool(row);
    for (const column_info& each : columns)
        if (row.has(each.name))
            each.set(to, row[each.name]);
}

arguments table_info::arguments_of(const aabasent& from) const
{
    arguments passed;
    // Arguments are bound by position, so the order of the columns has to be that of the
    // procedure's parameters.
    for (const column_info& each : columns) {
        if (each.kind == column_info::long_text)
            passed += whole_text{each.get(from).sql_text()};
        else if (each.kind != column_info::read_only)
            passed += each.get(from);
    }
    return passed;
}

} // namespace morvel
