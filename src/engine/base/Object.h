#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace Detail {
/// The current generation of every slot. Slot 0 is never given out and never matches.
extern uint32_t* generations;
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}  // namespace Detail

/// Names one object for good: no later object has the same slot and generation.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool alive() const { return Detail::generations[slot] == generation; }
    auto operator<=>(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point at, and that can own a subscription or a tween. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId instanceId() const { return identity; }

protected:
    /// Empties every `Ref` to this object, ahead of its deletion.
    void Retire();

private:
    ObjectId identity;
};

/// A handle that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` is an `Object`, or an interface that one implements, and may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : pointer(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            identity = target->instanceId();
        } else {
            identity = dynamic_cast<const Object&>(*target).instanceId();
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.get()), identity(other.id()) {}

    /// Null once the target is gone. For the moment only: never store it.
    T* get() const { return identity.alive() ? pointer : nullptr; }
    ObjectId id() const { return identity; }
    explicit operator bool() const { return identity.alive(); }

    T* operator->() const {
        if (!identity.alive()) Detail::ThrowEmptyRef(typeid(Ref*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type, or empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* pointer = nullptr;
    ObjectId identity;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
    requires std::is_polymorphic_v<T>
Ref(T&) -> Ref<T>;

/// The object with which a subscription or a tween ends. Made from a pointer, a reference or a `Ref`.
struct Owner {
    Owner(const Object* object) : id(object ? object->instanceId() : ObjectId{}) {}
    Owner(const Object& object) : id(object.instanceId()) {}
    template <class T>
    Owner(const Ref<T>& ref) : id(ref.id()) {}

    /// For static code: an owner that lasts as long as the process.
    static Owner Process();

    ObjectId id;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Guarded(Owner owner, Callback callback) {
    return [id = owner.id, callback = std::move(callback)](auto&&... arguments) mutable {
        if (id.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Engine
