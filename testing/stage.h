#pragma once

#include <QEventLoop>

#include <ucontext.h>

#include <functional>
#include <vector>

namespace morvel {

/// Runs the program's event loop on a stack of its own, taking turns with the test on the same thread. A test
/// can then go on, line by line, while the program waits inside any number of modal dialogs.
class stage {
public:
    stage();
    ~stage();

    /// Lets the program do the action, and returns when it waits for the user again.
    void perform(const std::function<void()>& action);

private:
    static void play();
    void pause_when_idle();
    void switch_to(ucontext_t& next, ucontext_t& from);

    std::vector<char> stack_;
    ucontext_t test_{}, program_{};
    const void* test_stack_ = nullptr;
    std::size_t test_stack_size_ = 0;
    QEventLoop loop_;
    int idle_turns_ = 0;
    bool playing_ = false;
    bool ended_ = false;
};

} // namespace morvel
