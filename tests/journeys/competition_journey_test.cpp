#include "journeys/journey.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <soci/soci.h>

#include <chrono>

namespace zuv {
namespace {

struct Player {
    std::string name;
    std::string user_name;
    std::string password;
    /// What the prepared save holds.
    int deltas;
};

const Player mira{"Mira", "mirafield", "olive-branch-7", 170};
const Player tomas{"Tomas", "tomasgrove", "laurel-crown-9", 220};

/// First on one board and second on the other.
constexpr int paid_each = 20 + 15;

/// A level of the community's own that ends the attempt soon when the player never taps.
const std::string deadly_level = "Abyss";

/// The service's database, which the journey reads as its operator would, and writes only to prepare it.
class Service {
public:
    explicit Service(const TemporaryFolder& folder)
        : database_((folder.path() / "service.sqlite").string()), server_(database_) {}

    const std::string& address() const { return server_.address; }
    std::string stop() { return server_.stop(); }

    soci::session open() const { return soci::session("sqlite3", "db=" + database_); }

    /// Puts the deadly level second in both runs of the running competition, so that a player who does not tap
    /// there dies on the second level.
    void make_second_levels_deadly() {
        soci::session sql = open();
        std::string upload_id;
        std::string text;
        sql << "SELECT upload_id FROM levels WHERE level_name = :n", soci::use(deadly_level), soci::into(upload_id);
        sql << "SELECT levels FROM competitions WHERE number = 1", soci::into(text);
        nlohmann::json lists = nlohmann::json::parse(text);
        lists["speedrun"][1] = upload_id;
        lists["endurance"][1] = upload_id;
        const std::string changed = lists.dump();
        sql << "UPDATE competitions SET levels = :l WHERE number = 1", soci::use(changed);
    }

    /// The service's clock passes the running competition's end.
    void end_the_competition() {
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const long long past = now - 1000;
        soci::session sql = open();
        sql << "UPDATE competitions SET ends = :e WHERE settled = 0", soci::use(past);
    }

    /// As if the results had never arrived.
    void forget_the_results() {
        soci::session sql = open();
        sql << "DELETE FROM leaderboard";
    }

    long long number(const std::string& query) const {
        soci::session sql = open();
        long long value = -1;
        sql << query, soci::into(value);
        return value;
    }
    long long number(const std::string& query, const std::string& name) const {
        soci::session sql = open();
        long long value = -1;
        sql << query, soci::use(name), soci::into(value);
        return value;
    }
    /// The player's score on the first competition's board (1 the speedrun, 2 the endurance run), -1 for none.
    long long score(int board, const Player& player) const {
        soci::session sql = open();
        long long value = -1;
        sql << "SELECT score FROM leaderboard JOIN players ON players.id = player_id "
               "WHERE competition = 1 AND board = :b AND display_name = :n",
            soci::use(board), soci::use(player.name), soci::into(value);
        return value;
    }
    long long uncollected(const Player& player) const {
        return number("SELECT uncollected_deltas FROM players WHERE display_name = :n", player.name);
    }
    std::string title_holder() const {
        soci::session sql = open();
        std::string name;
        sql << "SELECT display_name FROM title_holders JOIN players ON players.id = player_id "
               "ORDER BY title_holders.id DESC LIMIT 1",
            soci::into(name);
        return name;
    }
    long long title_cost() const {
        return number("SELECT CAST(value AS INTEGER) FROM settings WHERE key = 'GOD_OF_OLYMPUS_COST'");
    }

private:
    std::string database_;
    Server_Process server_;
};

/// The service and the players' folders, in one edition of the game.
struct Stage {
    explicit Stage(bool phone_edition) : service(folder), phone(phone_edition) {}

    std::vector<std::string> options() const {
        // The game's calendar starts on the service's day, so that the competition's countdown is the service's.
        const std::string today = fmt::format("{:%Y-%m-%d}", fmt::gmtime(std::chrono::system_clock::now()));
        std::vector<std::string> options = {"--server", service.address(), "--date", today, "--verbose"};
        if (phone) {
            options.emplace_back("--phone");
        }
        return options;
    }
    std::filesystem::path folder_of(const Player& player) const { return folder.path() / player.user_name; }

