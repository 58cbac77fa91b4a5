#pragma once

#include "core/db/mysql.h"

#include <span>
#include <variant>

namespace morvel {

/// The base of the generated entities: one struct per table, one typed member per column.
struct aabasent {
    /// It was read from its row. Only such an entity may be written back.
    bool Valido = false;
};

template <class T>
concept entity = std::derived_from<T, aabasent>;

/// Ties a column to its member, so that one piece of code reads and writes every entity.
class column_info {
public:
    enum role {
        plain,
        key,       ///< the table's key or its second key
        long_text, ///< travels uncut
        read_only, ///< the generated insert and update leave it alone
    };

    template <entity E, class T>
    constexpr column_info(const char* name, T E::*member, role kind = plain)
        : name(name), kind(kind), member_(static_cast<T aabasent::*>(member))
    {
    }

    value get(const aabasent& from) const;
    void set(aabasent& to, const value& cell) const;

    const char* name;
    role kind;

private:
    std::variant<QString aabasent::*, int aabasent::*, decimal aabasent::*, QDate aabasent::*,
                 QByteArray aabasent::*>
        member_;
};

struct table_info {
    const char* Name;
    std::span<const column_info> columns;
    /// An empty entity of the table.
    std::shared_ptr<aabasent> (*make)();

    /// The n-th key column, from 1.
    const column_info& key(int position = 1) const;
    /// Null when the table has none of that name.
    const column_info* column(const QString& name) const;

    /// Fills the members whose columns the row has, and `Valido`.
    void fill(aabasent& to, const record& row) const;
    /// What the generated insert and update procedures take.
    arguments arguments_of(const aabasent& from) const;
};

template <entity E>
std::shared_ptr<aabasent> make_entity()
{
    return std::make_shared<E>();
}

/// The entity that a row holds; not `Valido` for no row.
template <entity E>
E entity_of(const record& row)
{
    E made;
    E::table.fill(made, row);
    return made;
}

} // namespace morvel
