#pragma once

#include "engine/scene/object.h"

#include <concepts>

namespace zuv {

class Node;

/// A piece of behaviour on a node (`Node::add`). The constructor only takes its arguments; it has no node yet.
///
/// Steps and frames reach a component while it is enabled and its node is active in the hierarchy: lower `order()`
/// first, and within one order the older first. One made during a pass joins the next.
class Component : public Object {
public:
    /// At once, when added to its node.
    virtual void on_create() {}
    /// Whenever it begins or ceases to be running: after `on_create`, and as it or its nodes are switched.
    virtual void on_enable() {}
    virtual void on_disable() {}
    /// Once, before its first step or frame.
    virtual void on_start() {}
    /// Every 0.01 s of game time.
    virtual void on_step() {}
    /// 60 times a second, also while the game is paused.
    virtual void on_frame() {}
    /// After every `on_frame` and the routines of the frame.
    virtual void on_late_frame() {}
    /// At once, when destroyed; handles to it, and to all that is destroyed with it, are already empty.
    virtual void on_destroy() {}
    /// Its place among the others in each pass. Asked once.
    virtual int order() const { return 0; }

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool running() const { return running_; }

    /// Takes this component off its node. To destroy the node, `node().destroy()`.
    void remove();

private:
    friend class Node;
    friend class World;

    /// Which passes a class takes part in, so that the others cost it nothing.
    struct Hooks {
        bool start = false;
        bool step = false;
        bool frame = false;
        bool late_frame = false;
    };

    template <typename T>
    static constexpr Hooks hooks_of() {
        using Inherited = void (Component::*)();
        // clang-format off
        return {.start = !requires { { &T::on_start } -> std::same_as<Inherited>; },
                .step = !requires { { &T::on_step } -> std::same_as<Inherited>; },
                .frame = !requires { { &T::on_frame } -> std::same_as<Inherited>; },
                .late_frame = !requires { { &T::on_late_frame } -> std::same_as<Inherited>; }};
// clang-format on
} // namespace zuv

void update_running();

Node* node_ = nullptr;
bool enabled_ = true;
bool running_ = false;
bool started_ = false;
}
;

} // namespace zuv
