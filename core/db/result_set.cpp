#include "core/db/result_set.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace morvel {

/// The first column of that name without regard to case. Nearly every caller writes a name as the query does,
/// and telling equal texts apart is far cheaper than folding their case, so the first column that has it
/// exactly is found first. Only when two columns differ in case alone can one before it be the first; those
/// are then compared without regard to case.
qsizetype record::position_of(const columns& columns, QAnyStringView name)
{
    const QStringList& names = columns.names;
    qsizetype exact = 0;
    while (exact < names.size() &&
           !(names[exact].size() == name.size() && QAnyStringView::equal(names[exact], name)))
        ++exact;
    if (exact < names.size() && columns.distinct_ignoring_case)
        return exact;
    for (qsizetype at = 0; at < exact; ++at)
        if (names[at].size() == name.size() &&
            QAnyStringView::compare(names[at], name, Qt::CaseInsensitive) == 0)
            return at;
    return exact < names.size() ? exact : -1;
}

record::columns::columns(QStringList names) : names(std::move(names))
{
    QSet<QString> folded;
    for (const QString& name : this->names)
        folded.insert(name.toCaseFolded());
    distinct_ignoring_case = folded.size() == this->names.size();
}

bool record::has(QAnyStringView column) const { return header_ && position_of(*header_, column) >= 0; }

const value& record::operator[](QAnyStringView column) const
{
    static const value null;
    if (!header_)
        return null;
    const qsizetype at = position_of(*header_, column);
    if (at < 0)
        throw std::out_of_range("no column " + column.toString().toStdString());
    return values_[at];
}

void result_set::append(QList<value> values)
{
    if (!header_ || values.size() != header_->names.size())
        throw std::invalid_argument("a row does not match its columns");
    rows_.append(record(header_, std::move(values)));
}

record result_set::find(QAnyStringView column, const value& wanted) const
{
    const auto found = std::find_if(begin(), end(), [&](const record& row) { return row[column] == wanted; });
    return found == end() ? record() : *found;
}

decimal result_set::sum(QAnyStringView column) const
{
    decimal total;
    for (const record& row : rows_)
        total += row.number(column);
    return total;
}

result_set result_set::where(const std::function<bool(const record&)>& keep) const
{
    result_set kept;
    kept.header_ = header_;
    std::copy_if(begin(), end(), std::back_inserter(kept.rows_), keep);
    return kept;
}

result_set result_set::where(QAnyStringView column, const value& wanted) const
{
    return where([&](const record& row) { return row[column] == wanted; });
}

result_set result_set::sorted_by(QAnyStringView column, Qt::SortOrder order) const
{
    result_set sorted = *this;
    std::stable_sort(sorted.rows_.begin(), sorted.rows_.end(), [&](const record& a, const record& b) {
        return order == Qt::AscendingOrder ? a[column] < b[column] : b[column] < a[column];
    });
    return sorted;
}

result_set result_set::distinct(QAnyStringView column) const
{
    QSet<QString> seen;
    return where([&](const record& row) {
        const qsizetype before = seen.size();
        seen.insert(row.text(column));
        return seen.size() > before;
    });
}

} // namespace morvel
