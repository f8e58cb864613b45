/*
 * Keeps a table from close codes to the functions that features register, and runs the matching
 * one when a panel has finished closing. Features and panels meet only in this table, so neither
 * needs to know the other.
 */
#include "ui/popups/close_actions.h"

#include "engine/unconnected.h"

#include <fmt/format.h>

#include <map>
#include <string_view>

namespace zuv::POP_UP_generic {
namespace {

/// What each code does, for the log line when its feature has not filled it in.
struct Purpose {
    CloseAction code;
    std::string_view what;
};

constexpr Purpose purposes[] = {
    {CloseAction::go_to_shop, "navigate the menus to the shop"},
    {CloseAction::rebuild_saves, "rebuild the editor's save list in place"},
    {CloseAction::next_level, "open the next level from the results screen"},
    {CloseAction::hide_results, "hide the results screen"},
    {CloseAction::fade_in_game, "fade the game's mask back in"},
    {CloseAction::navigate, "navigate the menus to the chosen menu and page"},
    {CloseAction::resume_game, "resume the game from the pause pop-up"},
    {CloseAction::next_automatic_pop_up, "show the next automatic pop-up of this moment"},
    {CloseAction::free_taps_solution, "unlock the taps solution, free the first time"},
    {CloseAction::buy_taps_solution, "offer the taps solution for bits"},
    {CloseAction::buy_time_solution, "offer the time solution for bits"},
    {CloseAction::level_report_sent, "say that the level report was sent"},
};

// Built on the first call, so registering works even from a static initializer in another source
// file.
std::map<CloseAction, CloseActionBody>& bodies() {
    static std::map<CloseAction, CloseActionBody> table;
    return table;
}

} // namespace

// A second body for the same code replaces the first, and an empty one disconnects the code.
void set_close_action(CloseAction code, CloseActionBody body) {
    bodies()[code] = std::move(body);
}

void run_close_action(CloseAction code, Scroll_pop_ups& panel) {
    // An empty body counts as missing, because calling an empty std::function throws.
    if (const auto body = bodies().find(code); body != bodies().end() && body->second) {
        body->second(panel);
        return;
    }
    // Codes without a row in the table, such as plain and the padlock ones, end here silently.
    for (const Purpose& entry : purposes) {
        if (entry.code == code) {
            nothing_connected(entry.what);
        }
    }
}

} // namespace zuv::POP_UP_generic
