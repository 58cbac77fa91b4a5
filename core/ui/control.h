#pragma once

#include "core/ui/handlers.h"

#include <QFocusEvent>
#include <QWidget>

#include <optional>

namespace morvel {

using condition = std::function<bool()>;

/// What a screen needs from each of its controls, whatever their kind.
class control_base {
public:
    explicit control_base(QWidget& widget) : widget_(widget) {}
    virtual ~control_base();
    Q_DISABLE_COPY_MOVE(control_base)

    /// Takes the focus, or gives it to the first of its parts that can.
    void focus();
    /// Takes the focus and shows the message.
    void object_to(const QString& message);

    /// Enables and shows controls by their conditions: those of one window, or of all that are open.
    static void apply_conditions(const QWidget* window = nullptr);
    /// Runs the checks of the controls inside, in the order in which they were stated. The first that
    /// fails shows its message and takes the focus.
    static bool run_checks(QWidget& inside);
    /// Shows again what the bound variables of the controls inside hold.
    static void show_bound(QWidget& inside);
    /// Whether the box that the user was typing in lets go: its leave handlers run now.
    static bool leave_current(QWidget& window);
    /// Takes what the fields inside hold now as what the screen loaded.
    static void note_loaded(QWidget& inside);
    /// Lets the controls of a window that the screen cannot hold whole give up some of their width.
    static void narrow(QWidget& window);
    /// Lets the grids of a window that the screen cannot hold whole even narrowed scroll sideways, instead of
    /// asking for room for all their columns.
    static void let_grids_scroll(QWidget& window);
    /// Whether a field inside holds something else than it was loaded with.
    static bool any_changed(QWidget& inside);

protected:
    void add_check(condition holds, const QString& message);
    void set_enabled_condition(condition enabled);
    void set_visible_condition(condition visible);
    void set_chars(int count);
    /// The width of that many characters in a box, with its frame.
    [[nodiscard]] int width_of_chars(int count) const;
    /// As wide as its characters ask, when it is sized in them; otherwise 0.
    [[nodiscard]] int chars_width() const { return chars_width_; }
    /// How narrow a control sized in characters may become in a narrowed window.
    [[nodiscard]] virtual int least_width() const { return chars_width_ * 3 / 4; }
    [[nodiscard]] bool narrowed() const;
    [[nodiscard]] bool grids_scroll() const;
    void add_leave_handler(condition may_leave) { leave_handlers_.push_back(std::move(may_leave)); }
    void left_by_mouse();
    virtual void reload() {}
    virtual void note_value() {}
    virtual bool differs_from_loaded() const { return false; }

private:
    struct stated_check {
        int order;
        condition holds;
        QString message;
    };

    bool leave();

    QWidget& widget_;
    int chars_width_ = 0;
    condition enabled_, visible_;
    std::vector<stated_check> checks_;
    std::vector<condition> leave_handlers_;
    bool leaving_ = false;
};

/// A widget with the settings that every control takes. Each setting answers the control, so that they chain.
template <class Self, class Widget>
class control : public Widget, public control_base {
public:
    control() : control_base(static_cast<QWidget&>(*this)) {}

    /// What assistive tools and tests call it. A label in the layout gives this by itself.
    Self& named(const QString& name) { return this->setAccessibleName(name), self(); }
    /// As wide as that many characters; in a narrowed window, down to three quarters of that where there is
    /// no room.
    Self& chars(int count) { return set_chars(count), self(); }

    /// The conditions are looked at again after every handler, so nothing has to keep them up to date.
    Self& enabled_when(condition enabled) { return set_enabled_condition(std::move(enabled)), self(); }
    Self& visible_when(condition visible) { return set_visible_condition(std::move(visible)), self(); }

    /// Keeps its place in the layout while it is hidden.
    Self& keeping_room()
    {
        QSizePolicy policy = this->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        return this->setSizePolicy(policy), self();
    }

    /// Must hold when the screen is saved.
    Self& check(condition holds, const QString& message)
    {
        return add_check(std::move(holds), message), self();
    }

    /// Shows its value and takes none.
    Self& read_only(bool locked = true)
    {
        if constexpr (requires(Widget & box) { box.setReadOnly(true); }) {
            this->setReadOnly(locked);
            this->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
        } else {
            this->setEnabled(!locked);
        }
        return self();
    }

    QSize sizeHint() const override
    {
        const QSize wanted = Widget::sizeHint();
        return chars_width() ? QSize(chars_width(), wanted.height()) : wanted;
    }
    QSize minimumSizeHint() const override
    {
        const QSize least = Widget::minimumSizeHint();
        if (!chars_width())
            return least;
        return {narrowed() ? std::min(std::max(least.width(), least_width()), chars_width()) : chars_width(),
                least.height()};
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
};

/// A control that holds a value.
template <class Self, class Widget, class T>
class field : public control<Self, Widget> {
public:
    virtual T value() const = 0;
    bool empty() const { return value() == T(); }

    /// Changes the value without running the change handlers, which are for what the user does.
    void set_value(const T& given)
    {
        show_quietly(given);
        store();
    }
    void clear_value() { set_value(T()); }

    /// Says what is wrong with the value, and empties the control for another try.
    void ask_again(const QString& message)
    {
        clear_value();
        this->object_to(message);
    }

    /// Shows the variable, and from now on keeps it equal to what is entered.
    Self& bind(T& variable)
    {
        bound_ = &variable;
        reload();
        return this->self();
    }

    /// Must not be empty, or 0, when the screen is saved.
    Self& required(const QString& message)
    {
        return this->check([this] { return !empty(); }, message);
    }

    Self& on_change(std::function<void()> handler) { return changed_.add(std::move(handler)), this->self(); }

    /// Runs when the user leaves by Tab, Enter, a click or a button's access key; false keeps the focus here.
    /// It does not run when a message takes the focus or the window closes.
    Self& on_leave(condition may_leave)
    {
        return this->add_leave_handler(std::move(may_leave)), this->self();
    }

protected:
    virtual void show_value(const T& given) = 0;

    /// To be called whenever the widget's value changes.
    void edited()
    {
        if (quiet_)
            return;
        store();
        changed_();
    }

    /// Changes the widget as code, not as the user.
    void quietly(const std::function<void()>& change)
    {
        const bool was_quiet = std::exchange(quiet_, true);
        change();
        quiet_ = was_quiet;
    }

    void show_quietly(const T& given)
    {
        quietly([&] { show_value(given); });
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Widget::focusOutEvent(event);
        if (event->reason() == Qt::MouseFocusReason)
            this->left_by_mouse();
    }

private:
    void store()
    {
        if (bound_)
            *bound_ = value();
    }

    void reload() override
    {
        if (bound_)
            show_quietly(*bound_);
    }

    void note_value() override { loaded_ = value(); }
    bool differs_from_loaded() const override { return loaded_ && value() != *loaded_; }

    T* bound_ = nullptr;
    std::optional<T> loaded_;
    handlers<> changed_;
    bool quiet_ = false;
};

} // namespace morvel
