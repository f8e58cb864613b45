// The level's two solutions in the pause pop-up, and the label that names the one being played.

#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/ports/mode_ports.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "screens/pause/pause_modes.h"
#include "screens/pause/pause_pop_up.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

namespace zuv {
namespace {

using namespace BUTTONS;
using SolutionText = PausePort::SolutionText;

// The returns of `solutions_owned` fill this by position, taps first, so swapping the two fields
// would silently swap what the player owns.
struct Unlocked {
    bool taps = false;
    bool time = false;
};

/// Which solutions the player owns: a built-in level keeps them in its progress, a community level in the lists of
/// unlocked ids, and the player's own level gives both.
Unlocked solutions_owned() {
    using namespace SaveDataManager;
    // Only the two flags are copied out of the saved entry. A later purchase therefore does not
    // change an answer already given.
    if (GameManager::GAME_MODE == GAMEMODE::OFFLINE) {
        const IndividualSaveDataEntry& entry = GetEntryFromWorldAndLevel(currentWorldIndex, currentLvlIndex);
        return {entry.tapsSolution, entry.timeSolution};
    }
    // Tested before the lists of unlocked ids, so the player's own level needs no entry in them.
    if (Explore_Manager::my_level) {
        return {true, true};
    }
    return {check_tap_solution_list(), check_time_solution_list()};
}

// Expects the layout that `make_dynamic_button` gives here: an image on the button itself, the
// icon as child 0 and the label as child 1. Nothing is checked for null, so a button built in
// another order must not be passed in.
void tint(Button& button, Colour colour) {
    button.node().get<Image>()->coloured(colour);
    button.node().child(0)->get<Image>()->coloured(colour);
    button.node().child(1)->get<Text>()->coloured(colour);
}

} // namespace

// Ownership is read once, while the panel is built. A solution bought while the pop-up exists
// reaches its button through `solution_unlocked`, which swaps the icon and the handler in place.
void PausePopUp::build_solution_buttons(Node& panel) {
    const Unlocked owned = solutions_owned();
    const auto make = [&panel](bool unlocked, Across across, std::string name) -> Button& {
        return make_dynamic_button(panel, Width::half, unlocked ? Content::solution_open : Content::solution_locked,
                                   Paint::world, across, Height::y_20, Face::wireframe)
            .named(std::move(name));
    };
    Button& taps = make(owned.taps, Across::left, "taps solution");
    Button& time = make(owned.time, Across::right, "time solution");
    // Stored before the end of this method, because `hide_solutions` below finds the buttons
    // through these members.
    butt_taps_solution_ = &taps;
    butt_time_solution_ = &time;
    if (owned.taps) {
        taps.does([this] { show_solution_taps(); });
    } else {
        // A locked button opens the purchase offer instead of playing. The handler keeps a `Ref`
        // to the node and tests it at the press, since the offer needs the pressed node itself.
        taps.does([pressed = Ref<Node>(&taps.node())] {
            if (pressed) {
                POP_UP_generic::offer_solution(SolutionKind::taps, *pressed);
            }
        });
    }
    if (owned.time) {
        time.does([this] { show_solution_time(); });
    } else {
        time.does([pressed = Ref<Node>(&time.node())] {
            // The taps tutorial mutes this offer but not the one for taps. `show_solution_time`
            // makes the same check for a player who already owns the solution.
            if (!TUTORIALS::tutorial_taps_solution_active && pressed) {
                POP_UP_generic::offer_solution(SolutionKind::time, *pressed);
            }
        });
    }
    if (pause_modes::in_competitions_menu()) {
        tint(taps, Colours::UI_olympus);
        tint(time, Colours::UI_olympus);
    }
    // Comes after the competition tint on purpose: `hide_solutions` paints the buttons again, so a
    // level without a solution shows them grey in that menu too.
    if (!Solution_Manager::solution_available) {
        hide_solutions();
    }
}

namespace {

/// Plays the chosen solution from a fresh start and closes the pop-up on it.
void replay_from_start(PausePopUp* closing) {
    // The reset comes after the caller has chosen the solution, so the level restarts with that
    // choice already made.
    if (auto* game = GameManager::Instance()) {
        game->Reset();
    }
    if (closing) {
        closing->Deactivate();
    }
    POP_UP_generic::close_select_current();
    // When one solution serves as both, this call comes last and follows the single kind that the
    // caller chose.
    if (Solution_Manager::same_solutions) {
        Solution_Manager::show_taps_and_time_solution();
    }
}

/// The player's choice of a solution to watch.
void start_playback(PausePopUp& pause) {
    // Only a choice made in the pop-up reports a restart to the verification.
    // `play_solution_from_start` goes straight to `replay_from_start` and reports none.
    if (GlobalSettings::VERIFYING_LEVELS) {
        ports::verification->player_restarts();
    }
    replay_from_start(&pause);
}

} // namespace

// The pop-up is handed over only while the game is paused; otherwise null goes in and no
// `Deactivate` is called on a pop-up that is not open.
void play_solution_from_start() {
    PausePopUp* pause = PausePopUp::find();
    replay_from_start(pause && PauseManager::game_paused ? pause : nullptr);
}

void PausePopUp::show_solution_taps() {
    Solution_Manager::show_taps_solution();
    start_playback(*this);
    // Only step 2 of the tutorial moves on here, once playback has been started; at other steps
    // the press just plays the solution.
    if (TUTORIALS::tutorial_taps_solution_active && TUTORIALS::tutorial_taps_solution_index == 2) {
        POP_UP_generic::close_select_current();
        TUTORIALS::TUTORIAL_TAPS_SOLUTIONS(22);
    }
}

void PausePopUp::show_solution_time() {
    // Returns before anything is chosen, reset or closed, so the tutorial's attempt stays as it
    // was.
    if (TUTORIALS::tutorial_taps_solution_active) {
        return;
    }
    Solution_Manager::show_time_solution();
    start_playback(*this);
}

// Turns a locked button into a playing one without rebuilding the panel. Does nothing if the
// button does not exist.
void PausePopUp::update_solution_sprites_and_functionality(SolutionKind kind) {
    Button* button = (kind == SolutionKind::taps ? butt_taps_solution_ : butt_time_solution_).get();
    if (!button) {
        return;
    }
    button->node().child(0)->get<Image>()->picture = icon("play_arrow");
    // Drops the purchase offer attached when the button was built, so that a press from now on
    // only plays.
    button->clicked.clear();
    if (kind == SolutionKind::taps) {
        button->does([this] { show_solution_taps(); });
    } else {
        button->does([this] { show_solution_time(); });
    }
}

// Plays the new solution at once, then opens its button for later presses. If both solutions are
// the same, buying one opens the other as well: after `taps`, the time button also gets the play
// icon and handler.
void PausePopUp::solution_unlocked(SolutionKind kind) {
    if (kind == SolutionKind::taps) {
        show_solution_taps();
    } else {
        show_solution_time();
    }
    update_solution_sprites_and_functionality(kind);
    if (Solution_Manager::same_solutions) {
        update_solution_sprites_and_functionality(kind == SolutionKind::taps ? SolutionKind::time : SolutionKind::taps);
    }
}

// The buttons stay in place, grey and without reaction to presses. Each is tested on its own, so
// it also works when only one of them exists.
void PausePopUp::hide_solutions() {
    for (Button* button : {butt_taps_solution_.get(), butt_time_solution_.get()}) {
        if (button) {
            button->set_interactable(false);
            tint(*button, Colours::default_button);
        }
    }
}

void PausePopUp::show_solution_text(PausePort::SolutionText type) {
    if (!text_solution_ || !text_solution_title_) {
        return;
    }
    // `none` takes both texts away, except in a daily challenge, where they are left exactly as
    // they are.
    if (type == SolutionText::none) {
        if (!DAILY_challenges::daily_challenge_gamemode) {
            text_solution_->node().set_active(false);
            text_solution_title_->node().set_active(false);
        }
        return;
    }
    hide_ingame_speedrun_text();
    // The table holds addresses, not copies, so each call shows what `Text_Data` contains at that
    // moment. `none` needs no row because it has returned above.
    constexpr struct {
        SolutionText type;
        const std::string* text;
    } labels[] = {
        {SolutionText::taps, &Text_Data::SOLUTIONS_taps},
        {SolutionText::time, &Text_Data::SOLUTIONS_time},
        {SolutionText::taps_and_time, &Text_Data::SOLUTIONS_taps_and_time},
    };
    for (const auto& label : labels) {
        if (label.type == type) {
            text_solution_->set_text(*label.text);
        }
    }
    text_solution_title_->set_text(Text_Data::PLAY_solution);
    // Either recording flag keeps both texts out of the picture. Their wording is still set, only
    // their nodes are switched off.
    const bool recording = GlobalSettings::VIDEO_RECORDING || GlobalSettings::VIDEO_RECORDING_INSTANT_REPLAY;
    text_solution_->node().set_active(!recording);
    text_solution_title_->node().set_active(!recording);
}

} // namespace zuv
