#include "journeys/journey.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <soci/soci.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zuv {
namespace {

/// What a returning player brings from an older version of the game, which kept everything in its preferences:
/// the game carries it into its save files at the first start.
struct PreparedSave {
    int worlds = 1;
    bool explore_pages = false;
    int bits = 0;
    /// The name of a level in the editor's first slot: the maker's level, which a slot keeps without solutions.
    std::string slot_level;
};

/// The maker's level: a level of the game's own community with a short solution.
constexpr char level_file[] = "../data/levels/community/07.txt";

std::vector<std::string> level_values() {
    std::ifstream file(level_file);
    std::vector<std::string> values;
    for (std::string value; std::getline(file, value, ',');) {
        values.push_back(value);
    }
    return values;
}

std::string solution_taps() {
    constexpr std::size_t taps_solution = 1100;
    const std::vector<std::string> values = level_values();
    std::vector<std::string> ticks;
    for (std::size_t at = taps_solution; at < values.size() && values[at] != "0"; ++at) {
        ticks.push_back(values[at]);
    }
    return fmt::format("{}", fmt::join(ticks, ","));
}

void prepare(const std::filesystem::path& data_folder, const PreparedSave& save) {
    nlohmann::json preferences = {{"first_time_played", 1}};
    for (int world = 2; world <= 10; ++world) {
        preferences[fmt::format("world{}", world)] = world <= save.worlds ? 1 : 0;
    }
    for (const char* page :
         {"trending", "best", "best_med", "best_hard", "best_ultimate", "top_creators", "top_auto", "top_harder"}) {
        preferences[page] = save.explore_pages ? 1 : 0;
    }
    const nlohmann::json progress = {{"offlineSaveData", {{{"individuals", nlohmann::json::array()}}}},
                                     {"currencyCollected", save.bits}};
    preferences["LEVEL_SAVE_DATA"] = progress.dump();
    if (!save.slot_level.empty()) {
        nlohmann::json cells = nlohmann::json::array();
        for (const std::string& value : level_values()) {
            cells.push_back(std::stoi(value));
        }
        preferences["USER_GENERATED_LEVELS0"] =
            nlohmann::json{{"levelName", save.slot_level}, {"levelArray", cells}}.dump();
    }
    std::filesystem::create_directories(data_folder);
    std::ofstream(data_folder / "preferences.json") << preferences.dump(1);
}

struct Box {
    int x, y, width, height;
    explicit Box(const nlohmann::json& rect)
        : x(rect[0].get<int>()), y(rect[1].get<int>()), width(rect[2].get<int>()), height(rect[3].get<int>()) {}
    int middle_x() const { return x + width / 2; }
    bool spans(int at_x) const { return at_x >= x && at_x <= x + width; }
};

/// The control of the open page's tile whose name, drawn under it, is `level_name`; empty when there is none.
std::string tile_of(Journey& journey, const std::string& level_name) {
    const nlohmann::json look = journey.ask("look");
    for (const auto& control : look["controls"]) {
        const std::string control_name = control["name"];
        if (!control_name.starts_with("entry ")) {
            continue;
        }
        const Box tile(control["rect"]);
        for (const auto& text : look["texts"]) {
            const Box words(text["rect"]);
            if (tile.spans(words.middle_x()) && words.y >= tile.y + tile.height && words.y < tile.y + tile.height + 8 &&
                text["text"] == level_name) {
                return control_name;
            }
        }
    }
    return {};
}

/// The two players' service, and what its database says.
struct Community {
    const TemporaryFolder folder;
    const std::string database = (folder.path() / "service.sqlite").string();
    std::optional<Server_Process> server{std::in_place, database};

    std::vector<std::string> options() const { return {"--server", server->address}; }

