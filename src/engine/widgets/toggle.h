#pragma once

#include "engine/widgets/control.h"

#include <vector>

namespace zuv {

class Toggle;

/// At most one of its toggles is on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allow_none = false;

private:
    friend class Toggle;

    Ref<Toggle> chosen_;
};

/// A control that each click switches on or off.
class Toggle final : public Control, public Placeable<Toggle> {
public:
    Signal<bool> changed;

    bool on() const { return on_; }
    /// Raises `changed` if it differs, after the toggle of its group that had to go off.
    void set_on(bool on);

    /// A node that is active exactly while the toggle is on.
    Toggle& marked_by(Node& mark);
    Toggle& within(ToggleGroup& group);

private:
    void on_click() override;
    void take_over_group();

    bool on_ = false;
    Ref<Node> mark_;
    Ref<ToggleGroup> group_;
};

} // namespace zuv