    TemporaryFolder folder;
    Service service;
    bool phone;
};

/// The command that turns a wheel's pages one way (1) or the other (-1): the phone edition's pages are swiped.
std::string turn(bool phone, int way) {
    if (!phone) {
        return way > 0 ? "press right" : "press left";
    }
    return way > 0 ? "drag 500 300 80 300 20" : "drag 80 300 500 300 20";
}

/// The player's save from before the competition: the core worlds open, which the competition asks for, and a
/// stock of deltas. The player then chooses a name, a user name and a password on the account page.
void prepare(const Stage& stage, const Player& player) {
    Journey setup(stage.folder_of(player), stage.options());
    setup.run({"frames 20", "press accept", "frames 450"});
    for (int world = 1; world <= 7; ++world) {
        setup.run({fmt::format("unlock-world {}", world)});
    }
    setup.run({fmt::format("balance deltas {}", player.deltas)});
    setup.run({"press right", "frames 40", "press right", "frames 40", "press right", "frames 60", "press options",
               "frames 80", turn(stage.phone, 1), "frames 20", turn(stage.phone, 1), "frames 40"});
    setup.run({"press create account", "frames 60", "type " + player.name, "frames 2", "press confirm", "frames 30",
               "press yes", "frames 90"});
    setup.run({"press choose login", "frames 40", "type " + player.user_name, "frames 2", "press password", "frames 2",
               "type " + player.password, "frames 2", "press confirm", "frames 120"});
    const nlohmann::json state = setup.ask("online state");
    ASSERT_EQ(state["player"], true) << state.dump();
    ASSERT_EQ(state["name"], player.name);
}

/// Closes the notices in the way, and answers the texts that each showed on its panel.
std::string close_notices(Journey& journey) {
    std::string seen;
    for (int notices = 0; notices < 10; ++notices) {
        const nlohmann::json look = journey.ask("look");
        const auto panel = std::ranges::find(look["controls"], "panel", [](const nlohmann::json& control) {
            return control["name"].get<std::string>();
        });
        if (look["popup"] != "NOTIFICATION" || panel == look["controls"].end()) {
            break;
        }
        const nlohmann::json& box = (*panel)["rect"];
        for (const auto& text : look["texts"]) {
            const nlohmann::json& at = text["rect"];
            const int x = at[0].get<int>() + at[2].get<int>() / 2;
            const int y = at[1].get<int>() + at[3].get<int>() / 2;
            if (x >= box[0].get<int>() && x <= box[0].get<int>() + box[2].get<int>() && y >= box[1].get<int>() &&
                y <= box[1].get<int>() + box[3].get<int>()) {
                seen += text["text"].get<std::string>() + "\n";
            }
        }
        journey.run({"press beside", "frames 60"});
    }
    return seen;
}

/// From the title wheel to the competition wheel's first page, the speedrun's; answers what the notices said.
std::string enter_the_competition(Journey& journey) {
    for (int wedge = 0; wedge < 5; ++wedge) {
        journey.run({"press right", "frames 40"});
    }
    journey.run({"press competitions", "frames 400"});
    return close_notices(journey);
}

/// A fresh run of the game on the player's folder, on the competition wheel.
struct Visit {
    Visit(const Stage& stage, const Player& player) : journey(stage.folder_of(player), stage.options()) {
        journey.run({"frames 450"});
        notices = close_notices(journey);
        notices += enter_the_competition(journey);
    }
    Journey journey;
    std::string notices;
};

/// Turns the wheel to the right until the control can be pressed.
void turn_to(Journey& journey, bool phone, std::string_view control) {
    for (int page = 0; page < 10 && !journey.can_press(control); ++page) {
        journey.run({turn(phone, 1), "frames 60"});
    }
    ASSERT_TRUE(journey.can_press(control)) << journey.ask("look").dump();
}

/// Plays the open level: with its own winning taps, or with none.
std::string play(Journey& journey, bool wins) {
    if (!journey.waits_for("start")) {
        return "never started";
    }
    const nlohmann::json run = journey.ask("speedrun state");
    journey.run({wins ? "taps " + run["taps"].get<std::string>() : "taps", "press start"});
    for (int frames = 0; frames < 3000; frames += 10) {
        const std::string outcome = journey.ask("attempt")["outcome"];
        if (outcome != "waiting" && outcome != "playing") {
            return outcome;
        }
        journey.run({"frames 10"});
    }
    return "still playing";
}

/// From the page's start button, plays the run's first `levels` levels, winning each but for one death on
/// `death_at` (from 1, 0 for none), and leaves from the last one's results.
void play_the_run(Journey& journey, int levels, int death_at) {
    journey.run({"press start"});
    for (int level = 1; level <= levels; ++level) {
        if (level == death_at) {
            ASSERT_EQ(play(journey, false), "died") << "level " << level;
        }
        ASSERT_EQ(play(journey, true), "won") << "level " << level;
        ASSERT_TRUE(journey.waits_for("exit")) << journey.ask("look").dump();
        journey.run({level < levels ? "press next" : "press exit"});
    }
    journey.run({"frames 300"});
    close_notices(journey);
}

bool has_all(const std::string& seen, std::initializer_list<std::string_view> words) {
    return std::ranges::all_of(words, [&](std::string_view word) { return seen.find(word) != std::string::npos; });
}

// Two players with passwords, from saves made before the competition, on one service. Tomas wins the speedrun, since
// Mira dies once on its second level; Mira goes further in the endurance run, where Tomas's death on the second
// level sends him back to the first. Both boards show them in that order. When the service's clock passes the
// competition's end, both hear who won, are paid their deltas once, and find their progress wiped. Mira buys the
// title and blesses a level; Tomas, after a restart, sees her hold it at the raised price and takes it from her.
TEST(CompetitionJourney, TwoPlayersCompeteAreRewardedAndTheTitleChangesHands) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        Stage stage(phone);
        Service& service = stage.service;
        ASSERT_FALSE(service.address().empty());
        service.make_second_levels_deadly();
        prepare(stage, mira);
        prepare(stage, tomas);
        std::string logs;

