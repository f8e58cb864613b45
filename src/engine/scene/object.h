#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace zuv {

/// Something that can be held weakly (`Ref`) and can own callbacks, listeners and routines, which end with it.
/// Nodes and components are objects; so is a plain `Object` kept as a member for a lifetime of one's own.
/// Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False from the moment of destruction, though the memory may stay until the end of the frame.
    bool alive() const { return life_.alive(); }

    /// A ticket that can still be asked after its object has gone.
    struct Life {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool alive() const;
        bool operator==(const Life&) const = default;
    };
    Life life() const { return life_; }

protected:
    void expire();

private:
    Life life_;
};

/// A weak handle: it reads as empty from the moment its object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    Ref(Pointer object) : object_(object), life_(object_ ? object_->life() : Object::Life{}) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    T* get() const { return life_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return life_.alive(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    Object::Life life_;
};

} // namespace zuv
