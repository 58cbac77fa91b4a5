#include "core/base/document_text.h"

#include <QStringList>

namespace morvel {

document_text& document_text::add(std::initializer_list<value> fields)
{
    QStringList written;
    for (const value& field : fields)
        written += field.sql_text().replace(u'|', u' ').replace(u'\r', u' ').replace(u'\n', u' ');

    if (ends_ == line_ends::between_records && !text_.isEmpty())
        text_ += "\r\n";
    text_ += written.join(u'|');
    if (ends_ == line_ends::after_each_record)
        text_ += "\r\n";
    return *this;
}

} // namespace morvel