        {
            Visit first(stage, mira);
            Visit second(stage, tomas);
            play_the_run(second.journey, 6, 0);
            play_the_run(first.journey, 6, 2);
            const float tomas_total = second.journey.ask("speedrun state")["best_total"];
            const float mira_total = first.journey.ask("speedrun state")["best_total"];
            EXPECT_LT(tomas_total, mira_total) << "the death's time counts";
            EXPECT_EQ(service.score(1, tomas), std::lround(tomas_total * 100));
            EXPECT_EQ(service.score(1, mira), std::lround(mira_total * 100));

            turn_to(first.journey, stage.phone, "start");
            first.journey.run({turn(stage.phone, 1), "frames 60"});
            turn_to(first.journey, stage.phone, "start");
            play_the_run(first.journey, 3, 0);
            EXPECT_EQ(service.score(2, mira), 3);

            second.journey.run({turn(stage.phone, 1), "frames 60"});
            turn_to(second.journey, stage.phone, "start");
            second.journey.run({"press start"});
            ASSERT_EQ(play(second.journey, true), "won");
            ASSERT_TRUE(second.journey.waits_for("next"));
            second.journey.run({"press next"});
            ASSERT_EQ(play(second.journey, false), "died");
            ASSERT_TRUE(second.journey.waits_for("start"));
            EXPECT_EQ(second.journey.ask("speedrun state")["level"], 0)
                << "the death sends him back to the first level";
            ASSERT_EQ(play(second.journey, true), "won");
            ASSERT_TRUE(second.journey.waits_for("exit"));
            second.journey.run({"press exit", "frames 300"});
            close_notices(second.journey);
            EXPECT_EQ(service.score(2, tomas), 1);
            logs += first.journey.log() + second.journey.log();
        }

        {
            // What another player sees after a restart: the runs' boards, each in its order.
            Visit look(stage, tomas);
            const std::string boards = [&] {
                std::string seen;
                for (int page = 0; page < 3; ++page) {
                    const nlohmann::json shown = look.journey.ask("look");
                    for (const auto& text : shown["texts"]) {
                        seen += text["text"].get<std::string>() + "\n";
                    }
                    look.journey.run({turn(stage.phone, 1), "frames 60"});
                }
                return seen;
            }();
            EXPECT_TRUE(has_all(boards, {"1. Tomas", "2. Mira", "1. Mira", "2. Tomas"})) << boards;
            logs += look.journey.log();
        }

        service.end_the_competition();
        {
            Visit tomas_hears(stage, tomas);
            EXPECT_TRUE(has_all(tomas_hears.notices, {"winners", "Tomas", "Mira"})) << tomas_hears.notices;
            Visit mira_hears(stage, mira);
            EXPECT_TRUE(has_all(mira_hears.notices, {"winners", "Tomas", "Mira"})) << mira_hears.notices;
            for (const auto& [visit, player] : {std::pair{&tomas_hears, &tomas}, std::pair{&mira_hears, &mira}}) {
                SCOPED_TRACE(player->name);
                const nlohmann::json held = visit->journey.ask("competition");
                EXPECT_EQ(held["index"], 2) << held.dump();
                EXPECT_EQ(held["deltas"], player->deltas + paid_each);
                EXPECT_EQ(held["speedrun_best_total"], 0.0) << "the progress of the last competition is wiped";
                EXPECT_EQ(held["endurance_furthest"], 0);
                EXPECT_EQ(held["endurance_files_held"], 0);
                EXPECT_EQ(service.uncollected(*player), 0);
            }
            logs += tomas_hears.journey.log() + mira_hears.journey.log();
        }
        EXPECT_EQ(service.number("SELECT COUNT(*) FROM competitions WHERE settled = 1"), 1);
        EXPECT_EQ(service.number("SELECT speedrun_wins FROM players WHERE display_name = :n", tomas.name), 1);
        EXPECT_EQ(service.number("SELECT endurance_wins FROM players WHERE display_name = :n", mira.name), 1);