    long long count(const std::string& query, const std::string& level_name) const {
        soci::session sql("sqlite3", "db=" + database);
        long long value = -1;
        sql << query, soci::use(level_name), soci::into(value);
        return value;
    }
    long long likes(const std::string& level_name) const {
        return count("SELECT COUNT(*) FROM likes WHERE level_id = (SELECT id FROM levels WHERE level_name = :n)",
                     level_name);
    }
};

std::vector<std::string> edition_options(const Community& community, bool phone) {
    std::vector<std::string> options = community.options();
    if (phone) {
        options.emplace_back("--phone");
    }
    return options;
}

const std::string maker_name = "Oriel";
const std::string player_name = "Minsu";
const std::string level_name = "Glass Steps";

/// The maker, returning from an older version with the level in the editor's first slot, loads it, wins its test
/// play and uploads it, naming themself on the way; on the desktop unless `phone`.
void upload_the_level(Community& community, bool phone = false) {
    prepare(community.folder.path() / "maker", {.bits = 25000, .slot_level = level_name});
    Journey maker(community.folder.path() / "maker", edition_options(community, phone));
    maker.run({"frames 450", "press left", "frames 10", "press left", "frames 40", "press create", "frames 60",
               "press beside", "frames 30", "press no", "frames 30"});
    maker.run({"press menu", "frames 20", "press load", "frames 30", "press slot 1", "frames 30"});
    maker.run({"taps " + solution_taps(), "press test play", "frames 200", "press start", "frames 900"});
    ASSERT_EQ(maker.ask("look")["popup"], "WIN_SCREEN") << maker.ask("look").dump();
    maker.run({"press upload", "frames 30"});
    ASSERT_EQ(maker.ask("look")["popup"], "EDITOR_add_user_name");
    maker.run({"type " + maker_name, "frames 2", "press confirm", "frames 30", "press yes", "frames 60"});
    ASSERT_EQ(maker.ask("look")["popup"], "EDITOR_confirm_lv_upload") << maker.ask("look").dump();
    maker.run({"press yes", "frames 60"});
    ASSERT_TRUE(maker.sees("level uploaded")) << maker.ask("look").dump();
}

/// The other player, with the pages and worlds of an older version, opens explore, names themself the first time,
/// and waits for the community's pages.
void enter_explore(Journey& player, const std::string& name = player_name) {
    player.run({"frames 450", "press explore", "frames 30"});
    if (player.can_press("display name")) {
        player.run({"press display name", "type " + name, "frames 5", "press confirm", "frames 60", "press yes"});
    }
    player.run({"frames 500"});
    if (player.can_press("beside")) {
        player.run({"press beside", "frames 60"});
    }
}

/// Turns the wheel one page to the left: by its arrow on the desktop, by a swipe on a phone, which has none.
void turn_left(Journey& journey) {
    journey.run({journey.can_press("left") ? "press left" : "drag 60 850 520 850 20", "frames 60"});
}

/// Searches for the level by its name on the explore wheel's search page, two pages left of the new page, where the
/// way back from a level found there leads.
void search_for_the_level(Journey& player) {
    if (!player.can_press("search field")) {
        turn_left(player);
        turn_left(player);
    }
    player.run({"press search field"});
    // The field keeps the last search's words.
    for (std::size_t letter = 0; letter < level_name.size(); ++letter) {
        player.run({"key Backspace"});
    }
    player.run({"type " + level_name, "frames 5", "press confirm search", "frames 100"});
}

/// Opens the level from its tile on screen and starts it with its solution.
void play_the_tile_with_its_solution(Journey& player) {
    const std::string tile = tile_of(player, level_name);
    ASSERT_FALSE(tile.empty()) << player.ask("look").dump();
    player.run({"press " + tile});
    ASSERT_TRUE(player.waits_for("start")) << player.log();
    player.run({"taps " + solution_taps(), "press start"});
}

/// Plays the level from its tile with its solution and presses the results' heart, which likes it or takes the
/// like back; the way out sends it.
void complete_and_press_the_heart(Journey& player) {
    play_the_tile_with_its_solution(player);
    ASSERT_TRUE(player.waits_for("like")) << player.log();
    EXPECT_TRUE(player.sees("2 taps"));
    player.run({"press like", "frames 30", "press exit", "frames 300"});
    EXPECT_TRUE(player.sees("explore")) << "the way back leads to the community's pages";
}

/// Closes the notices that stand over the screen, such as the achievements announced one after another.
void close_notices(Journey& journey) {
    for (int notice = 0; notice < 8 && journey.can_press("beside"); ++notice) {
        journey.run({"press beside", "frames 60"});
    }
}

/// The balances in the screen's top right corner, from the top: bits, deltas and likes.
struct Balances {
    int bits = -1;
    int deltas = -1;
    int likes = -1;
};

Balances balances(Journey& journey, bool phone = false) {
    const int right = phone ? 400 : 1100;
    const int top = phone ? 150 : 110;
    std::vector<std::pair<int, int>> amounts;
    const nlohmann::json look = journey.ask("look");
    for (const auto& text : look["texts"]) {
        const Box words(text["rect"]);
        const std::string shown = text["text"];
        if (words.x > right && words.y < top && !shown.empty() && std::ranges::all_of(shown, ::isdigit)) {
            amounts.emplace_back(words.y, std::stoi(shown));
        }
    }
    std::ranges::sort(amounts);
    // The likes are shown only while there are some.
    if (amounts.size() < 2) {
        ADD_FAILURE() << look.dump();
        return {};
    }
    return {amounts[0].second, amounts[1].second, amounts.size() > 2 ? amounts[2].second : 0};
}

// One player finds the other's level by search, completes it and likes it; the service counts each once. The maker,
// back in the game, has the like to spend and converts it to bits on the exchange page. Playing the level again
// from the new page and pressing the heart once more takes the like back.
TEST(CommunityTwoPlayers, OnePlayerLikesTheOthersLevelAndTheMakerConvertsTheLike) {
    Community community;
    ASSERT_FALSE(community.server->address.empty());
    ASSERT_NO_FATAL_FAILURE(upload_the_level(community));

    const std::filesystem::path player_folder = community.folder.path() / "player";
    prepare(player_folder, {.worlds = 10, .explore_pages = true, .bits = 1000});
    {
        Journey player(player_folder, community.options());
        enter_explore(player);
        search_for_the_level(player);
        ASSERT_NO_FATAL_FAILURE(complete_and_press_the_heart(player));
    }
    EXPECT_EQ(community.likes(level_name), 1);
    EXPECT_EQ(community.count("SELECT likes FROM levels WHERE level_name = :n", level_name), 1);
    EXPECT_EQ(community.count("SELECT plays FROM levels WHERE level_name = :n", level_name), 1);
    EXPECT_EQ(community.count("SELECT taps FROM completions WHERE level_id = (SELECT id FROM levels WHERE "
                              "level_name = :n)",
                              level_name),
              2);

    {
        Journey maker(community.folder.path() / "maker", community.options());
        maker.run({"frames 450"});
        EXPECT_TRUE(maker.sees("new likes"));
        EXPECT_TRUE(maker.sees("+   1")) << maker.ask("look").dump();
        maker.run({"press beside", "frames 30", "press right", "frames 40", "press right", "frames 40", "press shop",
                   "frames 100"});
        close_notices(maker);
        const Balances before = balances(maker);
        EXPECT_EQ(before.likes, 1) << maker.ask("look").dump();
        maker.run({"press likes plus", "frames 5", "press likes exchange", "frames 30"});
        const Balances after = balances(maker);
        EXPECT_EQ(after.likes, 0);
        EXPECT_EQ(after.bits, before.bits + 50) << "a like is worth 50 bits";
    }
    {
        Journey maker(community.folder.path() / "maker", community.options());
        maker.run({"frames 450"});
        EXPECT_FALSE(maker.sees("new likes")) << "the like is told once";
    }

    {
        Journey player(player_folder, community.options());
        enter_explore(player);
        ASSERT_NO_FATAL_FAILURE(complete_and_press_the_heart(player));
    }
    EXPECT_EQ(community.likes(level_name), 0) << "the like is taken back";
    EXPECT_EQ(community.count("SELECT likes FROM levels WHERE level_name = :n", level_name), 0);
}

// The service is killed while the player's game downloads the maker's level: the player sees an error, and the
// explore wheel and the title wheel still take presses; once the service is back, the level downloads.
TEST(CommunityTwoPlayers, AServiceKilledDuringADownloadShowsAnErrorAndTheMenusStillWork) {
    Community community;
    ASSERT_FALSE(community.server->address.empty());
    ASSERT_NO_FATAL_FAILURE(upload_the_level(community));

    const std::filesystem::path player_folder = community.folder.path() / "player";
    prepare(player_folder, {.worlds = 10, .explore_pages = true});
    Journey player(player_folder, community.options());
    enter_explore(player);
    const std::string tile = tile_of(player, level_name);
    ASSERT_FALSE(tile.empty()) << player.ask("look").dump();
    player.run({"press " + tile});
    for (int frame = 0; frame < 60 && !player.ask("online state")["busy"].get<bool>(); ++frame) {
        player.run({"frames 1"});
    }
    ASSERT_TRUE(player.ask("online state")["busy"].get<bool>()) << "the download is on its way";
    community.server->stop();
    player.run({"frames 120"});
    EXPECT_TRUE(player.sees("no connection")) << player.ask("look").dump();
    player.run({"press refresh", "frames 120"});
    EXPECT_TRUE(player.sees("no connection")) << "a retry meets the same silence";
    player.run({"press close", "frames 30"});
    EXPECT_FALSE(player.can_press("start")) << "no level opens";
    player.run({"press right", "frames 40", "press left", "frames 40"});
    EXPECT_FALSE(tile_of(player, level_name).empty()) << "the explore wheel turns, and its new page is there";
    player.run({"press back", "frames 200", "press right", "frames 40"});
    EXPECT_TRUE(player.can_press("shop")) << "the title wheel turns";

    const std::string address = community.server->address;
    community.server.emplace(community.database, address.substr(std::string("http://").size()));
    // The first press after the loss finds the game cut off: it says there is no connection while it logs in again,
    // and stays on the title wheel.
    player.run({"press left", "frames 40", "press explore", "frames 300"});
    if (!player.can_press("back")) {
        player.run({"press explore", "frames 300"});
    }
    close_notices(player);
    const std::string again = tile_of(player, level_name);
    ASSERT_FALSE(again.empty()) << player.ask("look").dump();
    player.run({"press " + again});
    EXPECT_TRUE(player.waits_for("start")) << "with the service back, the level downloads";
}

/// The texts of the open pop-up's panel on the line of the text `words`, from the left; empty when no text is
/// `words`.
std::vector<std::string> line_of(Journey& journey, const std::string& words) {
    const nlohmann::json look = journey.ask("look");
    std::optional<Box> panel;
    for (const auto& control : look["controls"]) {
        if (control["name"] == "panel") {
            panel.emplace(control["rect"]);
        }
    }
    std::optional<Box> found;
    for (const auto& text : look["texts"]) {
        if (text["text"] == words) {
            found.emplace(text["rect"]);
        }
    }
    if (!found) {
        return {};
    }
    std::vector<std::pair<int, std::string>> line;
    for (const auto& text : look["texts"]) {
        const Box box(text["rect"]);
        const int middle = box.y + box.height / 2;
        if (middle > found->y && middle < found->y + found->height && (!panel || panel->spans(box.middle_x()))) {
            line.emplace_back(box.x, text["text"]);
        }
    }
    std::ranges::sort(line);
    std::vector<std::string> texts;
    for (auto& [x, text] : line) {
        texts.push_back(std::move(text));
    }
    return texts;
}

/// The texts on screen that end with the name, as a row of players shows it, behind a reaction.
std::vector<std::string> rows_named(Journey& journey, const std::string& name) {
    std::vector<std::string> rows;
    const nlohmann::json look = journey.ask("look");
    for (const auto& text : look["texts"]) {
        if (const std::string shown = text["text"]; shown.ends_with(name)) {
            rows.push_back(shown);
        }
    }
    return rows;
}

/// How many texts on screen are `words`.
long seen(Journey& journey, const std::string& words) {
    return std::ranges::count(journey.ask("look")["texts"], words,
                              [](const nlohmann::json& text) { return text["text"].get<std::string>(); });
}

/// The number drawn on a control, such as the price on a purchase's buy button; -1 when there is none.
int number_on(Journey& journey, std::string_view control) {
    const nlohmann::json look = journey.ask("look");
    for (const auto& found : look["controls"]) {
        if (found["name"] != control) {
            continue;
        }
        const Box button(found["rect"]);
        for (const auto& text : look["texts"]) {
            const Box words(text["rect"]);
            const std::string shown = text["text"];
            if (button.spans(words.middle_x()) && words.y >= button.y && words.y < button.y + button.height &&
                !shown.empty() && std::ranges::all_of(shown, ::isdigit)) {
                return std::stoi(shown);
            }
        }
    }
    return -1;
}

/// The rows of a table of the service that name the level and meet the condition, such as a promotion slot that
/// is held.
long long level_count(const Community& community, const std::string& table, const std::string& condition = "") {
    return community.count(fmt::format("SELECT COUNT(*) FROM {} WHERE level_id = (SELECT id FROM levels WHERE "
                                       "level_name = :n){}",
                                       table, condition),
                           level_name);
}

long long follows_of_the_maker(const Community& community) {
    return community.count("SELECT COUNT(*) FROM follows WHERE creator_id = (SELECT id FROM players WHERE "
                           "display_name = :n)",
                           maker_name);
}

/// Opens the level from its search result and completes it with its solution, up to its results.
void complete_from_search(Journey& player) {
    search_for_the_level(player);
    play_the_tile_with_its_solution(player);
    ASSERT_TRUE(player.waits_for("leaderboard")) << player.log();
}

// The player finds the maker's level by search, completes it, likes it, reacts to it and follows its maker from its
// leaderboard, and promotes it from the pause menu's leaderboard, paying the price shown once and offered no second
// promotion; the service holds each once. The maker sees the follower once, and the player's row once with its
// taps, time, like and reaction. Taking the like and the follow back undoes them. The player plays on the desktop
// and on a phone.
TEST(CommunityTwoPlayers, ThePlayerReactsFollowsAndPromotesFromTheLeaderboard) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "the player on a phone" : "the player on the desktop");
        // Names of the most letters a name may have.
        const std::string name = phone ? "가나다라마바사아자차카타" : "Wrenfieldian";
        Community community;
        ASSERT_FALSE(community.server->address.empty());
        ASSERT_NO_FATAL_FAILURE(upload_the_level(community));

        const std::filesystem::path player_folder = community.folder.path() / "player";
        prepare(player_folder, {.worlds = 10, .explore_pages = true, .bits = 25000});
        {
            Journey player(player_folder, edition_options(community, phone));
            enter_explore(player, name);
            ASSERT_NO_FATAL_FAILURE(complete_from_search(player));
            player.run({"press like", "frames 30", "press leaderboard", "frames 100"});
            EXPECT_TRUE(player.sees(name)) << "the player's own row";
            player.run({"press reaction", "frames 60", "press emoji 15", "frames 60", "press follow", "frames 60"});
            close_notices(player);
            player.run({"press leaderboard", "frames 100"});
            EXPECT_TRUE(player.sees("following"));
            EXPECT_TRUE(player.sees("🔥")) << "the row shows the reaction chosen";
            player.run({"press close", "frames 30", "press exit", "frames 300"});
            close_notices(player);
            EXPECT_EQ(community.likes(level_name), 1);
            EXPECT_EQ(level_count(community, "reactions", " AND emoji = 15"), 1);
            EXPECT_EQ(follows_of_the_maker(community), 1);

            const int bits = balances(player, phone).bits;
            search_for_the_level(player);
            player.run({"press " + tile_of(player, level_name)});
            ASSERT_TRUE(player.waits_for("start")) << player.log();
            player.run({"key escape", "frames 60", "press leaderboard", "frames 100", "press promote", "frames 60"});
            ASSERT_EQ(player.ask("look")["popup"], "CONFIRM_PURCHASE");
            EXPECT_TRUE(player.sees("promote for 3 days"));
            const int price = number_on(player, "buy");
            EXPECT_GT(price, 0);
            player.run({"press buy", "frames 100"});
            close_notices(player);
            player.run({"press leaderboard", "frames 100", "press promote", "frames 60"});
            EXPECT_TRUE(player.sees("this level is already promoted")) << "a second promotion is not offered";
            close_notices(player);
            // The way out leads back to the search's results; the achievement of a first promotion comes once they
            // close, and pays its own reward as it closes in turn.
            player.run({"press exit", "frames 300", "press close", "frames 60"});
            EXPECT_EQ(balances(player, phone).bits, bits - price) << "the price shown, once";
            EXPECT_TRUE(player.sees("patron"));
            EXPECT_EQ(level_count(community, "promotion_slots", " AND until > 0"), 1);
        }

        {
            Journey maker(community.folder.path() / "maker", community.options());
            maker.run({"frames 450"});
            close_notices(maker);
            maker.run({"press explore", "frames 300"});
            close_notices(maker);
            maker.run({"press left", "frames 40", "press followers", "frames 100"});
            ASSERT_EQ(maker.ask("look")["popup"], "EXPLORE_followers");
            EXPECT_EQ(seen(maker, "1. " + name), 1);
            EXPECT_TRUE(maker.can_press("follow 1")) << "the maker may follow the follower back";
            EXPECT_FALSE(maker.can_press("follow 2")) << "the follower is listed once";
            maker.run({"press close", "frames 60", "press my levels", "frames 100", "press entry 1", "frames 100"});
            ASSERT_EQ(maker.ask("look")["popup"], "MY_LEVELS");
            const std::vector<std::string> rows = rows_named(maker, name);
            ASSERT_THAT(rows, testing::ElementsAre("😍 " + name)) << "the player, once, marked as a liker";
            EXPECT_THAT(line_of(maker, rows.front()), testing::IsSupersetOf({"2", "00:05:05", "🔥"}))
                << "the player's row, with taps, time and reaction";
            EXPECT_EQ(seen(maker, "🔥"), 2) << "the row's reaction, and the level's: the one given most";
        }

        {
            Journey player(player_folder, edition_options(community, phone));
            enter_explore(player, name);
            ASSERT_NO_FATAL_FAILURE(complete_from_search(player));
            player.run({"press like", "frames 30", "press leaderboard", "frames 100", "press unfollow", "frames 60"});
            close_notices(player);
            player.run({"press exit", "frames 300"});
        }
        EXPECT_EQ(community.likes(level_name), 0) << "the like is taken back";
        EXPECT_EQ(follows_of_the_maker(community), 0) << "the follow is taken back";
        EXPECT_EQ(level_count(community, "reactions"), 1) << "the reaction stays";
    }
}

