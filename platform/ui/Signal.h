#pragma once

#include <functional>
#include <vector>

namespace platform {

/// A list of code-side listeners with arguments. Emitting walks a copy, so a listener may add, clear or
/// destroy what owns the signal.
template <class... Args>
class Signal {
public:
    void add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    void emit(Args... args) const {
        auto snapshot = listeners_;
        for (auto& listener : snapshot)
            if (listener) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

} // namespace platform
