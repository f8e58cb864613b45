#pragma once

#include "engine/widgets/control.h"

namespace zuv {

/// Acts when the pointer is released where it was pressed.
class Button final : public Control, public Placeable<Button> {
public:
    Signal<> clicked;

    /// Adds an action that lasts as long as the button. It may destroy the button, its panel or its scene.
    Button& does(std::function<void()> action) {
        clicked.connect(*this, std::move(action));
        return *this;
    }
    /// The same for an action that works on another object, which may go first: it lasts while both do.
    Button& does(const Object& owner, std::function<void()> action) {
        clicked.connect(owner, std::move(action));
        return *this;
    }

    /// Looks the same when hovered or held, as a backdrop should.
    Button& plain() {
        plain_ = true;
        return *this;
    }

private:
    void on_click() override { clicked(); }

    void show_state() override {
        if (!plain_) {
            Control::show_state();
        }
    }

    bool plain_ = false;
};

/// Makes a button of a graphic: `make_button(add_image(panel, ...), "retry").does(retry)`.
inline Button& make_button(const Widget& face, std::string name) {
    return face.node().add<Button>().named(std::move(name));
}

} // namespace zuv
