/*
 * Sends a table of requests that must fail, each with the exact status it should get, and compares
 * row counts taken before the first and after the last. An anonymous account and a named player
 * are made first, since many rows are well formed and fail only because of who sends them. The
 * counts cover added rows as well as the changes to levels that some rows attempt.
 */
#include "protocol/events.h"
#include "protocol/requests.h"
#include "service_fixture.h"

namespace zuv::server {
namespace {

namespace request = protocol::request;
namespace event = protocol::event;

class Forged_Requests : public Service_Test {};

/// Every row is refused with a 4xx and an errors record, and the database is as it was.
TEST_P(Forged_Requests, are_refused_and_change_nothing) {
    // Both logins come before the first snapshot, because a new account adds to the counted rows.
    const std::string anonymous = device_login("device-anon", secret_one);
    const std::string player = named_player("Mira", "device-one");
    // 2,097,152 characters that are not JSON either. The expected 413 shows that the size is
    // judged before the body is parsed; otherwise the row would get the 400 of a broken body.
    const std::string huge(2 * 1024 * 1024, 'x');
    // On a new database this is a level that neither account uploaded, which the rows about
    // another's level depend on.
    const std::string house_level = script(player, event::new_levels)["newLevels"][0]["_id"];

    struct Forgery {
        const char* what;
        std::string path;
        std::string body;
        std::string token;
        // The status pins down the reason: 401 for an unknown caller, 403 for a known one without
        // the right, 404 for a target that is not found, 409 for a competition that is not
        // running, 400 for a bad value and 413 for size. A row that is refused for a different
        // reason fails the test.
        long status;
    };
    // Building the body with Json keeps quotes inside an attribute part of one string, so the SQL
    // rows arrive as well-formed requests with odd values. The rows that need a malformed body
    // write their text by hand.
    const auto event_body = [](std::string_view code, const Json& attributes) {
        return Json{{"eventKey", code}, {"attributes", attributes}}.dump();
    };
    // The rows run in this order against one database. Each can rely on the state that the setup
    // left, because the rows before it must not have changed anything.
    const Forgery forgeries[] = {
        {"no token", std::string(request::log_event), event_body(event::level_count, {}), "", 401},
        {"a made-up token", std::string(request::log_event), event_body(event::level_count, {}), "deadbeef", 401},
        {"a password for an anonymous account", std::string(request::log_event),
         event_body(event::set_password, {{"new_password", "secret-x"}, {"change_password", 0}}), anonymous, 403},
        {"an unknown event", std::string(request::log_event), event_body("DROP_EVERYTHING", {}), player, 400},
        {"a mistyped attribute", std::string(request::log_event),
         event_body(event::check_level_name, {{"level_name", 7}}), player, 400},
        {"a broken body", std::string(request::log_event), "{\"eventKey\": ", player, 400},
        {"a body that is not an object", std::string(request::log_event), "[1, 2]", player, 400},
        {"an oversize body", std::string(request::log_event), huge, player, 413},
        {"SQL in a name", std::string(request::registration),
         Json{{"displayName", "x'); DROP TABLE players; --"}, {"userName", "abc"}, {"password", ""}}.dump(), anonymous,
         400},
        {"a path in a name", std::string(request::registration),
         Json{{"displayName", "../../etc"}, {"userName", "abc"}, {"password", ""}}.dump(), anonymous, 400},
        {"a path as an upload id", std::string(request::uploaded_file_url),
         Json{{"uploadId", "../../community.sqlite"}}.dump(), player, 404},
        {"an upload without an account", std::string(request::upload_url),
         Json{{"uploadData", {{"levelName", "Mine"}}}}.dump(), anonymous, 403},
        {"an upload address that was never given", std::string(request::file_upload) + "0123", "", "", 404},
        {"a user name change of an anonymous account", std::string(request::change_user_name),
         Json{{"userName", "someone"}}.dump(), anonymous, 403},
        {"an unknown address", "/v1/../../etc/passwd", "{}", player, 404},
        {"another's level deleted", std::string(request::log_event),
         event_body(event::delete_level, {{"level_ID", house_level}}), player, 403},
        {"a report cleared by a player", std::string(request::log_event),
         event_body(event::level_ok, {{"level_ID", house_level}}), player, 403},
        {"a measurement by a player", std::string(request::log_event),
         event_body(event::set_verified_value, {{"level_ID", house_level}, {"verified", 1}}), player, 403},
        {"a competition state set by a player", std::string(request::log_event),
         event_body(event::set_focus_status, {{"uploadID", house_level}, {"focus_status", 0}}), player, 403},
        {"a like of a level that is not there", std::string(request::log_event),
         event_body(event::rate, {{"direction", 1}, {"uploadID", "x' OR '1'='1"}}), player, 404},
        {"a result for another competition", std::string(request::log_event),
         event_body(event::update_speedrun,
                    {{"speedrun_num", 7}, {"speedrun_player_name", "Mira"}, {"speedrun_player_time", 100}}),
         player, 409},
        {"a touch without the title", std::string(request::log_event),
         event_body(event::set_touched, {{"level_ID", house_level}}), player, 403},
        {"a cloud id beyond 40 characters", std::string(request::log_event),
         event_body(event::cloud_upload_individual_unlocked,
                    {{"type", 1}, {"uploadID", std::string(41, 'a')}, {"current_bits", 0}}),
         player, 400},
        {"a like from an anonymous account's made-up level", std::string(request::log_event),
         event_body(event::rate, {{"direction", 1}, {"uploadID", "../../levels"}}), anonymous, 404},
    };

    // The session lives for one call, so its connection is back in the pool before the requests
    // are sent.
    const auto snapshot = [this] {
        soci::session sql(running->service().database().pool());
        int players = 0;
        int levels = 0;
        int tokens = 0;
        int uploads = 0;
        int deleted = 0;
        int results = 0;
        int likes = 0;
        sql << "SELECT COUNT(*) FROM players", soci::into(players);
        // A plain count of levels would miss an update in place. This one moves when a level
        // becomes deleted, cleared or gets focus 0, which are the changes that the rows on
        // deletion, reports and competition state attempt. It need not be zero at first, since
        // only a difference matters.
        sql << "SELECT COUNT(*) FROM levels WHERE deleted = 1 OR cleared = 1 OR focus = 0", soci::into(deleted);
        sql << "SELECT COUNT(*) FROM results", soci::into(results);
        sql << "SELECT COUNT(*) FROM likes", soci::into(likes);
        sql << "SELECT COUNT(*) FROM levels", soci::into(levels);
        sql << "SELECT COUNT(*) FROM tokens", soci::into(tokens);
        sql << "SELECT COUNT(*) FROM uploads", soci::into(uploads);
        // A failed comparison prints these seven numbers without names, so their order here is the
        // key to reading it.
        return std::vector<int>{players, levels, tokens, uploads, deleted, results, likes};
    };
    const auto before = snapshot();
    for (const Forgery& forgery : forgeries) {
        const auto answer = post(forgery.path, forgery.body, forgery.token);
        EXPECT_EQ(answer.status, forgery.status) << forgery.what << ": " << answer.body;
        EXPECT_TRUE(answer.json().contains("errors")) << forgery.what << ": " << answer.body;
    }
    EXPECT_EQ(snapshot(), before);
    // %2F is an encoded slash, so the name decodes to a path one folder up. It must get the same
    // 404 as a file that does not exist.
    EXPECT_EQ(get(std::string(request::file_download) + "..%2Fcommunity.sqlite").status, 404);
}

TEST_P(Forged_Requests, the_health_check_answers_while_the_database_does) {
    // The test passes no token, so the check can be made without an account.
    EXPECT_EQ(get(std::string(request::health)).status, 200);
}

ZUV_ON_BOTH_DATABASES(Forged_Requests);

} // namespace
} // namespace zuv::server
