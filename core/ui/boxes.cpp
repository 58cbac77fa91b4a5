/*
 * The input boxes of the forms: text, notes, amounts, dates, times, counts and ticks. Each wraps a
 * Qt widget and reports its changes through edited(). Line boxes check every edit while it is
 * typed, mostly with an edit_filter, and several tidy or refuse the content when the focus leaves.
 * value() reads what is typed, and show_value() puts a stored value in the box.
 */
#include "core/ui/boxes.h"

#include "core/system/sistema.h"
#include "core/ui/pictures.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

namespace morvel {
namespace {

constexpr int long_text_width = 340;
/// A box for no more characters than this is as wide as they are.
constexpr int longest_short_box = 30;

/// Lets a function correct each edit of a box, or refuse it by answering false.
class edit_filter : public QValidator {
public:
    using rule = std::function<bool(QString& text, int& cursor)>;

    // The box is the parent and deletes the filter, which is why callers create one with new and
    // keep no pointer.
    edit_filter(QLineEdit& box, rule accepts) : QValidator(&box), accepts_(std::move(accepts))
    {
        box.setValidator(this);
    }

    // Both arguments are references, so the rule may rewrite the text and move the cursor.
    // Intermediate is never answered: a rule has to accept half-typed content such as "12/", or
    // the user could not get past it.
    State validate(QString& text, int& cursor) const override
    {
        return accepts_(text, cursor) ? Acceptable : Invalid;
    }

private:
    rule accepts_;
};

// The whole text has to match. The anchoring also groups the pattern, so alternatives joined by |
// are each tested against the full text.
bool matches(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

/// The letter in upper case, unless the database has the letter and lacks its upper case: "µ" would become a
/// Greek letter, and "ƒ" another, which could not be saved.
QChar storable_upper(QChar letter)
{
    // One character always gives one character, so the callers can transform a text in place
    // without changing its length.
    const QChar upper = letter.toUpper();
    const auto lacks = [](const QChar& c) { return foreign_character(QStringView(&c, 1)).has_value(); };
    return lacks(upper) && !lacks(letter) ? letter : upper;
}

/// After the click that gave it the focus, which would undo the selection.
void select_all_soon(QLineEdit& box, const QFocusEvent& event)
{
    if (event.reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, &box, &QLineEdit::selectAll);
}

} // namespace

void set_background(QWidget& box, const QColor& colour)
{
    box.setStyleSheet(colour.isValid() ? "QLineEdit { background: " + colour.name() + "; }" : QString());
}

txt::txt()
{
    setMaxLength(max_);
    new edit_filter(*this, [this](QString& text, int&) {
        // What is stored is shown as it is; only typing turns it to upper case.
        if (upper_case_ && isModified())
            std::ranges::transform(text, text.begin(), storable_upper);
        // The pattern takes ASCII digits only, and an empty box passes.
        return !digits_only_ || matches(text, "[0-9]*");
    });
    // textChanged also fires when code sets the text, unlike textEdited, so edited() hears of
    // both.
    connect(this, &QLineEdit::textChanged, this, [this] { edited(); });
}

txt& txt::max(int length)
{
    max_ = length;
    // setMaxLength cuts a text that is already longer, so the limit is never set below the text
    // now in the box.
    setMaxLength(std::max<int>(max_, text().size()));
    // A box for 20 characters becomes 21 wide, unless a width was chosen before. One for 100 gets
    // none here and falls back to long_text_width in sizeHint.
    return length <= longest_short_box && !chars_width() ? chars(length + 1) : *this;
}

int txt::least_width() const
{
    return std::max(control::least_width(), max_ <= longest_short_box ? width_of_chars(max_ + 1) : 0);
}

txt& txt::keep_case() { return upper_case_ = false, *this; }

txt& txt::password()
{
    setEchoMode(QLineEdit::Password);
    return keep_case().max(20);
}

txt& txt::digits_only() { return digits_only_ = true, *this; }

QSize txt::sizeHint() const
{
    return {chars_width() ? chars_width() : long_text_width, QLineEdit::sizeHint().height()};
}

void txt::show_value(const QString& given)
{
    // Must come before setText, which would cut a stored value longer than the limit. With a
    // maximum of 20, a value of 25 raises the limit to 25, and a later value of 10 brings it back
    // to 20.
    setMaxLength(std::max<int>(max_, given.size()));
    setText(given);
    // Shows the beginning of a text too long for the box rather than its end.
    setCursorPosition(0);
}

edt::edt()
{
    setTabChangesFocus(true);
    lines(2);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { edited(); });
}

edt& edt::lines(int count)
{
    constexpr int frame = 14;
    setFixedHeight(fontMetrics().lineSpacing() * count + frame);
    return *this;
}

// Gives the text trimmed and in upper case while the box may still show it as typed; focusOutEvent
// brings the two together.
QString edt::value() const
{
    QString text = toPlainText().trimmed();
    std::ranges::transform(text, text.begin(), storable_upper);
    return text;
}

// lines() fixes the height, which sets the minimum too, so minimumHeight() is the height chosen
// there.
QSize edt::sizeHint() const { return {long_text_width, minimumHeight()}; }

// Selected text counts as free, since typing replaces it: a full box with 3 characters selected
// has room for 3. The result is negative when a stored text exceeds the maximum.
int edt::room() const { return max_ - int(toPlainText().size() - textCursor().selectedText().size()); }

void edt::keyPressEvent(QKeyEvent* event)
{
    // Enter adds no line; ignoring the event passes it on to the parent widget. Keys without
    // printable text, such as arrows, Backspace or Ctrl+V, work even in a full box, and only
    // printable ones need room.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->ignore();
    else if (event->text().isEmpty() || !event->text()[0].isPrint() || room() > 0)
        QPlainTextEdit::keyPressEvent(event);
}

void edt::insertFromMimeData(const QMimeData* source)
{
    // Pasting and dropping come through here and are cut to the space left. The lower bound of 0
    // matters because left() with a negative length returns the whole text.
    insertPlainText(source->text().left(std::max(room(), 0)));
}

void edt::focusOutEvent(QFocusEvent* event)
{
    // A read-only box keeps showing the text exactly as stored.
    if (!isReadOnly() && toPlainText() != value())
        show_quietly(value());
    field::focusOutEvent(event);
}

// The mask sets the limits: "-999.99" allows a sign, up to 3 digits before the point and 2 after
// it. Only the nines are counted, so commas in the mask add nothing. Without decimals the pattern
// becomes [0-9]{0,3}, where %2 supplies the 0, so both arguments are used in either form.
txtmonto::txtmonto(const QString& mask) : decimals_(int(mask.section(u'.', 1).size()))
{
    const QString sign = mask.startsWith(u'-') ? "-?" : "";
    const QString pattern = sign + QString(decimals_ > 0 ? R"([0-9]{0,%1}(\.[0-9]{0,%2})?)" : "[0-9]{%2,%1}")
                                       .arg(mask.section(u'.', 0, 0).count(u'9'))
                                       .arg(decimals_);
    // Commas are taken out before matching, so thousands separators do not use up the digits
    // allowed.
    new edit_filter(*this,
                    [pattern](QString& text, int&) { return matches(QString(text).remove(u','), pattern); });
    setAlignment(Qt::AlignRight);
    chars(std::max<int>(mask.size(), 8));
    // Comes before the connection, so the starting value is not reported as an edit.
    clear_value();
    connect(this, &QLineEdit::textChanged, this, [this] { edited(); });
}

decimal txtmonto::value() const { return decimal::leading(text().remove(u',')).rounded(decimals_); }

txtmonto& txtmonto::as_total()
{
    setProperty("role", "total");
    return read_only().chars(18);
}

void txtmonto::focusInEvent(QFocusEvent* event)
{
    field::focusInEvent(event);
    select_all_soon(*this, *event);
}

void txtmonto::focusOutEvent(QFocusEvent* event)
{
    // Switching to another window leaves a half-typed amount as it is, so the user can go on with
    // it after coming back.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        show_quietly(value());
    field::focusOutEvent(event);
}

txtfecha::txtfecha() : calendar_(addAction(load_icon("calendario.png"), QLineEdit::TrailingPosition))
{
    // Puts in the slashes as digits are typed: "051" becomes "05/1" and "05/012" becomes
    // "05/01/2". The cursor moves one place along with the text. The final pattern accepts every
    // shorter stage of a date.
    new edit_filter(*this, [](QString& text, int& cursor) {
        if (matches(text, "[0-9]{3}|[0-9]{1,2}/[0-9]{3}")) {
            text.insert(text.size() - 1, u'/');
            ++cursor;
        }
        return matches(text, "[0-9]{0,2}(/[0-9]{0,2}(/[0-9]{0,4})?)?");
    });
    chars(12);
    on_leave([this] {
        // Text that makes no valid date, such as 31/02/2026, is refused, while a box left blank is
        // accepted.
        if (empty() && !text().isEmpty())
            return refuse("La fecha no es válida");
        show_quietly(value());
        return true;
    });
    connect(this, &QLineEdit::textChanged, this, [this] { edited(); });
    connect(calendar_, &QAction::triggered, this, [this] { open_calendar(); });
}

QDate txtfecha::value() const
{
    const QDate typed = date_from_text(text());
    // The year of an invalid QDate is 0, so this one test turns both unreadable text and years
    // before 1900 into no date.
    return typed.year() >= 1900 ? typed : QDate();
}

void txtfecha::show_value(const QDate& given) { setText(date_text(given)); }

void txtfecha::changeEvent(QEvent* event)
{
    // Hiding the action also turns off the keys, because keyPressEvent opens the calendar only
    // while the action is visible.
    if (event->type() == QEvent::ReadOnlyChange)
        calendar_->setVisible(!isReadOnly());
    field::changeEvent(event);
}

void txtfecha::keyPressEvent(QKeyEvent* event)
{
    const bool alt_arrow =
        event->modifiers() == Qt::AltModifier && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up);
    const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
    if ((alt_arrow || f4) && calendar_->isVisible())
        open_calendar();
    else
        field::keyPressEvent(event);
}

