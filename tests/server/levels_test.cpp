/*
 * Follows a level through its upload: a request with the level's data returns an address, a form
 * posted there stores the file, and the upload id in that answer leads to the download. The clock
 * is moved to let an address expire or to leave the window that limits uploads. The last two tests
 * change settings while the service runs and look for the effect in its next answers.
 */
#include "protocol/events.h"
#include "protocol/requests.h"
#include "service_fixture.h"

namespace zuv::server {
namespace {

namespace request = protocol::request;
namespace event = protocol::event;

Json upload_data(const std::string& name) {
    return {{"levelName", name},    {"contains1_bounce", 1}, {"contains2_zoom", 0},   {"contains3_explode", 2},
            {"contains4_float", 0}, {"contains5_warp", 0},   {"contains6_sticky", 0}, {"contains7_fade", 0},
            {"upload_taps", 12},    {"upload_time", 9.5},    {"creator_quality", 3},  {"gamer_ver", 1.0}};
}

class Levels : public Service_Test {
protected:
    // For requests that should succeed: a refusal fails the calling test here. Tests that expect a
    // refusal call post_json themselves.
    std::string upload_address(const std::string& token, const std::string& name) {
        const auto answer = post_json(std::string(request::upload_url), {{"uploadData", upload_data(name)}}, token);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.json().value("uploadUrl", "");
    }
    // The count includes the two house levels of a new database, so a test expects 2 plus its own
    // uploads: 3 after one, 5 after three.
    int level_count(const std::string& token) {
        return event(token, std::string(event::level_count)).json()["scriptData"]["numLvls"].get<int>();
    }
};

TEST_P(Levels, a_new_database_holds_the_house_levels_that_are_levels) {
    EXPECT_EQ(level_count(device_login()), 2);
}

TEST_P(Levels, an_upload_is_stored_announced_and_downloaded) {
    const std::string token = named_player("Mira", "device-one");
    const std::string address = upload_address(token, "Spiral");
    const auto posted = post_form(address, "Spiral", level_text());
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string upload_id = posted.json()["uploadId"];

    const auto messages = get(std::string(request::messages), token).json()["messages"];
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0]["kind"], "UploadCompleteMessage");
    EXPECT_EQ(messages[0]["data"]["uploadId"], upload_id);
    // Passing back the number of the last message read leaves out that message, so the empty list
    // means that nothing newer has come.
    EXPECT_EQ(
        get(std::string(request::messages) + "?after=" + messages[0]["number"].dump(), token).json()["messages"].size(),
        0U);

    const auto download = post_json(std::string(request::uploaded_file_url), {{"uploadId", upload_id}}, token);
    ASSERT_EQ(download.status, 200);
    const std::string url = download.json()["url"];
    // The url is absolute while get is given a path, so the service's own address is cut off the
    // front. The comparison covers the first 40 characters.
    EXPECT_EQ(get(url.substr(running->address().size())).body.substr(0, 40), level_text().substr(0, 40));
    // The level was uploaded as "Spiral", so a match for "SPIRAL" shows that names are compared
    // without regard to case.
    EXPECT_EQ(event(token, std::string(event::check_level_name), {{"level_name", "SPIRAL"}})
                  .json()["scriptData"]["number_levels_with_name"],
              1);
    EXPECT_EQ(level_count(token), 3);
}

TEST_P(Levels, an_upload_address_works_once_and_expires) {
    const std::string token = named_player("Mira", "device-one");
    const std::string address = upload_address(token, "Once");
    EXPECT_EQ(post_form(address, "Once", level_text()).status, 200);
    EXPECT_EQ(post_form(address, "Once", level_text()).status, 404);

    const std::string late = upload_address(token, "Late");
    // Eleven minutes is longer than an address lives. An expired address gets the same 404 as a
    // used one.
    clock.advance_ms(11 * 60 * 1000);
    EXPECT_EQ(post_form(late, "Late", level_text()).status, 404);
}

TEST_P(Levels, a_broken_level_is_refused_and_leaves_the_address_unused) {
    const std::string token = named_player("Mira", "device-one");
    const std::string address = upload_address(token, "Broken");
    const auto refused = post_form(address, "Broken", "1,2,three");
    EXPECT_EQ(refused.status, 400);
    EXPECT_NE(refused.body.find("errors"), std::string::npos);
    // A refused file must not use up the address, or this post would get the 404 of a used one.
    EXPECT_EQ(post_form(address, "Broken", level_text()).status, 200);
}

