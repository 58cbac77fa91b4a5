#include "core/base/document_text.h"

#include <span>
#include <utility>

namespace morvel {

document_text& document_text::add(std::initializer_list<value> fields)
{
    if (ends_ == line_ends::between_records && !text_.isEmpty())
        text_ += "\r\n";
    for (bool first = true; const value& field : fields) {
        if (!std::exchange(first, false))
            text_ += u'|';
        const qsizetype from = text_.size();
        text_ += field.sql_text();
        for (QChar& c : std::span(text_.data() + from, text_.size() - from))
            if (c == u'|' || c == u'\r' || c == u'\n')
                c = u' ';
    }
    if (ends_ == line_ends::after_each_record)
        text_ += "\r\n";
    return *this;
}

} // namespace morvel
