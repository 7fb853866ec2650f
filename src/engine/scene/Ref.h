#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/Names.h"

namespace Engine {

/// One life of one object. Its slot outlives the object and counts the lives that have used it.
struct Lifetime {
    const std::uint32_t* Slot = nullptr;
    std::uint32_t Generation = 0;

    bool IsAlive() const { return Slot && *Slot == Generation; }
    bool operator==(const Lifetime&) const = default;
};

/// The base of whatever a Ref can point at or an event can call back. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is another object with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Lifetime& Life() const { return life; }

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void EndLife();

private:
    Lifetime life;
};

/// Throws std::runtime_error with this text.
[[noreturn]] void Fail(std::string_view message);
[[noreturn]] void FailEmptyRef(std::string_view typeName);

/// A weak handle that reads as none once its target is destroyed. Using an empty one throws.
/// T is a Tracked, or an interface that one implements; it may be incomplete wherever the handle is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : target(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            life = object->Life();
        } else {
            life = dynamic_cast<const Tracked&>(*object).Life();
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

    explicit operator bool() const { return life.IsAlive(); }
    /// Null when empty. Not to be stored.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) FailEmptyRef(TypeName<T>());
        return *target;
    }

    /// The target as another kind, or none when it is not of that kind.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Get()) != nullptr;
    }

    /// This handle, after failing with `message` if it is empty.
    Ref OrFail(std::string_view message) const {
        if (!*this) Fail(message);
        return *this;
    }

    const Lifetime& Life() const { return life; }

    /// Handles are equal when they were made from the same object, so they stay usable as keys after its end.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life == other.Life();
    }
    bool operator==(const Ref& other) const { return life == other.life; }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* target = nullptr;
    Lifetime life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
    requires std::is_base_of_v<Tracked, T>
Ref(T&) -> Ref<T>;

}

/// Hashes an address: never let the order of such a map reach the game.
template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>{}(ref.Life().Slot); }
};