TEST_P(Levels, uploads_stop_at_the_limit_of_the_window) {
    const std::string token = named_player("Mira", "device-one");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(post_form(upload_address(token, "Level" + std::to_string(i)), "x", level_text()).status, 200);
    }
    // Three stored levels fill the window, so the fourth is already refused when it asks for an
    // address. 91 minutes later the window has passed.
    EXPECT_EQ(post_json(std::string(request::upload_url), {{"uploadData", upload_data("Fourth")}}, token).status, 429);
    clock.advance_ms(91 * 60 * 1000);
    EXPECT_FALSE(upload_address(token, "Fourth").empty());
}

TEST_P(Levels, addresses_taken_under_the_limit_do_not_pass_it) {
    const std::string token = named_player("Mira", "device-one");
    std::vector<std::string> addresses;
    // Five addresses are granted because stored levels count towards the limit, not addresses that
    // are still open.
    for (int i = 0; i < 5; ++i) {
        addresses.push_back(upload_address(token, "Level" + std::to_string(i)));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(post_form(addresses[i], "x", level_text()).status, 200) << i;
    }
    // The limit is checked again when the file arrives. Without that, addresses gathered in
    // advance would let five levels through where three are allowed.
    for (int i = 3; i < 5; ++i) {
        const auto refused = post_form(addresses[i], "x", level_text());
        EXPECT_EQ(refused.status, 429) << i;
        EXPECT_NE(refused.body.find("LIMIT"), std::string::npos);
    }
    EXPECT_EQ(level_count(token), 5);
}

TEST_P(Levels, addresses_name_the_operators_public_address) {
    const std::string token = named_player("Mira", "device-one");
    // The level is uploaded before the setting changes, since later upload addresses name a host
    // that this test does not run.
    const std::string upload_id = upload_level(token, "Spiral");
    std::string reason;
    // The value ends in a slash, yet the addresses below have a single slash before v1, so the
    // service drops the trailing one when it joins the parts.
    ASSERT_TRUE(
        change_setting(running->service().database(), "PUBLIC_ADDRESS", "https://community.example:8750/", reason));
    EXPECT_TRUE(upload_address(token, "Next").starts_with("https://community.example:8750/v1/files/upload/"));
    // This level was stored before the change and still gets the new address, so the url is built
    // for each request and not kept with the level.
    EXPECT_EQ(post_json(std::string(request::uploaded_file_url), {{"uploadId", upload_id}}, token).json()["url"],
              "https://community.example:8750" + std::string(request::file_download) + upload_id);
    EXPECT_FALSE(event(token, std::string(event::remote_settings))
                     .json()["scriptData"]["remote_variables_GS"]
                     .contains("PUBLIC_ADDRESS"));
}

TEST_P(Levels, remote_settings_start_at_their_defaults_and_follow_the_operator) {
    const std::string token = device_login();
    const auto settings = event(token, std::string(event::remote_settings)).json()["scriptData"]["remote_variables_GS"];
    EXPECT_EQ(settings["SKIP_LEVEL_COST"], 800);
    EXPECT_EQ(settings["GOD_OF_OLYMPUS"], "..?..");
    EXPECT_EQ(settings["PRIVATE_MESSAGE_PLAYER_NAME_1"], "12345678910111213");
    // Not each setting is shown to players: this one is left out of the answer.
    EXPECT_FALSE(settings.contains("LOGIN_LOCK_MINUTES"));

    std::string reason;
    EXPECT_TRUE(change_setting(running->service().database(), "SKIP_LEVEL_COST", "900", reason));
    // A value that is not a number and a name that does not exist are both refused, and the 900
    // accepted before them still stands in the next answer, without a restart.
    EXPECT_FALSE(change_setting(running->service().database(), "SKIP_LEVEL_COST", "nine", reason));
    EXPECT_FALSE(change_setting(running->service().database(), "NO_SUCH_SETTING", "1", reason));
    EXPECT_EQ(event(token, std::string(event::remote_settings))
                  .json()["scriptData"]["remote_variables_GS"]["SKIP_LEVEL_COST"],
              900);
}

ZUV_ON_BOTH_DATABASES(Levels);

} // namespace
} // namespace zuv::server
