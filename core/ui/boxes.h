#pragma once

#include "core/base/decimal.h"
#include "core/ui/control.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace morvel {

/// Paints a box's background; an invalid colour returns to the usual one.
void set_background(QWidget& box, const QColor& colour);

/// One line of text, in upper case as it is typed, but for a letter whose upper case the database lacks. Its
/// value is trimmed.
class txt : public field<txt, QLineEdit, QString> {
public:
    txt();

    QString value() const override { return text().trimmed(); }
    /// What can be typed. A longer stored value is still shown whole.
    txt& max(int length);
    txt& keep_case();
    txt& password();
    txt& digits_only();

    QSize sizeHint() const override;

private:
    void show_value(const QString& given) override;
    /// A short text is shown whole.
    int least_width() const override;

    int max_ = 240;
    bool upper_case_ = true;
    bool digits_only_ = false;
};

/// A text over several lines. Its value is trimmed and in upper case as a line's, and Enter moves on as in
/// any box.
class edt : public field<edt, QPlainTextEdit, QString> {
public:
    edt();

    QString value() const override;
    edt& max(int length) { return max_ = length, *this; }
    edt& lines(int count);

    QSize sizeHint() const override;

private:
    void show_value(const QString& given) override { setPlainText(given); }
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusOutEvent(QFocusEvent* event) override;
    int room() const;

    int max_ = 240;
};

/// An amount or a quantity, not negative unless the mask begins with "-". The mask bounds what can be typed
/// and gives the decimals shown; a computed value is never cut to it.
class txtmonto : public field<txtmonto, QLineEdit, decimal> {
public:
    explicit txtmonto(const QString& mask = "999,999.99");

    decimal value() const override;
    /// Read-only and in large figures.
    txtmonto& as_total();

private:
    void show_value(const decimal& given) override { setText(given.grouped(decimals_)); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    int decimals_;
};

/// A date typed as dd/mm/yyyy, with or without the slashes, or picked from a calendar. It may be empty.
class txtfecha : public field<txtfecha, QLineEdit, QDate> {
public:
    txtfecha();

    QDate value() const override;

private:
    void show_value(const QDate& given) override;
    void changeEvent(QEvent* event) override;
    /// Alt+Down and F4 open the calendar, as they open a drop-down list.
    void keyPressEvent(QKeyEvent* event) override;
    void open_calendar();

    QAction* calendar_;
};

/// A time of day, HH:MM; its value is the minutes since midnight.
class txthora : public field<txthora, QLineEdit, int> {
public:
    txthora();

    int value() const override { return part(0) * 60 + part(1); }

private:
    void show_value(const int& given) override;
    void focusInEvent(QFocusEvent* event) override;
    int part(int index) const { return text().section(u':', index, index).toInt(); }
};

/// A whole number.
class spn : public field<spn, QSpinBox, int> {
public:
    explicit spn(int lowest = 0, int highest = std::numeric_limits<int>::max());

    int value() const override { return QSpinBox::value(); }

private:
    void show_value(const int& given) override { setValue(given); }
};

/// 1 when ticked, 0 when not.
class chk : public field<chk, QCheckBox, int> {
public:
    explicit chk(const QString& caption);

    int value() const override { return isChecked(); }

private:
    void show_value(const int& given) override { setChecked(given == 1); }
};

} // namespace morvel
