/*
 * Sends one step of a cloud chain as a request and reports its outcome through one of two
 * callbacks. A table ties each operation to its event, its failure text and a function that builds
 * its attributes. That function runs at the moment of sending, so it picks up the batch text or
 * batch number the chain has just set. The answer goes through take_answer() before the success
 * callback runs, which lets the chain rely on the applied data.
 */
#include "online/cloud/cloud_operations.h"

#include "online/cloud/cloud_batches.h"
#include "online/cloud/cloud_chain.h"
#include "online/cloud/cloud_save.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cstdint>

namespace zuv::CLOUD_SAVE {

namespace key = protocol::key;
namespace event = protocol::event;
using enum NETWORK_OPERATIONS;

namespace {

std::pair<std::string, Attribute> bits() {
    return {std::string(key::current_bits), std::int64_t{SaveDataManager::GetCurrencyCollected()}};
}

std::pair<std::string, Attribute> player_name() {
    return {std::string(key::player_name), GameServiceManager::playerName};
}

// The type tells the service which of the four stages is wanted, as all of them use the same
// event. The batch number is 0 for the two unbatched stages, because the chain resets it before
// them.
Attributes download(int data_type) {
    return {{std::string(key::data_type), std::int64_t{data_type}},
            {std::string(key::current_batch_num), std::int64_t{DOWNLOAD_batch_number_online_completed}}};
}

struct Step {
    NETWORK_OPERATIONS type;
    std::string_view code;
    /// Logged before the errors of a failed answer.
    const char* failure;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they read
    // shared state instead.
    Attributes (*attributes)();
};

// The size must match the number of rows: a missing row would leave an empty entry whose attribute
// function is null.
const std::array<Step, 8> steps{{
    {UPLOAD_CLOUD_SAVE_DATA_ONLINE, event::cloud_upload_online_completed, "UPLOAD level data error = ",
     [] {
         return Attributes{
             player_name(), bits(), {std::string(key::completed_online_levels), CURRENT_CLOUD_UPLOAD_STRING}};
     }},
    {UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE, event::cloud_upload_online_unlocked, "UPLOAD level data error = ",
     [] {
         return Attributes{
             player_name(), bits(), {std::string(key::unlocked_online_levels), CURRENT_UPLOAD_UNLOCKED_LEVELS_STRING}};
     }},
    {UPLOAD_CLOUD_SAVE_DATA_OFFLINE, event::cloud_upload_offline_completed, "offline upload FAILED ",
     [] {
         // The waiting flag is cleared just before the text is read. A change made after that sets
         // it again and is sent later; clearing it only on the answer would lose such a change. If
         // the step fails, the chain sets the flag itself.
         sent_offline_data();
         return Attributes{{std::string(key::saved_data), SaveDataManager::OFFLINE_LEVEL_PROGRESS}, bits()};
     }},
    {UPLOAD_CLOUD_SAVE_DATA_GENERAL, event::cloud_upload_general_data, "general data upload FAILED ",
     [] {
         sent_general_data();
         return Attributes{{std::string(key::saved_data), SaveDataManager::GENERAL_DATA_OBJECT_STRING}, bits()};
     }},
    {DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS, event::cloud_download,
     "downloading cloud save step 3 - download FAIL!!!!!! ", [] { return download(1); }},
    {DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS, event::cloud_download, "downloading cloud save step 3 - download FAIL!!!!!! ",
     [] { return download(2); }},
    {DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS, event::cloud_download,
     "downloading cloud save step 3 - download FAIL!!!!!! ", [] { return download(3); }},
    {DOWNLOAD_CLOUD_SAVE_GENERAL_DATA, event::cloud_download, "downloading cloud save step 3 - download FAIL!!!!!! ",
     [] { return download(4); }},
}};

// The pointer leads into the constant table, so the callback can keep it until the answer arrives.
const Step* step_of(NETWORK_OPERATIONS type) {
    for (const Step& step : steps) {
        if (step.type == type) {
            return &step;
        }
    }
    return nullptr;
}

// An answer can be free of errors and still fail here, for example when a batch holds a broken
// record. Both cases lead to the failure callback.
bool took(const Step& step, const Reply& answer) {
    if (!answer.ok()) {
        spdlog::error("{}{}", step.failure, answer.errors_text);
        return false;
    }
    if (!take_answer(step.type, answer.data)) {
        spdlog::error("{}the answer cannot be used; the local data stays", step.failure);
        return false;
    }
    return true;
}

} // namespace

void start_operation(NETWORK_OPERATIONS type, Action on_success, Action on_fail) {
    const Step* step = step_of(type);
    // An operation without a row fails at once, before this function returns, and no request is
    // sent.
    if (!step) {
        spdlog::error("the cloud save has no operation {}", static_cast<int>(type));
        if (on_fail) {
            on_fail();
        }
        return;
    }
    // The run is compared before took() is called, so a stale answer is never applied. Such an
    // answer takes the success path, where the chain's own comparison of runs stops it; the
    // failure path would suggest lost data.
    auto answered = [step, run = current_run(), on_success = std::move(on_success),
                     on_fail = std::move(on_fail)](const Reply& answer) {
        // An answer that belongs to a check or an account that is over ends its operation and changes nothing.
        const bool used = run != current_run() || took(*step, answer);
        const Action& done = used ? on_success : on_fail;
        if (done) {
            done();
        }
    };
    GameServiceManager::send_event(GameServiceManager::client_node(), step->code, step->attributes(),
                                   std::move(answered));
}

// Batches count from 0 and the total is the last index, so a total of 3 shows 0%, 33%, 67% and
// 100% while batches 0 to 3 are fetched. Before the first answer the total is 0, which shows 0%.
// Uploads have no text.
std::string busy_text(NETWORK_OPERATIONS type) {
    switch (type) {
    case DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS:
        return progress_text(Text_Data::SETUP_downloading_online_completed, DOWNLOAD_batch_number_online_completed,
                             DOWNLOAD_total_number_batches_online_completed);
    case DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS:
        return progress_text(Text_Data::SETUP_downloading_online_solutions, DOWNLOAD_batch_number_online_completed,
                             DOWNLOAD_total_number_batches_online_completed);
    case DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS:
        return Text_Data::SETUP_downloading_offline_completed;
    case DOWNLOAD_CLOUD_SAVE_GENERAL_DATA:
        return Text_Data::SETUP_downloading_general_data;
    default:
        return {};
    }
}

} // namespace zuv::CLOUD_SAVE
