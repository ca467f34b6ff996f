#pragma once

#include "platform/scene/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

/// A tween's completion callback. Bound to a method of an object, it knows what it is bound to, so that two
/// tweens can tell whether they end the same way; two plain functions never count as the same.
class TweenCallback {
public:
    TweenCallback() = default;
    TweenCallback(std::nullptr_t) {}
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, TweenCallback>) TweenCallback(F call)
        : call_(std::move(call)) {}

    /// Calls `method` on `target`; a destroyed scene target is skipped.
    template <class T>
    static TweenCallback bind(T& target, void (T::*method)()) {
        TweenCallback bound;
        if constexpr (std::is_base_of_v<platform::Tracked, T>)
            bound.call_ = [ref = platform::Ref<T>(&target), method] {
                if (T* alive = ref.get()) (alive->*method)();
            };
        else
            bound.call_ = [&target, method] { (target.*method)(); };
        bound.target_ = &target;
        bound.type_ = &typeid(T);
        static_assert(sizeof(method) <= sizeof(bound.method_));
        std::memcpy(bound.method_.data(), &method, sizeof(method));
        return bound;
    }

    explicit operator bool() const { return bool(call_); }
    void operator()() const { call_(); }

    /// Both absent, or the same method of the same object.
    bool sameAs(const TweenCallback& other) const {
        if (!call_ || !other.call_) return !call_ && !other.call_;
        return target_ && target_ == other.target_ && *type_ == *other.type_ && method_ == other.method_;
    }

private:
    std::function<void()> call_;
    const void* target_ = nullptr;
    const std::type_info* type_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
};