void txtfecha::open_calendar()
{
    // The calendar is exactly as tall as its rows of days, so its outline is drawn by a frame around it.
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setObjectName("calendar");
    // The popup goes away with its calendar and layout when it closes, so a new one is built each
    // time it opens.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget(popup);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(empty() ? today() : value());
    // A click and the Enter key both choose a day.
    for (const auto chosen : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(calendar, chosen, this, [this, popup](QDate date) {
            // Closing only schedules the deletion, so the calendar still exists while its own
            // signal is being handled.
            popup->close();
            show_value(date);
        });
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins({});
    layout->addWidget(calendar);
    popup->move(mapToGlobal(rect().bottomLeft()));
    popup->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

txthora::txthora()
{
    setInputMask("00:00");
    chars(6);
    clear_value();
    // Hours and minutes are checked apart, so 25:10 and 12:75 both fail. A wrong time is first set
    // to 0 and then refused; a right one is written again from its value.
    on_leave([this] {
        const bool valid = part(0) <= 23 && part(1) <= 59;
        set_value(valid ? value() : 0);
        return valid || refuse("Hora fuera de rango (00:00 - 23:59).");
    });
    connect(this, &QLineEdit::textChanged, this, [this] { edited(); });
}

void txthora::show_value(const int& given) { setText(numeros_a_hora(given)); }

void txthora::focusInEvent(QFocusEvent* event)
{
    field::focusInEvent(event);
    // With an input mask, QLineEdit moves the cursor on Tab instead of selecting the text, so it
    // is selected here. After a mouse click the selection has to be made again later, by the next
    // line.
    selectAll();
    select_all_soon(*this, *event);
}

spn::spn(int lowest, int highest)
{
    setRange(lowest, highest);
    setAlignment(Qt::AlignRight);
    // Leaves out focus by the mouse wheel, which a spin box takes by default.
    setFocusPolicy(Qt::StrongFocus);
    // Allows for at least three digits and two characters more: a highest value of 5 gives 5
    // characters, 10000 gives 7.
    chars(std::max<int>(QString::number(highest).size(), 3) + 2);
    connect(this, &QSpinBox::valueChanged, this, [this] { edited(); });
}

chk::chk(const QString& caption)
{
    setText(caption);
    // toggled also fires when code changes the tick, unlike clicked.
    connect(this, &QCheckBox::toggled, this, [this] { edited(); });
}

} // namespace morvel
