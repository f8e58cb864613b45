/*
 * Opens levels from files, worlds or the editor's test play, and changes the mode in which an open
 * level counts as being played. Much of this works through global state that the game scene and
 * the menus share, so the state is set first and the scene is loaded after it. Commands that open
 * or reopen a level then run two frames, so the next command finds it ready. Others only change
 * flags or report on the current attempt, and most of those demand an open level.
 */
#include "drive/level_commands.h"

#include "app/scenes/direct_play.h"
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/player/player_controller.h"
#include "core/solutions/developer_taps.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "core/status/test_play.h"
#include "engine/enum_name.h"
#include "engine/scene/world.h"
#include "levels/level_file.h"
#include "menu/level_start.h"
#include "state/levels/worlds.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "state/store/progress.h"
#include "ui/screens/transitions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace zuv::drive {

void open_level(Request& request) {
    open_level_text(read_level_file(request.rest()).text());
    // One frame loads the scene and the next completes its first reset.
    request.player.frames(2);
}

void open_world_level(Request& request) {
    const int world = request.count();
    const int level = request.count();
    request.end();
    if (world < 1 || world > world_count || level < 1 || level > GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD) {
        throw std::runtime_error(fmt::format("there is no level {} in world {}", level, world));
    }
    // Worlds and levels count from 1 in the command and from 0 inside: world 2, level 5 opens as 1
    // and 4.
    open_built_in_level(world - 1, level - 1);
    // As when the menus open it: the game is in a level, so that the end of the world goes on from its results.
    Create_Main_Menu::game_state = 2;
    Transition_Manager::MENU_LEVEL_GLOBAL_3 = true;
    request.player.frames(2);
}

void unlock_solutions(Request& request) {
    request.end();
    // The saves below name only the kind of solution, not a level, so a world's level has to be
    // open first.
    if (!PlayerController::find() || GameManager::GAME_MODE != GAMEMODE::OFFLINE) {
        throw std::runtime_error("no level of a world is open");
    }
    SaveDataManager::save_offline_solutions_unlocked(SolutionKind::taps);
    SaveDataManager::save_offline_solutions_unlocked(SolutionKind::time);
}

void play_as_daily(Request& request) {
    request.end();
    if (!PlayerController::find()) {
        throw std::runtime_error("no level is open");
    }
    DAILY_challenges::daily_challenge_gamemode = true;
}

void play_as_others(Request& request) {
    const std::string likes = request.word();
    const std::string name = request.rest();
    if (!PlayerController::find() || GameManager::GAME_MODE != GAMEMODE::ONLINE) {
        throw std::runtime_error("no community level is open");
    }
    Explore_Manager::my_level = false;
    // Without likes only the ownership changes, and the level keeps its own name, creator and
    // rating.
    if (likes.empty()) {
        return;
    }
    using namespace SaveDataManager;
    try {
        CURRENT_ONLINE_LEVEL_RATING = std::stoi(likes);
    } catch (const std::exception&) {
        throw std::runtime_error("the likes are a whole number");
    }
    // The name also makes the upload id: "Ring" gives "drive-Ring", and no name gives
    // "drive-level".
    CURRENT_ONLINE_LEVEL_NAME = name.empty() ? "level" : name;
    CURRENT_ONLINE_LEVEL_PLAYER_NAME = "somebody";
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = "drive-" + CURRENT_ONLINE_LEVEL_NAME;
}

void play_as_run(Request& request) {
    const std::string kind = request.word();
    const int level = request.count();
    request.end();
    if (kind != "speedrun" && kind != "endurance") {
        throw std::runtime_error("a run is a speedrun or an endurance run");
    }
    const bool speedrun = kind == "speedrun";
    const int levels = speedrun ? FOCUS_speedrun::level_count : FOCUS_first_to_finish::level_count;
    if (level < 1 || level > levels) {
        throw std::runtime_error(fmt::format("the {} run has levels 1 to {}", kind, levels));
    }
    if (!PlayerController::find()) {
        throw std::runtime_error("no level is open");
    }
    // A level text stands for every level of the run, so that the run goes on from its results.
    if (GameManager::GAME_MODE == GAMEMODE::ONLINE) {
        using namespace SaveDataManager;
        // One span stands for either run's keys, so the code below serves both. It refers to the
        // stored keys themselves, and filling it changes them.
        const std::span<std::string> kept = speedrun ? std::span<std::string>(CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN)
                                                     : std::span<std::string>(CURRENT_ONLINE_LEVEL_KEY_ENDURANCE);
        // Only the first entries, as many as the run has levels, are filled; the kept keys must be
        // at least that many. Any later level of the run then finds the same text as the open one.
        std::fill(kept.begin(), kept.begin() + levels, CURRENT_ONLINE_LEVEL_KEY);
        Explore_Manager::my_level = false;
    }
    // The old run is cleared before the new one's number and flags are set, so that clearing
    // cannot undo them.
    FOCUS_speedrun::clear_run();
    FOCUS_main::FOCUS_sequential_active = true;
    // Level 3 of the run is stored as 2.
    FOCUS_main::current_level_number = level - 1;
    // The kind was checked above, so exactly one of these two flags becomes true, and a flag left
    // from a run of the other kind is dropped.
    FOCUS_speedrun::SPEEDRUN_ACTIVE = kind == "speedrun";
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = kind == "endurance";
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::competitions;
    // The scene is loaded last, so that the level begins with the run's state already in place.
    world().load_scene(scene_names::game);
    request.player.frames(2);
}

void play_from_competition_page(Request& request) {
    const int page = request.count();
    request.end();
    if (!PlayerController::find()) {
        throw std::runtime_error("no level is open");
    }
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::competitions;
    // The page is given as the number of its enumerator, so reordering the enumeration changes
    // what existing scripts open.
    MENUS::current_menu_sub = static_cast<MENUS::CURRENT_SUB>(page);
    world().load_scene(scene_names::game);
    request.player.frames(2);
}

void open_test_play(Request& request) {
    const auto values = read_level_text(read_level_file(request.rest()).text());
    // The sizes must be equal because the copy below writes into an array of fixed size: a longer
    // text would run past its end, and a shorter one would leave old cells behind.
    if (!values || values->size() != LevelEditorLevelGenerator::testing_level_array.size()) {
        throw std::runtime_error("the level text does not hold a whole level");
    }
    std::ranges::copy(*values, LevelEditorLevelGenerator::testing_level_array.begin());
    level_start::open_plain_level(GAMEMODE::LEVEL_EDITOR);
    request.player.frames(2);
}

void set_taps(Request& request) {
    const std::string list = request.rest();
    // An empty list clears the driven taps and skips the parser. "12,40" gives the two ticks 12
    // and 40.
    const auto ticks = list.empty() ? std::vector<int>{} : read_level_text(list);
    if (!ticks) {
        throw std::runtime_error("expected whole numbers between commas, such as 12,40");
    }
    Solution_Manager::driven_taps = *ticks;
}

void describe_attempt(Request& request) {
    request.end();
    const PlayerController* player = PlayerController::find();
    if (!player) {
        throw std::runtime_error("no level is open");
    }
    const Attempt& attempt = player->attempt();
    // The outcome is named only while the level is played or once the attempt is over; before the
    // start the answer is "waiting".
    request.answer["outcome"] = attempt.is_over() || player->is_playing() ? enum_name(attempt.outcome()) : "waiting";
    request.answer["ticks"] = attempt.tick();
    request.answer["taps"] = attempt.taps();
    request.answer["coins"] = attempt.coins();
}

} // namespace zuv::drive
