#include "core/ui/control.h"

#include "core/system/sistema.h"
#include "core/ui/entry_order.h"

#include <QDialog>
#include <QLayout>
#include <QMap>
#include <QTimer>

namespace morvel {
namespace {

QList<control_base*> conditioned;
constexpr auto narrowed_window = "morvel-narrowed", scrolling_window = "morvel-grids-scroll";
/// The box that a click took the focus from, until its leave handlers have run.
control_base* just_left = nullptr;

QList<control_base*> controls_in(QWidget& container)
{
    QList<control_base*> found;
    for (QWidget* child : container.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<control_base*>(child);
            control && child->window() == container.window())
            found += control;
    return found;
}

/// Sets a property of the window that changes what its controls ask for.
void resize_controls(QWidget& window, const char* property)
{
    window.setProperty(property, true);
    // A window not shown yet does not pass the change on to the layouts by itself.
    for (QWidget* each : window.findChildren<QWidget*>())
        each->updateGeometry();
    for (QLayout* each : window.findChildren<QLayout*>())
        each->invalidate();
}

} // namespace

control_base::~control_base()
{
    conditioned.removeAll(this);
    if (just_left == this)
        just_left = nullptr;
}

void control_base::focus()
{
    // What the running handler did may be what enables this control.
    if (qobject_cast<QDialog*>(widget_.window()))
        apply_conditions(widget_.window());
    focus_first(widget_);
}

void control_base::object_to(const QString& message)
{
    focus();
    mensaje(message);
}

void control_base::add_check(condition holds, const QString& message)
{
    static int stated = 0;
    checks_.push_back({++stated, std::move(holds), message});
}

void control_base::set_enabled_condition(condition enabled)
{
    enabled_ = std::move(enabled);
    conditioned += this;
}

void control_base::set_visible_condition(condition visible)
{
    // Windows keep their size, so a hidden control keeps its place.
    QSizePolicy policy = widget_.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget_.setSizePolicy(policy);
    visible_ = std::move(visible);
    conditioned += this;
}

void control_base::narrow(QWidget& window) { resize_controls(window, narrowed_window); }

void control_base::let_grids_scroll(QWidget& window) { resize_controls(window, scrolling_window); }

bool control_base::narrowed() const { return widget_.window()->property(narrowed_window).toBool(); }

bool control_base::grids_scroll() const { return widget_.window()->property(scrolling_window).toBool(); }

int control_base::width_of_chars(int count) const
{
    constexpr int frame = 18;
    return widget_.fontMetrics().horizontalAdvance(u'0') * count * 9 / 8 + frame;
}

void control_base::set_chars(int count)
{
    chars_width_ = width_of_chars(count);
    widget_.setMinimumWidth(0);
    widget_.setMaximumWidth(chars_width_);
    QSizePolicy policy = widget_.sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Maximum);
    widget_.setSizePolicy(policy);
    widget_.updateGeometry();
}

void control_base::apply_conditions(const QWidget* window)
{
    for (control_base* each : QList(conditioned)) {
        const QWidget* owner = each->widget_.window();
        if (window ? owner != window : !owner->isVisible())
            continue;
        if (each->enabled_)
            each->widget_.setEnabled(each->enabled_());
        if (each->visible_)
            each->widget_.setVisible(each->visible_());
    }
}

bool control_base::run_checks(QWidget& inside)
{
    QMap<int, std::pair<control_base*, stated_check>> in_order;
    for (control_base* control : controls_in(inside))
        for (const stated_check& check : control->checks_)
            in_order[check.order] = {control, check};

    for (const auto& [control, check] : std::as_const(in_order)) {
        if (!check.holds()) {
            control->object_to(check.message);
            return false;
        }
    }
    return true;
}

void control_base::show_bound(QWidget& inside)
{
    for (control_base* control : controls_in(inside))
        control->reload();
}

void control_base::note_loaded(QWidget& inside)
{
    for (control_base* control : controls_in(inside))
        control->note_value();
}

bool control_base::any_changed(QWidget& inside)
{
    return std::ranges::any_of(controls_in(inside),
                               [](const control_base* control) { return control->differs_from_loaded(); });
}

bool control_base::leave_current(QWidget& window)
{
    control_base* current = just_left ? just_left : dynamic_cast<control_base*>(window.focusWidget());
    return !current || current->leave();
}

void control_base::left_by_mouse()
{
    if (leave_handlers_.empty())
        return;
    // Not from inside the focus change: a message opened there would leave the click half delivered.
    just_left = this;
    QTimer::singleShot(0, &widget_, [this] {
        if (just_left == this)
            leave();
    });
}

bool control_base::leave()
{
    just_left = nullptr;
    if (leaving_ || leave_handlers_.empty() || !takes_entry(widget_) || !widget_.isVisible())
        return true;

    leaving_ = true;
    bool allowed = false;
    run_handler([&] {
        allowed =
            std::ranges::all_of(leave_handlers_, [](const condition& may_leave) { return may_leave(); });
    });
    leaving_ = false;
    if (!allowed)
        focus();
    return allowed;
}

} // namespace morvel
