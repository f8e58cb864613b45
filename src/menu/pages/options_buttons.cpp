/*
 * Decides what each slot of the settings, social and reset pages shows and what pressing it does.
 * The slot tables give names, icons and captions by page and index, and slot_of is the single way
 * into them, so the layout's questions and the button's own setup get the same answer.
 * setup_object must run before a press counts, as it stores the page and index by which
 * TaskOnClick picks an action. Those actions go by the index alone, so the tables and the switches
 * must keep the same order.
 */
#include "menu/pages/options_buttons.h"

#include "core/level/global_settings.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "menu/menu_drag.h"
#include "menu/play_pages.h"
#include "menu/select/world_select_manager.h"
#include "music/menu/volume_controller.h"
#include "popups/messages/notifications.h"
#include "popups/settings/settings_details.h"
#include "state/build_settings.h"
#include "state/levels/worlds.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/popups/purchase_door.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace zuv {
namespace {

using Page = MENUS::CURRENT_SUB;

/// The product's name, the subject of a mail to its support.
constexpr std::string_view mail_subject = "Zuv";

/// A slot's icon and caption in each edition; no icon leaves the slot empty.
struct Slot {
    /// The control's name, the same in every language.
    const char* name;
    // Null hides the slot in that edition, whatever its caption says; slot_icon picks between the
    // two.
    const char* phone_icon;
    const char* desktop_icon;
    // Points at the text instead of copying it, so the caption is read when options_caption runs,
    // and this table does not depend on the texts being constructed before it.
    const std::string* phone_caption;
    const std::string* desktop_caption;
};

/// Outside services are shown by what they are for, not by whose they are.
const std::array<Slot, 9> settings_slots{{
    {"sound", "volume_up", "volume_up", &Text_Data::SETUP_audio_on_off, &Text_Data::SETUP_audio_on_off},
    {"rate", "star", "star", &Text_Data::SETUP_rate_game, &Text_Data::SETUP_review},
    {"language", "language", "language", &Text_Data::SETUP_language, &Text_Data::SETUP_language},
    {"privacy", "policy", "policy", &Text_Data::SETUP_privacy, &Text_Data::SETUP_privacy},
    {"video", "computer", "tune", &Text_Data::SETUP_video, &Text_Data::SETUP_video},
    // The phone edition has no controls to set.
    {"controls", nullptr, "keyboard", nullptr, &Text_Data::SETUP_controls},
    {"", nullptr, nullptr, nullptr, nullptr},
    {"tips", "lightbulb", "lightbulb", &Text_Data::SETUP_tips_rules, &Text_Data::SETUP_tips_rules},
    {"", nullptr, nullptr, nullptr, nullptr},
}};

// The order is tied to press_social: the first five entries match its addresses one for one, and
// index 5 is the mail.
const std::array<Slot, 6> social_slots{{
    {"social 1", "thumb_up", "thumb_up", &Text_Data::SETUP_facebook, &Text_Data::SETUP_facebook},
    {"social 2", "photo_camera", "photo_camera", &Text_Data::SETUP_instagram, &Text_Data::SETUP_instagram},
    {"social 3", "tag", "tag", &Text_Data::SETUP_twitter, &Text_Data::SETUP_twitter},
    {"community", "groups", "groups", &Text_Data::SETUP_steam_community, &Text_Data::SETUP_steam_community},
    {"chat", "forum", "forum", &Text_Data::SETUP_discord, &Text_Data::SETUP_discord},
    {"contact", "email", "email", &Text_Data::SETUP_contact, &Text_Data::SETUP_contact},
}};

const Slot reset_slot{"reset", "delete_forever", "delete_forever", &Text_Data::SETUP_reset_game,
                      &Text_Data::SETUP_reset_game};

const Slot* slot_of(Page page, int index) {
    // A negative index turns into a huge unsigned number, so the size checks below refuse it along
    // with one past the end: -1 gives null.
    const auto at = static_cast<std::size_t>(index);
    switch (page) {
    case Page::OPTIONS_SETTINGS:
        return at < settings_slots.size() ? &settings_slots[at] : nullptr;
    case Page::OPTIONS_SOCIAL:
        return at < social_slots.size() ? &social_slots[at] : nullptr;
    case Page::OPTIONS_RESET_GAME:
        return at == 0 ? &reset_slot : nullptr;
    default:
        return nullptr;
    }
}

const char* slot_icon(const Slot& slot) {
    return SaveDataManager::STEAM_VERSION ? slot.desktop_icon : slot.phone_icon;
}

/// The settings details pop-up, which the pop-up catalogue above the menus opens.
void open_details(POP_UP_generic::SettingsDetails type) {
    // The function is filled in from elsewhere; calling it while empty would throw, so that case
    // is reported instead.
    if (POP_UP_generic::open_settings_details) {
        POP_UP_generic::open_settings_details(static_cast<int>(type));
    } else {
        nothing_connected("open the settings details");
    }
}

} // namespace

// False both for an index without a slot and for a slot without an icon here: settings index 5 is
// in the table, yet the phone edition does not show it.
bool options_slot_shown(Page page, int button_index) {
    const Slot* slot = slot_of(page, button_index);
    return slot && slot_icon(*slot);
}

std::string options_control_name(Page page, int button_index) {
    const Slot* slot = slot_of(page, button_index);
    return slot ? slot->name : "";
}