// The maker, on a phone, uploads the level, promotes it from its details for the price shown, once, and deletes it,
// which gives up the promotion, while the other player's new page still shows it: the player's stale tile says so,
// and the page still takes presses.
TEST(CommunityTwoPlayers, TheMakerPromotesAndDeletesTheLevelAndTheOtherPlayersStaleTileSaysSo) {
    Community community;
    ASSERT_FALSE(community.server->address.empty());
    ASSERT_NO_FATAL_FAILURE(upload_the_level(community, true));

    const std::filesystem::path player_folder = community.folder.path() / "player";
    prepare(player_folder, {.worlds = 10, .explore_pages = true});
    Journey player(player_folder, community.options());
    enter_explore(player);
    const std::string tile = tile_of(player, level_name);
    ASSERT_FALSE(tile.empty()) << player.ask("look").dump();
    {
        Journey maker(community.folder.path() / "maker", edition_options(community, true));
        maker.run({"frames 450"});
        close_notices(maker);
        maker.run({"press explore", "frames 300"});
        close_notices(maker);
        turn_left(maker);
        const int bits = balances(maker, true).bits;
        maker.run({"press my levels", "frames 100", "press entry 1", "frames 100", "press promote", "frames 60"});
        ASSERT_EQ(maker.ask("look")["popup"], "CONFIRM_PURCHASE");
        const int price = number_on(maker, "buy");
        EXPECT_GT(price, 0);
        maker.run({"press buy", "frames 100"});
        close_notices(maker);
        EXPECT_EQ(balances(maker, true).bits, bits - price) << "the price shown, once";
        EXPECT_EQ(level_count(community, "promotion_slots", " AND until > 0"), 1);
        maker.run({"press my levels", "frames 100", "press entry 1", "frames 100", "press delete", "frames 60"});
        EXPECT_TRUE(maker.sees("delete")) << maker.ask("look").dump();
        maker.run({"press yes", "frames 100"});
    }
    EXPECT_EQ(community.count("SELECT deleted FROM levels WHERE level_name = :n", level_name), 1);
    EXPECT_EQ(level_count(community, "promotion_slots", " AND until > 0"), 0)
        << "the deleted level gives up its promotion";
    player.run({"press " + tile, "frames 60"});
    EXPECT_TRUE(player.sees("this level has been deleted")) << player.ask("look").dump();
    close_notices(player);
    player.run({"press right", "frames 40", "press left", "frames 40"});
    EXPECT_TRUE(player.can_press(tile)) << "the page still takes presses";
}

} // namespace
} // namespace zuv
