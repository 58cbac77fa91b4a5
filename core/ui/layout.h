#pragma once

#include "core/ui/control.h"

#include <QTabWidget>

class QGridLayout;
class QLayout;

// The words in which a screen states its layout. They nest freely, and their order is the order of entry:
//
//     vbox{form{{"Desde", desde, "Hasta", hasta}, {"Local", local}}, grid, buttons({imprimir})}

namespace morvel {

/// A control, an arrangement of them, or empty room.
class part {
public:
    part(QWidget& widget) : widget_(&widget) {}
    explicit part(QLayout* layout) : layout_(layout) {}

    /// Empty room that takes what is left over, pushing its neighbours apart.
    static part spring() { return part(nullptr).grown(); }
    /// Empty room of that width or height at most, which gives way when its hbox or vbox lacks room; grown,
    /// it gives way before the controls beside it.
    static part room(int size)
    {
        part empty(nullptr);
        empty.room_ = size;
        return empty;
    }
    /// Takes that share of the room that is left over in its hbox or vbox.
    part grown(int share = 1) const;
    /// Where its hbox lacks room, gives up its width down to its least after the `room` beside it and before
    /// the parts that do not yield. Those that yield give way in their turns, the lowest first; of one turn,
    /// the one with the most to give above its least gives first, so that their shortage is shared.
    part yielding(int turn = 0) const;

    /// Becomes the whole content of the widget.
    void fill(QWidget& container, int margin) const;
    /// Gives the name to its first control, unless that has one.
    void name(const QString& label) const;
    void place(QGridLayout& grid, int row, int column, int span) const;

protected:
    friend struct hbox;
    friend struct vbox;
    friend struct form;
    friend part wrapped(int columns, const QList<part>& cells);

    static part box(Qt::Orientation direction, const QList<part>& parts);

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    int share_ = 0;
    int room_ = 0;
    bool yields_ = false;
    int yielding_turn_ = 0;
};

inline part spring() { return part::spring(); }
inline part room(int size) { return part::room(size); }
inline part grow(const part& content, int share = 1) { return content.grown(share); }
inline part yielding(const part& content, int turn = 0) { return content.yielding(turn); }

struct hbox : part {
    hbox(std::initializer_list<part> parts) : hbox(QList<part>(parts)) {}
    explicit hbox(const QList<part>& parts) : part(box(Qt::Horizontal, parts)) {}
};

struct vbox : part {
    vbox(std::initializer_list<part> parts) : vbox(QList<part>(parts)) {}
    explicit vbox(const QList<part>& parts) : part(box(Qt::Vertical, parts)) {}
};

/// Lines of labels and controls, aligned in columns. The last control of a line takes the rest of it.
struct form : part {
    struct line {
        /// Without a label, under the other controls.
        line(QWidget& control) : line("", control) {}
        /// Across the whole form.
        line(const part& whole) : pairs{{std::nullopt, whole}} {}
        line(const QString& label, const part& control) : pairs{{label, control}} {}
        line(const QString& a, const part& first, const QString& b, const part& second)
            : pairs{{a, first}, {b, second}}
        {
        }
        line(const QString& a, const part& first, const QString& b, const part& second, const QString& c,
             const part& third)
            : pairs{{a, first}, {b, second}, {c, third}}
        {
        }

        QList<std::pair<std::optional<QString>, part>> pairs;
    };

    form(std::initializer_list<line> lines);
};

/// A label above its control.
part captioned(const QString& label, const part& control);
/// A frame with a title.
part group(const QString& title, const part& content);
/// The row of buttons at the foot of a screen, to the right.
part buttons(std::initializer_list<part> commands);
/// Equal cells, left to right and then down.
part tiles(int columns, const QList<part>& cells);
/// Controls of one size, left to right and then down: that many to a row where there is room, and where there
/// is less, as many as fit narrowed down to their minimum width, down to one.
part wrapped(int columns, const QList<part>& cells);
/// The content in an area of that height, with a scroll bar when it does not fit.
part scrolled(const part& content, int height);

/// A page frame.
class pagopc : public control<pagopc, QTabWidget> {
public:
    ~pagopc() override;

    pagopc& page(const QString& title, const part& content);
};

/// The base of composite controls.
class cnt : public control<cnt, QWidget> {
protected:
    void set_layout(const part& content) { content.fill(*this, 0); }
};

} // namespace morvel
