#pragma once

#include "engine/math/colour.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"

namespace zuv {

/// The component of every selection toggle of the editor and its pop-ups: the palette's slots, the backgrounds, the
/// canvas sizes, the camera effects and the instant replays. It narrows the palette during the create tutorial, and
/// when its item has just been bought it switches itself on, applies the choice and flashes white.
class change_toggle_selection final : public Component {
public:
    /// What the toggle selects.
    enum class Selection { palette_colour, background_colour, canvas_size, effects_camera, instant_replay };

    change_toggle_selection(Selection kind, Toggle& toggle, Image& image)
        : kind_(kind), this_toggle_(&toggle), butt_image_(&image) {}

    /// The item's index; the pop-up builders call it for each toggle they make.
    void set_up(int index) { this_index_ = index; }
    int index() const { return this_index_; }

    /// The image's colour is the start colour once the builder has coloured it.
    void on_start() override;
    void on_frame() override;

    /// The colour the image shows now, 0 to 255 a channel.
    Vec3 shown_colour() const { return current_; }

    /// Whether the create tutorial's present stage lets a palette slot be chosen: the coin's two stages leave the
    /// normal block and the coin, then the coin alone. Until those stages the palette is closed, which is the panels'
    /// own limit.
    static bool tutorial_allows_slot(int slot);

private:
    void narrow_for_tutorial() const;
    /// Whether the item just bought is this toggle's, and is the one its pop-up has selected.
    bool just_bought() const;
    void apply_selection() const;

    Selection kind_;
    Ref<Toggle> this_toggle_;
    Ref<Image> butt_image_;
    int this_index_ = 0;
    Vec3 start_{0};
    Vec3 current_{0};
    float alpha_ = 1;
};

} // namespace zuv
