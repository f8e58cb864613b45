#pragma once

#include "engine/scene/component.h"

// Small components that colour what is on their node from the tables.

namespace zuv {

/// Gives its node's image, text, camera background or sprite a colour as it stands when the component starts.
class Set_Object_Colour final : public Component {
public:
    enum class Swatch {
        clear,
        background,
        background_light,
        default_button,
        normal_cell,
        default_button_light,
        watch_ad,
        coin,
        my_level,
        white,
        background_light_50,
        menu_green,
        background_dark,
    };

    explicit Set_Object_Colour(Swatch swatch) : swatch_(swatch) {}

    void on_start() override;

private:
    Swatch swatch_;
};

/// Previews the dynamic theme: its node's image takes the theme's backgrounds in turn.
class background_colour_change_menu final : public Component {
public:
    void on_frame() override;

private:
    int timer1 = 0;
    int colour_index = 0;
};

/// Gives its node's mesh the celebration material of the level's theme.
class set_celebration_circle_colour final : public Component {
public:
    void on_start() override;
};

} // namespace zuv