        {
            Visit again(stage, mira);
            EXPECT_THAT(again.notices, testing::Not(testing::HasSubstr("winners")));
            EXPECT_EQ(again.journey.ask("competition")["deltas"], mira.deltas + paid_each) << "the deltas come once";

            const long long price = service.title_cost();
            turn_to(again.journey, stage.phone, "buy title");
            again.journey.run({"press buy title", "frames 60", "press buy", "frames 200"});
            close_notices(again.journey);
            EXPECT_EQ(service.title_holder(), mira.name);
            EXPECT_EQ(service.title_cost(), price + 50);
            EXPECT_EQ(again.journey.ask("competition")["deltas"], mira.deltas + paid_each - price);

            // The collection's first level, won and blessed from its results.
            again.journey.run({turn(stage.phone, -1), "frames 60", "press entry 1"});
            ASSERT_EQ(play(again.journey, true), "won");
            ASSERT_TRUE(again.journey.waits_for("touch")) << again.journey.ask("look").dump();
            again.journey.run({"press touch", "frames 30", "press yes", "frames 100"});
            EXPECT_EQ(service.number("SELECT COUNT(*) FROM touches"), 1);
            logs += again.journey.log();
        }

        {
            Visit rival(stage, tomas);
            EXPECT_TRUE(has_all(rival.notices, {"new god of Olympus", mira.name})) << rival.notices;
            turn_to(rival.journey, stage.phone, "buy title");
            const long long price = service.title_cost();
            EXPECT_TRUE(rival.journey.sees(std::to_string(price))) << rival.journey.ask("look").dump();
            // The holder's card is the next page.
            rival.journey.run({turn(stage.phone, 1), "frames 60"});
            EXPECT_TRUE(rival.journey.sees(mira.name)) << rival.journey.ask("look").dump();
            EXPECT_FALSE(rival.journey.sees("..?.."));
            rival.journey.run({turn(stage.phone, -1), "frames 60"});
            rival.journey.run({"press buy title", "frames 60", "press buy", "frames 200"});
            close_notices(rival.journey);
            EXPECT_EQ(service.title_holder(), tomas.name);
            EXPECT_EQ(service.title_cost(), price + 50);
            const nlohmann::json held = rival.journey.ask("competition");
            EXPECT_EQ(held["title_holder"], tomas.name);
            EXPECT_EQ(held["deltas"], tomas.deltas + paid_each - price);
            logs += rival.journey.log();
        }

        logs += service.stop();
        for (const Player& player : {mira, tomas}) {
            EXPECT_THAT(logs, testing::Not(testing::HasSubstr(player.password)));
        }
    }
}

// On a small service, whose boards end in empty rows, results that the service lost are sent again from the saved
// progress as soon as the player's boards show them missing.
TEST(CompetitionJourney, ResultsTheServiceLostAreSentAgainFromTheBoards) {
    Stage stage(false);
    Service& service = stage.service;
    ASSERT_FALSE(service.address().empty());
    service.make_second_levels_deadly();
    prepare(stage, mira);
    long long time = -1;
    {
        Visit first(stage, mira);
        play_the_run(first.journey, 6, 0);
        turn_to(first.journey, stage.phone, "start");
        first.journey.run({turn(stage.phone, 1), "frames 60"});
        turn_to(first.journey, stage.phone, "start");
        play_the_run(first.journey, 1, 0);
        time = service.score(1, mira);
        ASSERT_GT(time, 0);
        ASSERT_EQ(service.score(2, mira), 1);
    }
    service.forget_the_results();
    ASSERT_EQ(service.score(1, mira), -1) << "the service has lost both results";

    Visit again(stage, mira);
    EXPECT_EQ(service.score(1, mira), time) << "the speedrun's board is the first page";
    again.journey.run({turn(stage.phone, 1), "frames 60", turn(stage.phone, 1), "frames 60"});
    EXPECT_EQ(service.score(2, mira), 1);
}

} // namespace
} // namespace zuv
