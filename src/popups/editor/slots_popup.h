#pragma once

#include "core/level/global_settings.h"
#include "state/records/editor_level_record.h"

#include <array>
#include <optional>

namespace zuv {
class Button;
class Node;
class ScrollView;
} // namespace zuv

/// The editor's 30 save slots as a list: in load mode a slot that holds a level loads it into the editor; in save
/// mode any slot asks for the level's name and then keeps the edited level in it.
namespace zuv::POP_UP_generic {

/// Where the slot list stood, 0 at its bottom (slot 1) and 1 at its top; shared by both modes.
inline float last_scroll_pos_saves = 0;
/// The mode of the list last built: true loads, false saves.
inline bool is_load_on = true;
/// What each slot held when the list was last built; an empty slot holds nothing.
inline std::array<std::optional<IndividualUserGeneratedLevelEntry>, GlobalSettings::PLAYER_LEVEL_SLOTS> levelEntries;

/// Opens the list; `refreshing` rebuilds it in place without its opening, as after a save. Layer 1 marks it as the
/// first pop-up on screen.
void create_load_popup(bool load, bool refreshing, int pop_up_layer);
/// One slot's button under `this_parent`: its number and its level's name.
Button& create_buttons_load_save_buttons(Node& this_parent, int index, ScrollView& scroller);

/// Loads the slot into the editor and closes the list; false, with the list left open, when the slot holds no level.
bool OnButtonClickedLoad(int selectedIndex);
/// Asks for the name under which the edited level goes into the slot.
void OnButtonClickedSave(int selectedIndx);

} // namespace zuv::POP_UP_generic
