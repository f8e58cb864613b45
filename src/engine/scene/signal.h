#pragma once

#include "engine/scene/object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zuv {

/// A function that is called only while its owner lives, so it may capture the owner freely.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Object& owner, std::function<void(Args...)> function)
        : owner_(owner.life()), function_(std::move(function)) {}

    explicit operator bool() const { return owner_.alive() && function_; }
    bool owned_by(const Object& owner) const { return owner_ == owner.life(); }

    void operator()(Args... args) const {
        if (*this) {
            function_(args...);
        }
    }

private:
    Object::Life owner_;
    std::function<void(Args...)> function_;
};

/// Callbacks that are called in the order in which they were connected.
///
/// A call goes to those that were connected when it began, whatever they connect or disconnect meanwhile, except
/// that one whose owner has been destroyed is left out. A callback may destroy the signal itself.
template <typename... Args>
class Signal {
public:
    /// Tells the callbacks of one owner apart. 0 is no name.
    using Name = std::size_t;

    /// Connecting a name that the owner has connected already does nothing.
    void connect(const Object& owner, std::function<void(Args...)> function, Name name = 0) {
        if (name != 0 && slots_ && std::ranges::any_of(*slots_, is(owner, name))) {
            return;
        }
        edit().push_back({{owner, std::move(function)}, name});
    }

    void disconnect(const Object& owner, Name name = 0) { std::erase_if(edit(), is(owner, name)); }
    void clear() { slots_.reset(); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Slots> slots = slots_) {
            for (const Slot& slot : *slots) {
                slot.callback(args...);
            }
        }
    }

private:
    struct Slot {
        Callback<Args...> callback;
        Name name;
    };
    using Slots = std::vector<Slot>;

    static auto is(const Object& owner, Name name) {
        return [&owner, name](const Slot& slot) { return slot.name == name && slot.callback.owned_by(owner); };
    }

    /// The list, copied first if a call is walking it.
    Slots& edit() {
        if (slots_.use_count() != 1) {
            slots_ = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
        }
        std::erase_if(*slots_, [](const Slot& slot) { return !slot.callback; });
        return *slots_;
    }

    std::shared_ptr<Slots> slots_;
};

} // namespace zuv
