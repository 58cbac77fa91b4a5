#pragma once

#include "core/base/value.h"

#include <QXmlStreamWriter>

#include <functional>

namespace morvel {

/// Writes a UBL document. An element is named by its path from the one being written, such as
/// "cac:Price/cbc:PriceAmount"; the attributes go to the last of the path.
class ubl_writer {
public:
    using attributes = QList<std::pair<QString, QString>>;

    /// Opens the root, declaring those prefixes, and leaves the empty slot for the signature.
    ubl_writer(const QString& root, const QString& root_namespace, const QStringList& prefixes,
               QString currency);

    void group(const QString& path, const std::function<void()>& contents);
    /// A date is written as yyyy-mm-dd.
    void element(const QString& path, const value& content, const attributes& with = {});
    /// A name, address or description, as CDATA.
    void words(const QString& path, const QString& text);
    void amount(const QString& path, decimal amount);
    /// The price of one unit of a line's amount, with the decimals (ten at most, as SUNAT takes) that give
    /// that amount back when multiplied by the quantity.
    void unit_price(const QString& path, decimal line_amount, decimal quantity);

    QString finish();

    static inline const QString signature_namespace = "http://www.w3.org/2000/09/xmldsig#";

private:
    QString currency_;
    QString text_;
    QXmlStreamWriter xml_{&text_};
};

} // namespace morvel
