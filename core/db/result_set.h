#pragma once

#include "core/base/value.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace morvel {

/// One row, cheap to copy. Columns are found by name without regard to case; a name that is not there
/// throws. The record that stands for "no row" is false and reads as null everywhere.
class record {
public:
    record() = default;

    explicit operator bool() const { return header_ != nullptr; }
    bool has(QAnyStringView column) const;
    const value& operator[](QAnyStringView column) const;
    const QList<value>& values() const { return values_; }

    QString text(QAnyStringView column) const { return (*this)[column].text(); }
    decimal number(QAnyStringView column) const { return (*this)[column].number(); }
    int integer(QAnyStringView column) const { return (*this)[column].integer(); }
    bool flag(QAnyStringView column) const { return (*this)[column].flag(); }
    QDate date(QAnyStringView column) const { return (*this)[column].date(); }
    QByteArray bytes(QAnyStringView column) const { return (*this)[column].bytes(); }

private:
    friend class result_set;
    struct columns {
        explicit columns(QStringList names);

        QStringList names;
        /// No two names are equal without regard to case, so a name written exactly is the one wanted.
        bool distinct_ignoring_case;
    };
    using header = std::shared_ptr<const columns>;

    /// Where the column is, or -1.
    static qsizetype position_of(const columns& columns, QAnyStringView name);

    record(header columns, QList<value> values) : header_(std::move(columns)), values_(std::move(values)) {}

    header header_;
    QList<value> values_;
};

/// The rows of a query, or rows put together to be shown in a grid or printed. It is false when the query
/// failed, which the user has been told, and it stays false through where() and sorted_by().
class result_set {
public:
    /// A failed query.
    result_set() = default;
    explicit result_set(QStringList columns) : header_(std::make_shared<record::columns>(std::move(columns)))
    {
    }

    explicit operator bool() const { return header_ != nullptr; }
    QStringList columns() const { return header_ ? header_->names : QStringList(); }
    void append(QList<value> values);

    bool empty() const { return rows_.isEmpty(); }
    qsizetype size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    const record& operator[](qsizetype index) const { return rows_[index]; }

    record first() const { return rows_.value(0); }
    record find(QAnyStringView column, const value& wanted) const;
    decimal sum(QAnyStringView column) const;

    result_set where(const std::function<bool(const record&)>& keep) const;
    result_set where(QAnyStringView column, const value& wanted) const;
    /// Equal rows keep their order, so sorted_by("B").sorted_by("A") orders by A and then by B.
    result_set sorted_by(QAnyStringView column, Qt::SortOrder order = Qt::AscendingOrder) const;
    /// The first row of each value of the column.
    result_set distinct(QAnyStringView column) const;

private:
    record::header header_;
    QList<record> rows_;
};

} // namespace morvel
