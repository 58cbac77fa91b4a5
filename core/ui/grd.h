#pragma once

#include "core/db/result_set.h"
#include "core/ui/control.h"

#include <QTableView>

namespace morvel {

/// A column of a grid: `col("Total", "Total").amount()`. By itself it shows a text to the left, a number to
/// the right and a date centred, and is as wide as its contents.
class col {
public:
    using from_row = std::function<QString(const record&)>;

    col(const QString& title, const QString& column) : title_(title), column_(column) {}
    /// A text made from the row.
    col(const QString& title, from_row text) : title_(title), text_(std::move(text)) {}

    /// Takes the room that the others leave, and where the grid lacks room, gives up its own first, down to
    /// its least. A grid has one at least: the last, if none says so.
    col& wide() { return wide_ = true, *this; }
    /// At least as wide as that many characters.
    col& chars(int count) { return chars_ = count, *this; }
    col& amount(int decimals = 2);
    col& date() { return centred().chars(10); }
    /// Minutes since midnight, as HH:MM.
    col& time();
    col& centred() { return alignment_ = Qt::AlignHCenter, *this; }
    /// A tick where the value is 1.
    col& check();
    /// A column of ticks that the screen keeps, not the rows.
    static col ticks(const QString& title, std::function<bool(const record&)> ticked);
    /// A picture, by its name, beside the text.
    col& icon(from_row name) { return icon_ = std::move(name), *this; }

private:
    friend class grd;

    QString title_, column_;
    from_row text_, icon_;
    Qt::Alignment alignment_;
    int chars_ = 0;
    bool wide_ = false;
    std::function<bool(const record&)> ticked_;
};

/// A read-only grid over a result set; a click selects the whole row.
class grd : public control<grd, QTableView> {
public:
    using row_handler = std::function<void(const record&)>;

    explicit grd(QList<col> columns);

    /// Shows the rows and makes the first one current, or the one that holds `wanted` in that column.
    void set_rows(const result_set& rows, QAnyStringView column = {}, const value& wanted = {});
    void clear_rows() { set_rows({}); }
    const result_set& rows() const;

    /// False when the grid is empty.
    record current() const;
    /// -1 when the grid is empty.
    int current_position() const { return currentIndex().row(); }
    void select(QAnyStringView column, const value& wanted);

    grd& lines(int count) { return lines_ = count, *this; }
    /// The background of a row; an invalid colour is the usual one.
    grd& row_colour(std::function<QColor(const record&)> colour);
    /// Another row became current, or the rows were replaced. The row is false when there is none.
    grd& on_current(row_handler handler) { return current_changed_.add(std::move(handler)), *this; }
    /// A double click on a row, or Enter.
    grd& on_activate(row_handler handler) { return activated_.add(std::move(handler)), *this; }
    /// A click on a row, or the space bar. The grid is drawn again afterwards.
    grd& on_click(row_handler handler) { return clicked_.add(std::move(handler)), *this; }
    /// A double click on a column's title.
    grd& on_title(int column, std::function<void()> handler);

    QSize sizeHint() const override;
    /// As wide as all its columns, the wide ones at their least, so that it need not scroll sideways, unless
    /// its window lets its grids scroll.
    QSize minimumSizeHint() const override;

private:
    class rows_model;

    void note_value() override { noted_ = rows(); }
    /// A line added or changed since. One that is gone is not: a document deletes a stored line at once.
    bool differs_from_loaded() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    int natural_width(int column) const;
    /// What a column takes where there is room, and where there is not.
    int wanted_width(int column) const;
    int least_width(int column) const;
    void fit_columns();
    void click_current();

    rows_model* model_;
    result_set noted_;
    handlers<const record&> current_changed_, activated_, clicked_;
    int lines_ = 12;
    bool replacing_ = false;
};

} // namespace morvel
