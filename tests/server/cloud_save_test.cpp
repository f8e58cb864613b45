/*
 * Checks the cloud save through the service's events: results and unlocks go up as text or as
 * single entries and come back merged into one download text. An accepted upload moves the
 * player's upload number forward, and the tests read that number to see what was taken. The
 * expected numbers therefore depend on how many uploads a test has made before each check.
 */
#include "protocol/events.h"
#include "service_fixture.h"

namespace zuv::server {
namespace {

namespace event = protocol::event;

class Cloud_Save : public Service_Test {
protected:
    // A batch is flat text with seven fields per result: id, taps completed, time completed, best
    // taps, best seconds, another flag, and the upload number that a download fills in.
    Json upload_results(const std::string& token, const std::string& batch) {
        return script(token, event::cloud_upload_online_completed,
                      {{"player_name", "Mira"}, {"current_bits", 10}, {"completed_online_levels_1", batch}});
    }
    // Type 1 asks for results, 2 for unlocks, 3 for the offline save text and 4 for the general
    // one; batches count from 0.
    Json download(const std::string& token, int type, int batch = 0) {
        return script(token, event::cloud_download, {{"data_type", type}, {"current_batch_num", batch}});
    }
};

TEST_P(Cloud_Save, has_no_increment_until_a_password_is_set) {
    const std::string device = device_login();
    // A bare device login has no upload number: it reads -1, and the upload below is answered
    // without one.
    EXPECT_EQ(script(device, event::cloud_upload_increment,
                     {{"current_bits", 0}, {"current_upload_number_local", 0}})["increment_of_last_cloud_data_upload"],
              -1);
    EXPECT_FALSE(upload_results(device, "abc,1,0,5,2.5,0,0").contains("increment_of_last_cloud_data_upload"));
    EXPECT_EQ(script(device, event::cloud_num_online_completed,
                     {{"local_level_num_completed", 0}})["num_online_levels_completed_in_cloud"],
              0);

    const std::string named = named_player("Mira", "device-two");
    const Json fresh =
        script(named, event::cloud_upload_increment, {{"current_bits", 0}, {"current_upload_number_local", 0}});
    EXPECT_EQ(fresh["increment_of_last_cloud_data_upload"], 0);
    EXPECT_EQ(fresh["ACTIVATED"], 0);
    // An empty batch is still an accepted upload, so the number goes from 0 to 1.
    EXPECT_EQ(upload_results(named, "")["increment_of_last_cloud_data_upload"], 1);
    script(named, event::cloud_set_to_activated);
    EXPECT_EQ(script(named, event::cloud_upload_increment,
                     {{"current_bits", 0}, {"current_upload_number_local", 1}})["ACTIVATED"],
              1);
}

TEST_P(Cloud_Save, merges_results_keeping_the_best_and_every_flag) {
    const std::string token = named_player("Mira", "device-one");
    upload_results(token, "lvl-a,1,0,12,9.5,1,0,lvl-b,0,0,NaN,NaN,0,0");
    // Worse taps and a lost flag change nothing; a better time and a new flag are kept.
    EXPECT_EQ(upload_results(token, "lvl-a,0,1,15,8.25,0,1")["increment_of_last_cloud_data_upload"], 2);
    // Type 2 sets the second unlock flag, giving "lvl-a,0,1" below. As the third upload it also
    // stamps 3 on the result row of lvl-a.
    script(token, event::cloud_upload_individual_unlocked, {{"type", 2}, {"uploadID", "lvl-a"}, {"current_bits", 1}});
    script(token, event::cloud_upload_online_unlocked,
           {{"player_name", "Mira"}, {"current_bits", 1}, {"unlocked_online_levels", "lvl-c,1,0"}});

    EXPECT_EQ(script(token, event::cloud_num_online_completed,
                     {{"local_level_num_completed", 2}})["num_online_levels_completed_in_cloud"],
              2);
    const Json results = download(token, 1);
    EXPECT_EQ(results["total_number_of_batches"], 0);
    // Taps keep the lower of 12 and 15, time the lower of 9.5 and 8.25, and a flag set in either
    // upload stays set. lvl-b keeps the 1 of its only upload.
    EXPECT_EQ(results["cloud_save_data"], "lvl-a,1,1,12,8.25,1,3,lvl-b,0,0,NaN,NaN,0,1");
    EXPECT_EQ(download(token, 2)["cloud_save_data"], "lvl-a,0,1,lvl-c,1,0");
}

TEST_P(Cloud_Save, stores_both_save_texts_and_pages_results_in_batches_of_500) {
    const std::string token = named_player("Mira", "device-one");
    script(token, event::cloud_upload_offline_completed, {{"saved_data", R"({"world":1})"}, {"current_bits", 3}});
    script(token, event::cloud_upload_general_data, {{"saved_data", R"({"bits":3})"}, {"current_bits", 3}});
    EXPECT_EQ(download(token, 3)["cloud_save_data"], R"({"world":1})");
    EXPECT_EQ(download(token, 4)["cloud_save_data"], R"({"bits":3})");

    std::string batch;
    for (int i = 0; i < 500; ++i) {
        batch += (i ? "," : "") + std::string("level-") + std::to_string(1000 + i) + ",1,1,3,4.5,0,0";
    }
    upload_results(token, batch);
    // This is the index of the last batch, not a count: 500 rows give 0, 501 give 1.
    EXPECT_EQ(download(token, 1)["total_number_of_batches"], 0);
    upload_results(token, "zz-last,0,0,1,1,0,0");
    const Json first = download(token, 1, 0);
    EXPECT_EQ(first["total_number_of_batches"], 1);
    // The two save texts were uploads 1 and 2 and the full batch was 3, so this row carries 4.
    EXPECT_EQ(download(token, 1, 1)["cloud_save_data"], "zz-last,0,0,1,1,0,4");
}

TEST_P(Cloud_Save, leaves_out_a_result_without_an_id_and_keeps_the_rest_of_its_batch) {
    const std::string token = named_player("Mira", "device-one");
    // The middle record has an empty id but all seven fields, so the records after it stay
    // aligned.
    upload_results(token, "lvl-a,1,0,12,9.5,1,0,,1,1,3,4.5,0,0,lvl-b,0,0,NaN,NaN,0,0");
    EXPECT_EQ(download(token, 1)["cloud_save_data"], "lvl-a,1,0,12,9.5,1,1,lvl-b,0,0,NaN,NaN,0,1");
}

TEST_P(Cloud_Save, refuses_a_broken_batch_whole) {
    const std::string token = named_player("Mira", "device-one");
    const std::string long_id(41, 'a');
    // In turn: an id of 41 characters, a record cut short, a flag that is no number, and taps that
    // are no number. The leading "ok" records are valid, which shows that nothing is stored before
    // the whole batch has passed.
    for (const std::string& batch :
         {long_id + ",1,0,5,2.5,0,0", std::string("ok,1,0,5,2.5,0,0,short,1"),
          std::string("ok,1,0,5,2.5,0,0,bad,yes,0,5,2.5,0,0"), std::string("ok,1,0,x,1,0,0")}) {
        const auto answer = event(token, std::string(event::cloud_upload_online_completed),
                                  {{"player_name", "Mira"}, {"current_bits", 0}, {"completed_online_levels_1", batch}});
        EXPECT_EQ(answer.status, 400) << batch;
    }
    EXPECT_EQ(download(token, 1)["cloud_save_data"], "");
    // The largest 32-bit int no longer fits in 32 bits once multiplied by 500 rows, and is
    // refused.
    EXPECT_EQ(
        event(token, std::string(event::cloud_download), {{"data_type", 1}, {"current_batch_num", 2147483647}}).status,
        400);
    EXPECT_EQ(script(token, event::cloud_upload_increment,
                     {{"current_bits", 0}, {"current_upload_number_local", 0}})["increment_of_last_cloud_data_upload"],
              0);
}

ZUV_ON_BOTH_DATABASES(Cloud_Save);

} // namespace
} // namespace zuv::server
