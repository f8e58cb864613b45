/*
 * Drives the full upload and the full download as chains of single operations. Each step goes
 * through attempt(), which hands the operation to door() with two callbacks: success leads to
 * next_step(), which picks the next batch or stage, and failure ends the run. Between the two,
 * take_answer() applies the answer, so the batch totals are up to date when next_step() reads
 * them. The position in a chain lives in shared variables that the request and the progress text
 * read too, so they must be set before the step is attempted. Callbacks compare the run they began
 * in with current_run() and do nothing once a newer one has started.
 */
#include "online/cloud/cloud_chain.h"

#include "engine/storage/preferences.h"
#include "online/cloud/cloud_batches.h"
#include "online/cloud/cloud_save.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/played_levels.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

namespace zuv::CLOUD_SAVE {

namespace key = protocol::key;
using enum NETWORK_OPERATIONS;

namespace {

/// The batches of the upload that is running, built once before its first request.
std::vector<std::string> completed_online_levels_;
// Filled only when the solutions stage begins, so solutions unlocked during the levels stage are
// still included.
std::vector<std::string> unlocked_online_levels_;
// Whether the running upload ends with activate(); taken once at the end and cleared when a step
// fails.
bool activate_when_uploaded = false;

// Declared ahead because attempt() and next_step() call each other.
void next_step(NETWORK_OPERATIONS type, int run);

// The run is noted before the operation starts, so both callbacks belong to the run that asked for
// the step, even if a new check begins while it is under way.
void attempt(NETWORK_OPERATIONS type) {
    const int run = current_run();
    door(
        type, [type, run] { next_step(type, run); },
        [type, run] {
            // A newer run has already reset the shared counters and may be using them; clearing
            // them here would disturb it.
            if (run != current_run()) {
                return;
            }
            // What this step carried is not in the cloud: it goes once the next checks are complete.
            if (type == UPLOAD_CLOUD_SAVE_DATA_OFFLINE) {
                offline_data_not_sent();
            } else if (type == UPLOAD_CLOUD_SAVE_DATA_GENERAL) {
                general_data_not_sent();
            }
            // Remembers the failure for check_again_after_failure(), which can grant one more
            // check.
            step_failed();
            // The run ends here: what was applied stays, and the count of the last download is not taken.
            UPLOAD_ALL_DATA = false;
            activate_when_uploaded = false;
            DOWNLOAD_batch_number_online_completed = 0;
            DOWNLOAD_total_number_batches_online_completed = 0;
        });
}

// A failure is only logged. The flag then stays unset, and the next check that finds equal counts
// but no activation starts the whole upload again.
void activate() {
    GameServiceManager::send_event(GameServiceManager::client_node(), protocol::event::cloud_set_to_activated, {},
                                   [run = current_run()](const Reply& answer) {
                                       if (!answer.ok()) {
                                           spdlog::error("CLOUD SAVE ACTIVATED error {}", answer.errors_text);
                                           return;
                                       }
                                       spdlog::info("CLOUD SAVE NOW ACTIVATED");
                                       if (run == current_run()) {
                                           CLOUD_SAVE_ACTIVATED = true;
                                       }
                                   });
}

// Expects the batch number of this stage to be 1 already, as upload_everything() leaves it. The
// total is the index of the last batch, not the number of batches: 3 batches give 2.
void upload_solutions() {
    unlocked_online_levels_ = unlocked_solutions_batches();
    UPLOAD_total_number_batches_online_unlocked = static_cast<int>(unlocked_online_levels_.size()) - 1;
    CURRENT_UPLOAD_UNLOCKED_LEVELS_STRING = unlocked_online_levels_[0];
    attempt(UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE);
}

// INCREMENT_CHECKS_COMPLETE has to be set before the waiting uploads are sent; otherwise the
// single uploads would only put themselves back in the queue.
void uploaded_everything() {
    UPLOAD_ALL_DATA = false;
    INCREMENT_CHECKS_COMPLETE = true;
    spdlog::info("CLOUD SAVE UPLOAD ALL COMPLETE");
    // Only once everything is there, so that an upload cut short is never taken for a complete cloud save.
    if (std::exchange(activate_when_uploaded, false)) {
        activate();
    }
    send_waiting_uploads();
}

/// With the password of the login only: the account's data then is surely the player's own.
void download_completed_levels() {
    // Tested before every batch of this stage, not only the first. Without a password the run
    // stops quietly with the checks still incomplete, so single uploads of progress and general
    // data keep waiting.
    if (MY_ACCOUNT::TEMP_PASSWORD.empty()) {
        spdlog::info("no password for this login: nothing is downloaded");
        DOWNLOAD_batch_number_online_completed = 0;
        return;
    }
    attempt(DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS);
}

// The count is taken last, after the four stages have been applied. With 12 from the check and 13
// kept locally meanwhile, 13 stays. Waiting uploads are dropped, since the cloud's data has just
// replaced what they would have sent.
void downloaded_everything() {
    // A single upload may have been answered while the download ran; its count is then the newer one.
    SaveDataManager::set_increment_last_cloud_save_uploaded(
        std::max(SaveDataManager::CLOUD_SAVE_increment_of_last_upload_local, current_online_cloud_save_increment));
    preferences().save();
    SaveDataManager::set_first_time_played(4);
    forget_waiting_uploads();
    INCREMENT_CHECKS_COMPLETE = true;
    spdlog::info("CLOUD SAVE DOWNLOAD ALL COMPLETE");
}

/// Goes on after a step's success: its next batch, the next stage, or the end.
void next_step(NETWORK_OPERATIONS type, int run) {
    if (run != current_run()) {
        return;
    }
    switch (type) {
    case UPLOAD_CLOUD_SAVE_DATA_ONLINE:
        // Batch 0 went out before this point, and the number names the next one to send. With 3
        // batches the total is 2: the answers find 1, 2 and 3, so batches 1 and 2 follow and the
        // third answer moves on to the solutions.
        if (UPLOAD_total_number_batches_online_completed < UPLOAD_batch_number_online_completed) {
            if (UPLOAD_ALL_DATA) {
                upload_solutions();
            }
        } else {
            CURRENT_CLOUD_UPLOAD_STRING = completed_online_levels_[UPLOAD_batch_number_online_completed++];
            attempt(UPLOAD_CLOUD_SAVE_DATA_ONLINE);
        }
        break;
    case UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE:
        if (UPLOAD_total_number_batches_online_unlocked < UPLOAD_batch_number_online_unlocked) {
            if (UPLOAD_ALL_DATA) {
                attempt(UPLOAD_CLOUD_SAVE_DATA_OFFLINE);
            }
        } else {
            CURRENT_UPLOAD_UNLOCKED_LEVELS_STRING = unlocked_online_levels_[UPLOAD_batch_number_online_unlocked++];
            attempt(UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE);
        }
        break;
    case UPLOAD_CLOUD_SAVE_DATA_OFFLINE:
        spdlog::info("offline upload WORKED");
        if (UPLOAD_ALL_DATA) {
            attempt(UPLOAD_CLOUD_SAVE_DATA_GENERAL);
        }
        break;
    case UPLOAD_CLOUD_SAVE_DATA_GENERAL:
        spdlog::info("general data upload WORKED");
        uploaded_everything();
        break;
    case DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS:
    case DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS:
        // Here the number names the batch just received, counted from 0. With a total of 2,
        // batches 0, 1 and 2 are requested, and the third answer ends the stage.
        if (DOWNLOAD_batch_number_online_completed < DOWNLOAD_total_number_batches_online_completed) {
            ++DOWNLOAD_batch_number_online_completed;
            type == DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS ? attempt(type) : download_completed_levels();
        } else {
            // Both batched stages share this number, so it must return to 0 before the next one;
            // the two unbatched stages send it along as well.
            DOWNLOAD_batch_number_online_completed = 0;
            attempt(type == DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS ? DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS
                                                                   : DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS);
        }
        break;
    case DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS:
        attempt(DOWNLOAD_CLOUD_SAVE_GENERAL_DATA);
        break;
    case DOWNLOAD_CLOUD_SAVE_GENERAL_DATA:
        downloaded_everything();
        break;
    default:
        break;
    }
}

// A chain takes the service's count as it is, even a lower one, unlike
// keep_single_upload_increment(). An answer without a count fails the step.
bool keep_chain_increment(const ScriptData& answer) {
    const auto increment = answer.int32(key::increment);
    if (increment) {
        SaveDataManager::set_increment_last_cloud_save_uploaded(*increment);
    }
    return increment.has_value();
}

/// The last batch of a batched stage, as the service gives it; no more than an upload could have sent.
std::optional<int> last_batch(const ScriptData& answer) {
    // The value is an index, so 0 means a single batch and 999 is the highest accepted.
    const auto total = answer.int32(key::total_number_of_batches);
    if (!total || *total < 0 || *total >= max_number_batches) {
        return std::nullopt;
    }
    return total;
}

// The whole answer is read and checked before the first level is saved, so a broken record leaves
// both the levels and the batch total untouched.
bool apply_completed_levels(const ScriptData& answer) {
    const auto total = last_batch(answer);
    const auto text = answer.text(key::cloud_save_data);
    const auto results = text ? read_completed_levels(*text) : std::nullopt;
    if (!total || !results) {
        return false;
    }
    DOWNLOAD_total_number_batches_online_completed = *total;
    for (const CloudResult& result : *results) {
        SaveDataManager::save_levels(PlayedList::community, result.id, result.taps_complete, result.time_complete,
                                     result.taps_best_score, result.time_best_score, result.rating, result.increment);
    }
    return true;
}

bool apply_unlocked_solutions(const ScriptData& answer) {
    const auto total = last_batch(answer);
    const auto text = answer.text(key::cloud_save_data);
    const auto solutions = text ? read_unlocked_solutions(*text) : std::nullopt;
    if (!total || !solutions) {
        return false;
    }
    DOWNLOAD_total_number_batches_online_completed = *total;
    for (const CloudSolution& solution : *solutions) {
        // Only set flags are applied. A level can arrive as two records in different batches, and
        // the cleared flag of one must not undo the other.
        if (solution.taps) {
            SaveDataManager::add_taps_solution_no_save(solution.id);
        }
        if (solution.time) {
            SaveDataManager::add_time_solution_no_save(solution.id);
        }
    }
    return true;
}

/// An account whose upload was cut short holds no text yet; what is here then stays.
bool apply_payload(const ScriptData& answer, CloudPayload type) {
    // A missing text fails the step, while an empty one counts as success and lets the chain go
    // on.
    const auto text = answer.text(key::cloud_save_data);
    if (!text) {
        return false;
    }
    if (text->empty()) {
        spdlog::warn("the cloud holds no data of type {}; the local data stays", static_cast<int>(type));
        return true;
    }
    return SaveDataManager::CLOUD_SAVE_UNSERIALIZE_AND_SAVE(type, *text);
}

} // namespace

// The level batches are built here once and stay fixed during the upload, each record carrying the
// count of the last upload. Progress and general data are read only when their own step is sent.
void upload_everything(bool then_activate) {
    UPLOAD_batch_number_online_completed = 1;
    UPLOAD_batch_number_online_unlocked = 1;
    UPLOAD_ALL_DATA = true;
    activate_when_uploaded = then_activate;
    completed_online_levels_ = completed_levels_batches(SaveDataManager::CLOUD_SAVE_increment_of_last_upload_local);
    UPLOAD_total_number_batches_online_completed = static_cast<int>(completed_online_levels_.size()) - 1;
    CURRENT_CLOUD_UPLOAD_STRING = completed_online_levels_[0];
    attempt(UPLOAD_CLOUD_SAVE_DATA_ONLINE);
}

void download_everything() {
    DOWNLOAD_batch_number_online_completed = 0;
    DOWNLOAD_total_number_batches_online_completed = 0;
    download_completed_levels();
}

// Called only for answers without errors that belong to the current run; start_operation() sorts
// out the others first.
bool take_answer(NETWORK_OPERATIONS type, const ScriptData& answer) {
    switch (type) {
    case UPLOAD_CLOUD_SAVE_DATA_ONLINE:
    case UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE:
    case UPLOAD_CLOUD_SAVE_DATA_OFFLINE:
    case UPLOAD_CLOUD_SAVE_DATA_GENERAL:
        return keep_chain_increment(answer);
    case DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS:
        return apply_completed_levels(answer);
    case DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS:
        return apply_unlocked_solutions(answer);
    case DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS:
        return apply_payload(answer, CloudPayload::progress);
    case DOWNLOAD_CLOUD_SAVE_GENERAL_DATA:
        return apply_payload(answer, CloudPayload::general);
    default:
        return false;
    }
}

} // namespace zuv::CLOUD_SAVE
