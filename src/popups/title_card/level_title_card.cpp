/*
 * Builds the card from one text that starts empty, then runs through the play modes in turn, each
 * matching one rewriting that text and its size. A sequential run also adds its own number and
 * creator lines. The order of the checks decides the result when several modes hold at once, so a
 * daily challenge has the last word on the name.
 */
#include "popups/title_card/level_title_card.h"

#include "competitions/daily/daily_texts.h"
#include "core/game/game_manager.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/widgets/text.h"
#include "menu/level_number_inactive.h"
#include "state/levels/worlds.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv::POP_UP_generic {
namespace {

// Indices start at 0, so this is the fifteenth level.
constexpr int last_level_index = 14;

TextStyle card_style(float size, Colour colour = Colours::white) {
    TextStyle style = styles::plain(static_cast<int>(size), colour);
    style.weight = Weight::bold;
    return style;
}

/// A name from a player: one line, shrunk to fit its box.
void fit_name(Text& text, float size) {
    // Sets the text's box as well as its style, so a caller that needs a smaller box must call
    // sized() after this.
    text.style.size = size;
    text.style.wrap = false;
    text.style.shrink_to = 16;
    text.sized(450, 200);
}

} // namespace

void show_level_name() {
    Node& card = add_rect(pop_up_canvas(), {0, 0}).stretched().named("level name").node();
    Text& name = add_text(card, "", card_style(UI_layout::fontsize_very_large_canvas)).sized(560, 200).at(0, 0);
    card.add<level_number_inactive>();

    // Each matching rule overrides those before it.
    if (GameManager::GAME_MODE == GAMEMODE::OFFLINE && !DAILY_challenges::daily_challenge_gamemode) {
        // The number shown is the index plus one: index 3 reads "4", while index 14 reads as the
        // final-level words instead of "15".
        if (SaveDataManager::currentLvlIndex == last_level_index) {
            name.set_text(Text_Data::PLAY_final_level);
            name.style.size = UI_layout::fontsize_largeR_canvas;
        } else {
            name.set_text(fmt::format("{}", SaveDataManager::currentLvlIndex + 1));
        }
    }
    if (GameManager::GAME_MODE == GAMEMODE::ONLINE && !FOCUS_main::FOCUS_sequential_active) {
        name.set_text(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME);
        fit_name(name, UI_layout::fontsize_largeR_canvas);
    }
    if (FOCUS_main::FOCUS_sequential_active) {
        add_text(card, fmt::format("{}", FOCUS_main::get_current_level_num() + 1), card_style(80))
            .sized(450, 100)
            .at(0, 50);
        name.set_text(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME);
        fit_name(name, 55);
        // Replaces the 450 by 200 box from fit_name, leaving room for the number above at 50 and
        // the creator below at -90.
        name.sized(450, 80).at(0, -30);
        Text& creator =
            add_text(card, SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME, card_style(45, Colours::UI_olympus));
        fit_name(creator, 45);
        creator.sized(450, 60).at(0, -90);
    }
    if (DAILY_challenges::daily_challenge_gamemode) {
        // Reading the description also works out today's limits, before the first frame of play.
        name.set_text(DAILY_challenges::get_level_description());
        // A description is longer than a name, so it gets a larger box and may shrink as far as
        // 24.
        name.style.size = UI_layout::fontsize_large_canvas;
        name.style.shrink_to = 24;
        name.sized(500, 300);
    }
}

} // namespace zuv::POP_UP_generic
