/*
 * Turns one line of input into an action on the game and one line of JSON. The line goes from
 * answer to carry_out, which finds the table row for its first word; the row's handler then reads
 * the remaining words from the same request and adds its fields to the reply. Handlers report
 * failure by throwing, and answer turns that into an error reply. The same table feeds the help
 * text, so a new command needs a row and a handler and nothing else here.
 */
#include "drive/commands.h"

#include "drive/account_commands.h"
#include "drive/background_commands.h"
#include "drive/button_sheet.h"
#include "drive/cloud_commands.h"
#include "drive/community_level_commands.h"
#include "drive/competition_commands.h"
#include "drive/competition_page_commands.h"
#include "drive/debug_commands.h"
#include "drive/editor_commands.h"
#include "drive/endurance_commands.h"
#include "drive/explore_list_commands.h"
#include "drive/follow_commands.h"
#include "drive/input_commands.h"
#include "drive/level_commands.h"
#include "drive/level_players_commands.h"
#include "drive/measure_commands.h"
#include "drive/new_uploads_commands.h"
#include "drive/online_commands.h"
#include "drive/output_commands.h"
#include "drive/people_page_commands.h"
#include "drive/popup_commands.h"
#include "drive/progress_commands.h"
#include "drive/purchase_commands.h"
#include "drive/question_commands.h"
#include "drive/scene_menu_commands.h"
#include "drive/search_commands.h"
#include "drive/speedrun_commands.h"
#include "drive/upload_commands.h"
#include "drive/verification_commands.h"
#include "drive/wander_commands.h"
#include "engine/engine.h"
#include "gallery/gallery.h"
#include "popups/messages/notifications.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace zuv::drive {
namespace {

using Json = nlohmann::ordered_json;

// The scene's builder is registered under its name first, because the load that follows asks for
// the scene by that name alone. Frames run before the answer goes out, as in the other commands
// here that open something.
void open_gallery(Request& request) {
    request.end();
    world().define_scene("Gallery", build_gallery);
    world().load_scene("Gallery");
    request.player.frames();
}

/// Every button code, in one of the languages by its place in the language list, from 1.
void open_button_sheet(Request& request) {
    const int language = request.count();
    request.end();
    // The texts must be in place before the scene is loaded, since the sheet's buttons are built
    // in the language in use. Nothing here puts the earlier language back, so what opens later
    // uses this one too.
    Text_Data::SET_UP_ALL_TEXT(language);
    world().define_scene("Button sheet", build_button_sheet);
    world().load_scene("Button sheet");
    request.player.frames();
}

/// The message that a world is complete, over whatever is open.
void show_world_complete_message(Request& request) {
    request.end();
    // No scene is loaded here, so whatever is open stays underneath. The texts are those of the
    // language last set up.
    POP_UP_generic::notifications(Text_Data::NOTIFICATIONS_world_complete,
                                  Text_Data::NOTIFICATIONS_world_complete_double_points,
                                  POP_UP_generic::Message::world_complete);
    request.player.frames();
}

// One row of the command table. It holds only views of string literals and a plain function
// pointer, which lets the whole table be constexpr; a text built at run time would leave a view
// dangling once it was gone.
struct Command {
    // Compared whole and with its case against the first word of the line, so it must be a single
    // word without spaces; a shortened name finds nothing.
    std::string_view name;
    // Shown in the help only. Nothing checks a line against it: each handler reads its own words,
    // so a change to what a handler reads has to be repeated here by hand. Square brackets mark
    // what may be left out and bars separate choices.
    std::string_view arguments;
    std::string_view purpose;
    // Called without a null check, so every row must name a handler. It gives its results by
    // filling the request's answer and reports failure by throwing.
    void (*run)(Request&);
};

// The help lists the commands in this order. The search takes the first row whose name matches, so
// a second row with the same name would show in the help but could never be run.
constexpr Command commands[] = {
    {"frames", "N", "run N frames", run_frames},
    {"key", "NAME", "press and release a key, by its SDL name", press_key},
    {"down", "NAME", "hold a key", hold_key},
    {"up", "NAME", "release a key", release_key},
    {"move", "X Y", "move the mouse; places are pixels from the top left", move_pointer},
    {"click", "X Y", "click, or touch in the phone edition", click},
    {"drag", "X1 Y1 X2 Y2 FRAMES", "drag from one place to another", drag},
    {"wheel", "NOTCHES", "turn the mouse wheel; positive is away from the player", turn_wheel},
    {"type", "TEXT", "type a text", type_text},
    {"press", "NAME", "click the control of that name", press_control},
    {"resize", "WIDTH HEIGHT", "change the screen's size", resize_screen},
    {"wait", "SECONDS", "move the calendar on without running frames", skip_time},
    {"look", "", "list the pop-up, the texts and the controls on screen", look},
    {"shot", "FILE.png", "save the picture", save_picture},
    {"listen", "FILE.wav N", "run N frames and save their sound", save_sound},
    {"level", "FILE", "open a level text in the game scene, waiting for the start press", open_level},
    {"world-level", "W N", "open level N of world W, both from 1, waiting for the start press", open_world_level},
    {"unlock-solutions", "", "own both solutions of the world's level that is open", unlock_solutions},
    {"as-daily", "", "play the open level, and those opened after it, as daily challenges", play_as_daily},
    {"as-others", "[LIKES NAME]", "play the open community level as somebody else's, named NAME with LIKES likes",
     play_as_others},
    {"as-run", "KIND N", "open the level again as level N, from 1, of a speedrun or an endurance run", play_as_run},
    {"as-competition", "PAGE", "open the level again as started from that page of the competition menu",
     play_from_competition_page},
    {"test-play", "FILE", "open a level text as the editor's test play, waiting for the start press", open_test_play},
    {"taps", "12,40", "from now on, tap at these ticks of each attempt", set_taps},
    {"attempt", "", "tell the outcome, ticks, taps and coins of the attempt", describe_attempt},
    {"gallery", "", "open the scene that shows every widget", open_gallery},
    {"world-complete", "", "show the message that a world is complete", show_world_complete_message},
    {"purchase", "TYPE INDEX PRICE [PAGE]", "open the purchase pop-up on an item, as from that page's number",
     open_purchase},
    {"profile-colours", "", "open the profile colours", open_profile_colours},
    {"settings-details", "TYPE", "open the settings details: 1 video, 2 controls, 3 languages", open_settings_details},
    {"balance", "CURRENCY N", "set the balance of bits, likes or deltas", set_balance},
    {"buttons", "LANGUAGE", "show every button code in a language of the list, from 1", open_button_sheet},
    {"language", "N", "set the texts of what opens next in language N of the list, from 1", choose_language},
    {"question", "TYPE", "ask that question over what is open, with its callers' texts", ask_question},
    {"tutorial", "STAGE", "show the tutorial card of that stage", show_tutorial_card},
    {"instant-replay", "", "open the instant-replay pop-up over what is open", open_instant_replay},
    {"privacy", "", "open the privacy acceptance over what is open", open_privacy_acceptance},
    {"unlock-world", "N", "open world N, from 1, as if it had been bought", unlock_world},
    {"check-achievements", "", "unlock and announce the first achievement reached, as the menus do",
     check_achievements},
    {"daily", "", "tell where today's daily challenge, the streaks and the bits stand", describe_daily},
    {"editor-cell", "RING SEGMENT", "tell where the editor shows that cell and what it holds", describe_editor_cell},
    {"editor-level", "", "tell the edited level's targets, solutions and coins", describe_editor_level},
    {"editor-slot", "N", "tell what save slot N, from 1, holds: its name, targets, solutions and coins",
     describe_editor_slot},
    {"popup", "KIND TYPE...",
     "open a pop-up: notification N [NUMBER], refresh, busy [TEXT|off], offer N, title-card, achievement TIER INDEX "
     "open|achieved|announced, text-entry TYPE, display-name [taken], upload confirm [NAME]|uploaded|failed, "
     "editor-slots load|save, editor-canvas, editor-backgrounds, editor-effects",
     open_popup},
    {"cloud", "", "tell the cloud save's checks and upload counts, and the community results and bits it carries",
     describe_cloud},
    {"cloud-played", "N", "record N more community levels as completed, a taps solution unlocked on every tenth",
     record_community_results},
    {"upload-step", "[N]",
     "tell the stage of the editor's upload, 0 to 5; with N, move it there as that stage's own step does and start "
     "its work",
     upload_step},
    {"account", "[NAME USER PASSWORD | wrong-log-in]",
     "tell where the account stands; with a display name, user name and password (\"-\" for none), hold that "
     "account first; wrong-log-in counts a refused log-in",
     describe_account},
    {"online", "STEP ...",
     "the online client: start (as a menu's first login check), state, register NAME, login USER [PASSWORD], "
     "forget, attempt OPERATION, check CONNECTION",
     online_step},
    {"community-level", "[UPLOAD_ID]",
     "fetch the community level with that upload id through the game's download; without one, tell how the last "
     "fetch ended and the level text it brought",
     download_community_level},
    {"level-text", "", "tell the edited level's name and its text as an upload sends it", describe_level_text},
    {"new-uploads", "", "open the screen of the newly uploaded levels over what is open", open_new_uploads},
    {"explore-list", "SUFFIX N [NAME|CREATOR]",
     "fill the community list of that suffix (NEW, PROMOTED, TOP_med...) with N made-up levels of that name and "
     "creator, differing in likes, difficulty and badges, the second and fifth played, the seventh needing the "
     "second world; the explore wedge waiting for its lists moves on, an open page is built again",
     fill_explore_list},
    {"followers", "N [NAME]",
     "open the followers pop-up listing N followers, every other one named NAME, the rest \"Follower 2\" and so on; "
     "every third is followed back, in the first follow slots",
     open_followers},
    {"follow", "NAME", "follow that creator into the first free slot, as a follow button of the community pop-ups does",
     follow_creator},
    {"unfollow", "NAME", "unfollow that creator, as an unfollow button of the community pop-ups does",
     unfollow_creator},
    {"following", "", "tell the 30 followed-creator slots, the count of friends added and the player's followers",
     describe_following},
    {"reactions", "R", "open the reactions pop-up for a row picture showing reaction R, 0 for none, at the top left",
     open_reactions},
    {"people-page", "PAGE N [NAME]",
     "fill the creators, the followed creators, the top players and the player's record with N made-up records "
     "named NAME, and open the explore page my-levels, top-players, top-creators or following, on the explore wheel or "
     "from its wedge waiting for its lists",
     open_people_page},
    {"search-results", "TYPE [TITLE]",
     "show the community list SEARCHED (fill it with explore-list) as the results of a search of that type, under "
     "that title",
     open_search_results},
    {"level-players", "details|leaderboard N [NAME|CREATOR]",
     "open the details of my level or the leaderboard of a level over what is shown, with N made-up players of "
     "that name, the second of them me and the fourth nameless, and the level named NAME by CREATOR",
     open_level_players},
    {"competition-page", "PAGE N [NAME]",
     "fill both leaderboards with N made-up rows (the fourth the player's), and the past winners and title holders "
     "with N of them, every other one named NAME, and open the competition page speedrun, speedrun-practice, "
     "endurance, endurance-practice, collection, winners, buy-title, title, past-titles or blessed",
     open_competition_page},
    {"endurance-start", "[fresh]",
     "start the endurance run as its page's start button does, from the lists held; 'fresh' forgets the kept level "
     "files first",
     start_endurance_run},
    {"speedrun", "start|state",
     "start the speedrun as its page's start button does, or tell the run's level, times and bests, the held level "
     "files and the taps that win the open level",
     speedrun_step},
    {"competition", "",
     "tell which competition runs and which one the progress is for, the speedrun's best total, the furthest "
     "endurance level and its held level files, the deltas, the title holder and the title's price",
     describe_competition},
    {"background", "[alone|online|offline|tint TAG|unload|state]",
     "load the turning level behind the select screens when it is absent (alone: in place of every scene), switch "
     "its mode, tint it with a colour tag or unload it, and tell its mode, tag, tint and the tint it moves to",
     drive_background},
    {"debug-pop-up", "N", "choose the pop-up that the debug overlay's open button opens, and tell what it is",
     choose_test_pop_up},
    {"debug-note", "text1|text2|log1|log2 TEXT", "show a text in a free line of the debug overlay, or add it to a log",
     write_debug_note},
    {"difficulty-run", "",
     "tell where the difficulty run of the open level stands: the tap under test and its offset, each measured tap's "
     "tolerance in ticks, the six figures, why a start was refused and what the player's own play has counted",
     describe_difficulty_run},
    {"scene-menu", "Settings|Shop|Profile",
     "open that screen of the scene-built menu over what is open; it is there only with --carousel",
     open_scene_menu_screen},
    {"wander", "SEED FRAMES",
     "for that many frames, press, drag, hold, type, turn the wheel and resize at random, the same for the same seed; "
     "fails when the scenes, pop-up and reachable controls have not changed for 90 s of it",
     wander},
    {"draw", "", "draw the picture, as the game does after its frames, without saving it", draw_picture},
};

// Reading the name moves the request past it, so the handler starts at the first argument: for
// "frames 3", run_frames finds "3" as its next word.
void carry_out(Request request) {
    const std::string name = request.word();
    // The projection compares each row's name with the word. When no row matches, the search gives
    // the end of the array, which must not be dereferenced, hence the test before the row is used.
    // An empty name matches no row and ends in the same error.
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) {
        throw std::runtime_error(fmt::format("there is no command '{}'", name));
    }
    // Checked after the search, so that a misspelt name is still reported as such once the game
    // has quit, but before the handler, so that none works on a game that is shutting down.
    if (engine().quitting()) {
        throw std::runtime_error("the game has quit");
    }
    command->run(request);
}

} // namespace

