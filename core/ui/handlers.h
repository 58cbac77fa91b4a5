#pragma once

#include <functional>
#include <vector>

namespace morvel {

/// Runs what a key, a click or a timer set off. This is the one place where unexpected faults are caught:
/// the action ends there, the user is told, the answer is false, and the program goes on.
bool run_handler(const std::function<void()>& action);

/// What a control calls when something happens to it, in the order added.
template <class... Args>
class handlers {
public:
    void add(std::function<void(Args...)> handler) { list_.push_back(std::move(handler)); }
    bool empty() const { return list_.empty(); }

    void operator()(Args... args) const
    {
        run_handler([&] {
            for (const auto& handler : list_)
                handler(args...);
        });
    }

private:
    std::vector<std::function<void(Args...)>> list_;
};

} // namespace morvel
