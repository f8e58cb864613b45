/*
 * Feeds the overlay's text widgets and carries out its buttons. Each frame the shared state is
 * formatted afresh into the four fixed lines, while the free texts and the logs change only when
 * an update method is called. The buttons pass straight on to the back key, the pop-up tester, the
 * tutorials and the game manager.
 */
#include "screens/debug/debug_script.h"

#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "effects/effects_manager.h"
#include "engine/enum_name.h"
#include "engine/time/game_time.h"
#include "engine/widgets/text.h"
#include "screens/debug/pop_up_tester.h"
#include "ui/screens/back_key.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/format.h>

namespace zuv {
namespace {

// A label that is not set, or no longer there, is passed over, so updates may come at any time.
void show(const Ref<Text>& text, std::string_view shown) {
    if (text) {
        text->set_text(shown);
    }
}

/// A log's box has room for its latest lines only.
constexpr int shown_log_lines = 3;

// Steps back from the end one line break at a time. For "\na\nb\nc\nd" the breaks found are at 6,
// 4 and 2, which leaves "b\nc\nd". The log must not be empty, and both callers append a line break
// first.
std::string_view latest_lines(std::string_view log) {
    std::size_t start = log.size();
    // The test for 0 also guards the subtraction below, which would wrap round and search the
    // whole log again.
    for (int line = 0; line < shown_log_lines && start != std::string_view::npos && start > 0; ++line) {
        start = log.rfind('\n', start - 1);
    }
    return start == std::string_view::npos ? log : log.substr(start + 1);
}

} // namespace

std::array<std::string, 4> debug_overlay_lines() {
    return {
        fmt::format("current_popup  = {}", enum_name(POP_UP_generic::current_popup)),
        fmt::format("Create_Main_Menu.game_state = {}", Create_Main_Menu::game_state),
        fmt::format("time scale = {}", game_time().scale()),
        fmt::format("EFFECTS_MANAGER.INSTANT_REPLAY_ACTIVE  = {}",
                    EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE ? "True" : "False"),
    };
}

void DEBUG_SCRIPT::on_frame() {
    const auto lines = debug_overlay_lines();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        show(debug_text[line], lines[line]);
    }
}

void DEBUG_SCRIPT::update_text1(std::string_view this_text) {
    show(debug_text_7, this_text);
}

void DEBUG_SCRIPT::update_text2(std::string_view this_text) {
    show(debug_text_6, this_text);
}

void DEBUG_SCRIPT::update_additive1(std::string_view this_text) {
    // The whole log is kept; only the view given to the label is cut to the latest lines.
    additive1 += '\n';
    additive1 += this_text;
    show(additive_text_1, latest_lines(additive1));
}

void DEBUG_SCRIPT::update_additive2(std::string_view this_text) {
    additive2 += '\n';
    additive2 += this_text;
    show(additive_text_2, latest_lines(additive2));
}

void DEBUG_SCRIPT::do_this_android_back() {
    android_back_button_controller::android_back_pressed();
}

void DEBUG_SCRIPT::do_this() {
    open_test_pop_up(pop_up_number, node());
    if (TUTORIALS::tutorial_create_index == 2) {
        TUTORIALS::TUTORIAL_CREATE(2);
    }
}

void DEBUG_SCRIPT::do_this_2() {
    // A scene without a game manager has no level to complete, so the press does nothing there.
    if (GameManager* game = GameManager::Instance()) {
        game->DEBUG_complete_level();
    }
}

} // namespace zuv
