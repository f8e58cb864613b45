#pragma once

#include <string_view>

namespace zuv {
class Text;
}

/// The options page's settings details, in three contents: the video settings, the control keys and the language
/// list. Each toggle applies its value and stores it at once; closing undoes nothing.
namespace zuv::POP_UP_generic {

enum class SettingsDetails { video = 1, controls = 2, language = 3 };

/// Opens one content. `pop_up_layer` 1 opens it as the first layer; `refreshing` opens it fully at once.
void create_settings_details_popup(int type, int pop_up_layer, bool refreshing);

/// The ways in from the options page.
void fill_settings_details();

} // namespace zuv::POP_UP_generic
