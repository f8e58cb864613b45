#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

/// The editor's menu of nine buttons on the right panel, from New to the tutorial.
namespace zuv::POP_UP_generic {

struct EditorMenuButton {
    std::string_view icon;
    /// Its row of the help column.
    const std::string* help;
    /// The name a journey presses it by.
    std::string_view name;
};

inline constexpr int editor_menu_count = 9;
inline constexpr int editor_menu_save = 2;
const std::array<EditorMenuButton, editor_menu_count>& editor_menu_buttons();

/// What a press of menu button `index` does: nothing while the create tutorial runs, but for Save at stage 12.
void press_editor_menu(int index);

void create_editor_menu_buttons();

} // namespace zuv::POP_UP_generic
