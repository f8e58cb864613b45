#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"

#include <functional>
#include <string>

namespace zuv {

/// One button of the settings, social or reset page: its icon, its colours and what a press does, all by the page
/// it was built for and its slot there. The press is this button's own, whichever page the wheel shows by then.
class Button_Controller_Settings final : public Component {
public:
    Button_Controller_Settings(Image& face, Image& icon) : face_(&face), icon_(&icon) {}

    /// Gives the button the look of that slot of that page.
    void setup_object(MENUS::CURRENT_SUB this_paddle, int button_index);
    void TaskOnClick();
    /// The audio icon follows the switch.
    void check_audio_state();
    /// A debug aid: a world's levels more show as playable on the world pages built afterwards, whichever way it is
    /// asked.
    static void OnLevelIndexDirection(int direction);
    /// A debug aid for the world carousel: `direction` more or fewer worlds show unlocked there.
    static void OnWorldIndexDirection(int direction);

private:
    void press_settings();
    void press_social() const;

    Ref<Image> face_;
    Ref<Image> icon_;
    MENUS::CURRENT_SUB page_ = MENUS::CURRENT_SUB::EMPTY;
    int this_button_index_ = 0;
    /// Shows nothing and does nothing: a gap, or what this edition does not offer.
    bool empty_ = false;
};

namespace options_hands {
/// Asks whether to reset the saved game; saying yes resets it and quits.
inline std::function<void()> ask_to_reset_game;
} // namespace options_hands

/// Whether that slot shows a button in this edition, with an address to open if it opens one; the others leave no
/// gap.
bool options_slot_shown(MENUS::CURRENT_SUB page, int button_index);
/// The names of the options pages' controls.
std::string options_control_name(MENUS::CURRENT_SUB page, int button_index);
/// The captions of the options pages' slots; an empty one for a slot without a caption.
std::string options_caption(MENUS::CURRENT_SUB page, int button_index);

} // namespace zuv
