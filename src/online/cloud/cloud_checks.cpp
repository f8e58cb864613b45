/*
 * Decides after a check whether the account's data is uploaded, downloaded or left alone, and
 * sends the single uploads outside the chains. A check asks for the cloud's upload count, may then
 * ask for its number of played levels, and starts a chain or declares the checks complete. Until
 * they are complete, progress and general data only leave a flag, which send_waiting_uploads()
 * later turns into requests. Two counters tell stale answers apart: the run for checks and chains,
 * the account for single uploads.
 */
#include "online/cloud/cloud_chain.h"
#include "online/cloud/cloud_save.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/store/cloud_save.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"

#include <spdlog/spdlog.h>

#include <cstdint>

namespace zuv::CLOUD_SAVE {

namespace key = protocol::key;
namespace event = protocol::event;
using GameServiceManager::client_node;
using GameServiceManager::send_event;

namespace {

// Only ever goes up. A request copies it when sent, and its answer counts only while the copy
// still matches.
int run = 0;
/// Counts the accounts forgotten, for the uploads outside the chains, whose answers a new check does not make stale.
int account = 0;
// Only the need to send is remembered, not the data, so several changes during a check lead to one
// upload with the text of the moment it goes out.
bool offline_upload_waiting = false;
bool general_upload_waiting = false;
/// A step of a chain failed since the last check began; that check has had its one second try; the check now starting
/// is that try.
bool failed_since_check = false;
bool checked_again = false;
bool rechecking_after_failure = false;

std::int64_t bits() {
    return SaveDataManager::GetCurrencyCollected();
}

int local_increment() {
    return SaveDataManager::CLOUD_SAVE_increment_of_last_upload_local;
}

/// The answer to an upload outside the chains, unless the account it went for has been forgotten since.
ReplyDone single_answer() {
    // Compares the account, not the run: a single upload sent just before a new check did reach
    // the same account, so its count is still worth keeping.
    return [sent_for = account](const Reply& answer) {
        if (sent_for == account) {
            keep_single_upload_increment(answer);
        }
    };
}

// The side with more levels wins: 40 in the cloud and 42 here uploads, 45 in the cloud and 42 here
// downloads. With equal counts, an account not yet activated gets a full upload, but single
// uploads need not wait for it to end.
void compare_counts(int cloud_count) {
    const int local_count = static_cast<int>(SaveDataManager::online_levels_played.size());
    spdlog::info("community levels played: {} in the cloud, {} here", cloud_count, local_count);
    if (cloud_count < local_count) {
        upload_everything(false);
    } else if (cloud_count > local_count) {
        download_everything();
    } else {
        if (!CLOUD_SAVE_ACTIVATED) {
            upload_everything(true);
        }
        INCREMENT_CHECKS_COMPLETE = true;
        send_waiting_uploads();
    }
}

void compare_increments(int cloud_increment) {
    current_online_cloud_save_increment = cloud_increment;
    // The check stops here without being complete, so progress and general data keep waiting.
    if (cloud_increment == -1) {
        spdlog::info("this account has no cloud save");
        return;
    }
    // The cloud's data is then taken without comparing the numbers of levels.
    if (SaveDataManager::is_last_upload_from_anthother_device_based_on_upload_increment(cloud_increment)) {
        download_everything();
        return;
    }
    const std::int64_t local_count = static_cast<std::int64_t>(SaveDataManager::online_levels_played.size());
    send_event(client_node(), event::cloud_num_online_completed,
               {{std::string(key::local_level_num_completed), local_count}}, [sent_in = run](const Reply& answer) {
                   if (sent_in != run) {
                       return;
                   }
                   const auto cloud_count = answer.data.int32(key::num_in_cloud);
                   if (!answer.ok() || !cloud_count) {
                       spdlog::error("ERROR GETTING NUMBER ONLINE LEVELS COMPLETED {}", answer.errors_text);
                       return;
                   }
                   compare_counts(*cloud_count);
               });
}

} // namespace

int current_run() {
    return run;
}

// Makes outstanding answers of checks and chains stale and clears the positions they worked with.
// Single uploads begin to wait again from here on.
void start_new_run() {
    ++run;
    INCREMENT_CHECKS_COMPLETE = false;
    UPLOAD_ALL_DATA = false;
    DOWNLOAD_batch_number_online_completed = 0;
    DOWNLOAD_total_number_batches_online_completed = 0;
}

void check_if_last_upload_was_on_this_device() {
    // A check that follows a failure of its own is the one second try; a fresh one may have its own.
    if (!std::exchange(rechecking_after_failure, false)) {
        failed_since_check = false;
        checked_again = false;
    }
    // Must come before the request: the callback copies the run, and its own answer would be stale
    // if the number rose afterwards.
    start_new_run();
    send_event(client_node(), event::cloud_upload_increment,
               {{std::string(key::current_bits), bits()},
                {std::string(key::current_upload_number_local), std::int64_t{local_increment()}}},
               [sent_in = run](const Reply& answer) {
                   if (sent_in != run) {
                       return;
                   }
                   const auto cloud_increment = answer.data.int32(key::increment);
                   if (!answer.ok() || !cloud_increment) {
                       spdlog::error("ERROR GETTING NUMBER OF LAST UPLOAD {}", answer.errors_text);
                       return;
                   }
                   // The answer speaks for the account logged in now, which need not be the one of the last check.
                   CLOUD_SAVE_ACTIVATED = answer.data.int32(key::activated) == 1;
                   compare_increments(*cloud_increment);
               });
}

// The flag is cleared before the request goes out, so a change made while it is under way can set
// it again and is not lost.
void upload_general_data_single() {
    if (!INCREMENT_CHECKS_COMPLETE) {
        general_upload_waiting = true;
        return;
    }
    sent_general_data();
    send_event(client_node(), event::cloud_upload_general_data,
               {{std::string(key::saved_data), SaveDataManager::GENERAL_DATA_OBJECT_STRING},
                {std::string(key::current_bits), bits()}},
               single_answer());
}

void upload_offline_data_single() {
    if (!INCREMENT_CHECKS_COMPLETE) {
        offline_upload_waiting = true;
        return;
    }
    sent_offline_data();
    send_event(client_node(), event::cloud_upload_offline_completed,
               {{std::string(key::saved_data), SaveDataManager::OFFLINE_LEVEL_PROGRESS},
                {std::string(key::current_bits), bits()}},
               single_answer());
}

void keep_single_upload_increment(const Reply& answer) {
    if (!answer.ok()) {
        spdlog::error("cloud upload error = {}", answer.errors_text);
        return;
    }
    const auto increment = answer.data.int32(key::increment);
    if (!increment) {
        return;
    }
    // With a local count of 7, an answer of 8 is kept even during a check, because it is the very
    // next upload. An answer of 9 shows a gap, which is left for the check to judge.
    if (!INCREMENT_CHECKS_COMPLETE && *increment != local_increment() + 1) {
        spdlog::info("upload count {} not kept until the checks are complete", *increment);
        return;
    }
    // Single uploads overlap, and an earlier one's answer can come last.
    if (*increment < local_increment()) {
        return;
    }
    SaveDataManager::set_increment_last_cloud_save_uploaded(*increment);
}

void step_failed() {
    failed_since_check = true;
}

// Gives true at most once per fresh check and starts nothing itself. It marks the next check as
// the second try, which keeps checked_again set; if that try fails too, the answer is false until
// a fresh check clears the marks.
bool check_again_after_failure() {
    if (!failed_since_check || checked_again) {
        return false;
    }
    checked_again = true;
    failed_since_check = false;
    rechecking_after_failure = true;
    return true;
}

// Raising the account number shuts out single uploads still under way, and the new run shuts out
// checks and chains. Without both, a late answer could store the old account's count after it was
// set to 0 here.
void forget_account() {
    ++account;
    failed_since_check = false;
    checked_again = false;
    rechecking_after_failure = false;
    start_new_run();
    CLOUD_SAVE_ACTIVATED = false;
    current_online_cloud_save_increment = 0;
    forget_waiting_uploads();
    SaveDataManager::set_increment_last_cloud_save_uploaded(0);
}

// The checks must be complete before this is called. Each flag is cleared before its upload is
// tried, so an upload that has to wait after all can set it again.
void send_waiting_uploads() {
    if (std::exchange(offline_upload_waiting, false)) {
        upload_offline_data_single();
    }
    if (std::exchange(general_upload_waiting, false)) {
        upload_general_data_single();
    }
}

void forget_waiting_uploads() {
    offline_upload_waiting = false;
    general_upload_waiting = false;
}

void sent_offline_data() {
    offline_upload_waiting = false;
}

void sent_general_data() {
    general_upload_waiting = false;
}

// Sends nothing by itself: the data goes out when the next checks are complete, unless a finished
// download replaces it first.
void offline_data_not_sent() {
    offline_upload_waiting = true;
}

void general_data_not_sent() {
    general_upload_waiting = true;
}

} // namespace zuv::CLOUD_SAVE

namespace zuv::GameServiceManager {

// Goes out at once, even during a check, since no waiting flag would remember which level and type
// it was for. Its answer can therefore meet incomplete checks, where only the next count in line
// is kept. single_answer() is local to this file, so this function has to stay beside it.
void upload_unlock_solution_online_cloud_save_individual(int type) {
    send_event(client_node(), protocol::event::cloud_upload_individual_unlocked,
               {{std::string(protocol::key::type), std::int64_t{type}},
                {std::string(protocol::key::upload_id), SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID},
                {std::string(protocol::key::current_bits), std::int64_t{SaveDataManager::GetCurrencyCollected()}}},
               CLOUD_SAVE::single_answer());
}

} // namespace zuv::GameServiceManager
