#pragma once

#include "core/platform/xlsx/cells.h"
#include "core/platform/xlsx/package.h"

namespace morvel::xlsx {

/// A workbook's table of cell styles, which cells name by their place in it. It only grows.
class styles {
public:
    explicit styles(const QByteArray& xml);

    /// A date is a number whose style shows it as one.
    bool shows_date(int style) const { return dates_.value(style); }
    /// The style that is `base` with those changes.
    int derived(int base, const cell_style& changes);
    QByteArray xml() const { return serialized(document_); }

private:
    struct derivation {
        int base;
        cell_style changes;
        int style;
    };

    QDomElement table(const QString& name) const { return child(document_.documentElement(), name); }
    QDomElement copy_of(const QString& table_name, int place) const;
    int append(const QString& table_name, const QDomElement& entry);
    int font_with(int base, const cell_style& changes);
    int solid_fill(uint colour);
    int thin_border();
    int number_format(const QString& code);
    bool is_date_format(int id) const;

    QDomDocument document_;
    QMap<int, QString> format_codes_;
    QList<bool> dates_;
    QList<derivation> derivations_;
};

} // namespace morvel::xlsx