std::string options_caption(Page page, int button_index) {
    const Slot* slot = slot_of(page, button_index);
    if (!slot) {
        return {};
    }
    // The caption follows the same edition switch as the icon, but may be null on its own, which
    // gives an empty text.
    const std::string* caption = SaveDataManager::STEAM_VERSION ? slot->desktop_caption : slot->phone_caption;
    return caption ? *caption : std::string{};
}

void Button_Controller_Settings::setup_object(Page this_paddle, int button_index) {
    page_ = this_paddle;
    this_button_index_ = button_index;
    // The icon's colour and the face's are set before the slot is looked up, so a slot found empty
    // is coloured too, then hidden.
    icon_->coloured(Colours::white);
    // The controls stand apart from the settings, in a plain button's colour.
    const bool controls = page_ == Page::OPTIONS_SETTINGS && this_button_index_ == 5;
    face_->coloured(page_ == Page::OPTIONS_RESET_GAME ? Colours::delete_level
                    : controls                        ? Colours::default_button
                                                      : Colours::UI_settings);
    const Slot* slot = slot_of(page_, this_button_index_);
    // The flag is kept as well as hiding the node, so that TaskOnClick refuses an empty slot by
    // itself.
    empty_ = !slot || !slot_icon(*slot);
    if (empty_) {
        face_->node().set_active(false);
        return;
    }
    icon_->picture = icon(slot_icon(*slot));
    // The table always gives the sound slot the "volume_up" icon, so the picture just set is
    // replaced by one that tells the saved state.
    if (page_ == Page::OPTIONS_SETTINGS && this_button_index_ == 0) {
        check_audio_state();
    }
}

void Button_Controller_Settings::OnLevelIndexDirection(int /*direction*/) {
    Create_Buttons::MINIMUM_LEVEL_UNLOCK_VALUE += GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
}

void Button_Controller_Settings::OnWorldIndexDirection(int direction) {
    // Held between 0 and the number of worlds: with 10 worlds, a step up from 10 stays at 10 and a
    // step down from 0 stays at 0.
    WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE =
        std::clamp(WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE + direction, 0, SaveDataManager::GetNumberOfWorlds());
}

void Button_Controller_Settings::check_audio_state() {
    icon_->picture = icon(SaveDataManager::AUDIO_is_on == 1 ? "volume_up" : "volume_off");
}

void Button_Controller_Settings::TaskOnClick() {
    // Ignores a press made while the menu is being swiped, so that a drag across a button does not
    // set it off.
    if (Menu_drag_to_rotate::swiping || empty_) {
        return;
    }
    switch (page_) {
    case Page::OPTIONS_SETTINGS:
        press_settings();
        break;
    case Page::OPTIONS_SOCIAL:
        press_social();
        break;
    case Page::OPTIONS_RESET_GAME:
        // Until a function has been assigned, a press on reset does nothing.
        if (options_hands::ask_to_reset_game) {
            options_hands::ask_to_reset_game();
        }
        break;
    default:
        break;
    }
}

void Button_Controller_Settings::press_settings() {
    const bool desktop = SaveDataManager::STEAM_VERSION;
    switch (this_button_index_) {
    case 0: {
        // The switch is turned first, as both the volume and the icon follow from it. The
        // controller may be absent; the icon is still right, because check_audio_state reads the
        // setting itself.
        const bool on = SaveDataManager::turn_audio_on_off();
        if (auto* volume = AUDIO_master_volume_controller::find()) {
            on ? volume->unmute_master() : volume->mute_master();
        }
        check_audio_state();
        break;
    }
    case 1:
        open_external_address(desktop ? "desktop_store" : "store");
        SaveDataManager::rate_button_pressed_add_one();
        break;
    case 2:
        open_details(POP_UP_generic::SettingsDetails::language);
        break;
    case 3:
        open_external_address("privacy_policy");
        break;
    case 4:
        // One slot with two uses: the desktop edition opens its video settings, while the phone
        // edition leads to the desktop edition's store page.
        if (desktop) {
            spdlog::info("open video settings");
            open_details(POP_UP_generic::SettingsDetails::video);
        } else {
            open_external_address("desktop_store");
        }
        break;
    case 5:
        if (desktop) {
            spdlog::info("open control settings");
            open_details(POP_UP_generic::SettingsDetails::controls);
        }
        break;
    // Indices 6 and 8 are the table's gaps and fall to the default.
    case 7:
        POP_UP_generic::notifications(Text_Data::SETUP_tips_rules, "", POP_UP_generic::Message::tips_and_rules);
        break;
    default:
        break;
    }
}

void Button_Controller_Settings::press_social() const {
    // Keys that open_external_address looks up, in the order of social_slots.
    constexpr std::array<const char*, 5> addresses{"social_1", "social_2", "social_3", "desktop_community",
                                                   "community_chat"};
    const auto at = static_cast<std::size_t>(this_button_index_);
    // Indices 0 to 4 open the address of the same place; 5 is past the end of the array and
    // becomes a mail with a subject.
    if (at < addresses.size()) {
        open_external_address(addresses[at]);
    } else if (this_button_index_ == 5) {
        spdlog::info("SEND EMAIL");
        open_external_address("support_mail", mail_subject);
    }
}

} // namespace zuv