std::string answer(ScriptedPlayer& player, std::string_view line) {
    // Input with Windows line endings leaves a carriage return behind when it is split at the line
    // feed. Without this, "look\r" would not match "look", and a text argument that takes the rest
    // of the line would end in a stray character. Only one is removed.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    // Success is assumed at the start, and a handler that returns normally need not say so. The
    // ordered JSON type keeps fields in the order they were added, so "ok" comes first in the line
    // and the handler's own fields follow.
    Json reply = {{"ok", true}};
    try {
        carry_out({player, line, reply});
    } catch (const std::exception& error) {
        // The whole reply is replaced, so fields that a handler filled in before it threw don't
        // show beside the error. What it had already changed in the game stays changed. The
        // unknown command "jump" gives ok false with the error "there is no command 'jump'". An
        // exception that does not derive from std::exception is not caught here and reaches the
        // caller.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 puts everything on one line, and line breaks inside strings come out
    // escaped, so one answer is one line. Text beyond ASCII is written as it is. The dump stands
    // outside the try block: with the library's default strict handling, a name holding broken
    // UTF-8 would throw out of this function, whereas here the bad bytes become replacement
    // characters.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Built from the table at each call, so the help can't fall behind the commands that exist.
std::string describe_commands() {
    std::string text = "Commands:";
    // The width of the usage part, without the two spaces of indent before it; purposes therefore
    // start after 30 characters.
    constexpr std::size_t column = 28;
    for (const Command& command : commands) {
        // A command without arguments gets a trailing space here, which counts towards the width
        // but disappears into the padding.
        const std::string usage = fmt::format("{} {}", command.name, command.arguments);
        // A usage too long for its column puts its purpose on the next line, in the column.
        const std::string gap = usage.size() < column ? "" : fmt::format("\n  {:<{}}", "", column);
        // "frames N" has 8 characters and is padded to 28, with its purpose on the same line.
        // "purchase TYPE INDEX PRICE [PAGE]" has 32, so its purpose goes below, after 30 spaces. A
        // usage of exactly 28 also goes below, because no space would be left between it and the
        // purpose.
        text += fmt::format("\n  {:<{}}{}{}", usage, column, gap, command.purpose);
    }
    return text;
}

} // namespace zuv::drive
