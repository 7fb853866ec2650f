#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

/// Something to call later: `{this, &Door::Close}`, `{this, lambda}` or a bare lambda.
/// With a receiver it reads as empty, and calls nothing, once that receiver is destroyed.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && std::invocable<F&, Args...>)
    Callback(F callable) : function(std::move(callable)) {}

    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    Callback(const Tracked* owner, F callable) : receiver(owner->Life()), function(std::move(callable)) {}

    /// Allocates nothing, and equals any other callback of the same method on the same receiver.
    template <class T, class Result, class Class, class... Params>
    Callback(T* owner, Result (Class::*member)(Params...))
        : receiver(owner->Life()), object(static_cast<Class*>(owner)) {
        static_assert(sizeof member == sizeof method);
        std::memcpy(method.data(), &member, sizeof member);
        thunk = [](const Callback& self, Args... args) {
            Result (Class::*stored)(Params...);
            std::memcpy(&stored, self.method.data(), sizeof stored);
            (static_cast<Class*>(self.object)->*stored)(args...);
        };
    }

    explicit operator bool() const { return (thunk || function) && (!receiver.Slot || receiver.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        thunk ? thunk(*this, args...) : function(args...);
    }

    bool BelongsTo(const Tracked& owner) const { return receiver == owner.Life(); }
    /// Lambdas have no identity and equal nothing.
    bool operator==(const Callback& other) const {
        return thunk && other.thunk && receiver == other.receiver && method == other.method;
    }

private:
    Lifetime receiver;
    void* object = nullptr;
    std::array<std::uintptr_t, 2> method{};
    void (*thunk)(const Callback&, Args...) = nullptr;
    std::function<void(Args...)> function;
};

/// A list of callbacks. Raising it calls those that it had at that moment, in order.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// Subscribing twice means being called twice.
    void Subscribe(Handler handler) { Edit().push_back(std::move(handler)); }
    /// With a method or a lambda; the subscription ends with `receiver`.
    void Subscribe(auto* receiver, auto function) { Subscribe(Handler(receiver, std::move(function))); }
    /// Does nothing when this method of this receiver is subscribed already.
    void SubscribeOnce(auto* receiver, auto method) {
        Unsubscribe(receiver, method);
        Subscribe(receiver, method);
    }

    void Unsubscribe(const Handler& handler) {
        if (handlers) std::erase(Edit(), handler);
    }
    void Unsubscribe(auto* receiver, auto method) { Unsubscribe(Handler(receiver, method)); }
    void UnsubscribeAll(const Tracked* receiver) {
        if (handlers) std::erase_if(Edit(), [&](const Handler& handler) { return handler.BelongsTo(*receiver); });
    }
    void Clear() { handlers.reset(); }

    bool HasSubscribers() const {
        if (!handlers) return false;
        for (const Handler& handler : *handlers) {
            if (handler) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    /// Copies the list while a raise is walking it.
    std::vector<Handler>& Edit() {
        if (!handlers) handlers = std::make_shared<std::vector<Handler>>();
        if (handlers.use_count() > 1) handlers = std::make_shared<std::vector<Handler>>(*handlers);
        std::erase_if(*handlers, [](const Handler& handler) { return !handler; });
        return *handlers;
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};

}
