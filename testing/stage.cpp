/*
 * Switches one thread between the test's stack and a second one on which the event loop runs.
 * perform() queues an action on that loop and switches to it; pause_when_idle() switches back once
 * the loop has had nothing to do for several turns. A modal dialog stays suspended in the middle
 * of its own loop meanwhile.
 */
#include "testing/stage.h"

#include "core/ui/handlers.h"

#include <QAbstractEventDispatcher>

#include <sanitizer/common_interface_defs.h>

#pragma weak __sanitizer_start_switch_fiber
#pragma weak __sanitizer_finish_switch_fiber

namespace morvel {
namespace {

constexpr std::size_t stack_size = 4 << 20;
/// Enough turns of the loop for everything that was queued behind the action.
constexpr int turns_until_idle = 6;

stage* current = nullptr;

} // namespace

stage::stage() : stack_(stack_size)
{
    // play() takes no arguments, so it finds its object here.
    current = this;
    getcontext(&program_);
    program_.uc_stack = {stack_.data(), 0, stack_.size()};
    makecontext(&program_, play, 0);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop_,
                     [this] { pause_when_idle(); });
}

stage::~stage()
{
    // exec() returns only after the loops nested in it have ended, so a dialog still open leaves
    // ended_ false.
    perform([this] { loop_.quit(); });
    if (!ended_)
        qFatal("a dialog of the test could not be closed");
}

void stage::perform(const std::function<void()>& action)
{
    QMetaObject::invokeMethod(
        &loop_, [action] { run_handler(action); }, Qt::QueuedConnection);
    idle_turns_ = 0;
    switch_to(program_, test_);
}

void stage::play()
{
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(nullptr, &current->test_stack_, &current->test_stack_size_);
    current->loop_.exec();
    current->ended_ = true;
    current->switch_to(current->test_, current->program_);
}

void stage::pause_when_idle()
{
    if (playing_ && ++idle_turns_ >= turns_until_idle)
        switch_to(test_, program_);
    // Keeps the dispatcher from blocking, so that the next turn comes and idle_turns_ can reach
    // its limit.
    QAbstractEventDispatcher::instance()->wakeUp();
}

void stage::switch_to(ucontext_t& next, ucontext_t& from)
{
    playing_ = &next == &program_;
    void* fake_stack = nullptr;
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(&fake_stack, playing_ ? stack_.data() : test_stack_,
                                       playing_ ? stack_.size() : test_stack_size_);
    swapcontext(&from, &next);
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
}

} // namespace morvel
