#pragma once

#include <string>

namespace zuv {
class TextField;
}

/// The pop-ups that ask for typed text: one for ten purposes, chosen by type, and the display-name entry before the
/// first registration. They judge nothing but length and the forbidden characters, and hand the text on to the flow
/// that opened them.
namespace zuv::POP_UP_generic {

/// The purposes of the text entry.
enum class TextEntry {
    rename_level = 0,
    save_level = 1,
    name_for_upload = 2,
    name_taken = 3,
    follow_creator = 4,
    follow_other_creator = 5,
    new_credentials = 6,
    log_in = 7,
    old_password = 8,
    new_password = 9,
};

/// The level name last typed into types 0 to 5 (for 4 and 5, a creator's), stripped; every opening empties it.
inline std::string currentName;
/// The slot of the creator list whose follow button opened types 4 and 5.
inline int follow_button_index = 0;
/// The editor slot chosen in the save list, which type 1 saves to.
inline int selectedIndex = 0;
/// The display name as typed, unchanged.
inline std::string user_name;

/// Opens the text entry of `type`, 0 to 9; `index` is the creator slot of types 4 and 5.
void create_add_lv_name_popup(int type, int index);
/// Opens the display-name entry; `error` asks for a different name, the last one being taken.
void create_add_user_popup(bool error);

/// Opens type 5 for the same creator slot: no creator has the name typed.
void search_for_a_different_friend();
/// Closes the text entry once its level is saved, so that the save list is built again beneath it.
void close_saved_level_entry();
/// The yes of the question that confirms the display name: registers with it and closes the entry.
void OnButtonClickedLoad_user();

/// The fields of the open entry; null once it has gone. Types 6 and 7 have a second, the user name.
TextField* text_add_1();
TextField* text_add_2();

} // namespace zuv::POP_UP_generic
