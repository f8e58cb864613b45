#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/rect.h"

namespace zuv {

class Graphic;

/// Something that answers the pointer when it stops on a graphic on or below its node.
/// Journeys find it by its node's name.
class Control : public Widget {
public:
    Signal<> entered;
    Signal<> exited;

    /// False also when a group above it says so.
    bool interactable() const;
    void set_interactable(bool interactable);

    bool hovered() const { return hovered_; }
    /// Pressed, and neither released nor dragged away yet.
    bool held() const { return held_; }

    /// The nearest running control on or above a graphic's node.
    static Control* above(const Graphic& graphic);

protected:
    /// Released where it was pressed.
    virtual void on_click() = 0;
    /// Shades the graphic of its own node by its state.
    virtual void show_state();

private:
    friend class Pointer;

    void set_hovered(bool hovered);
    void set_held(bool held);

    bool interactable_ = true;
    bool hovered_ = false;
    bool held_ = false;
};

} // namespace zuv
