// The community service's answers as the game reads them: the typed reader over any JSON, and the readers of each
// kind of answer, on a headless game with a data folder of its own.
//
// The first byte, counted from '0', chooses the reader and the second its kind (a section, a cloud download, a
// login's success or refusal); the rest is the answer's script data as JSON text.

#include "community/lists/level_lists.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "headless_game.h"
#include "online/cloud/cloud_chain.h"
#include "online/files/maker_result.h"
#include "online/parsers/parsers.h"
#include "online/sections/section_data.h"
#include "online/service/reply.h"
#include "online/wrapper/login_answer.h"
#include "protocol/requests.h"
#include "state/build_settings.h"
#include "state/clean_state.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "support/temporary_folder.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using zuv::ScriptData;
using zuv::protocol::ONLINE_LEVEL_MODE;
namespace GameServiceManager = zuv::GameServiceManager;

enum class READER { script_data, section, remote_settings, cloud_download, upload_message, login };
constexpr int reader_count = static_cast<int>(READER::login) + 1;

constexpr zuv::NETWORK_OPERATIONS cloud_downloads[] = {
    zuv::NETWORK_OPERATIONS::DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS,
    zuv::NETWORK_OPERATIONS::DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS,
    zuv::NETWORK_OPERATIONS::DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS,
    zuv::NETWORK_OPERATIONS::DOWNLOAD_CLOUD_SAVE_GENERAL_DATA,
};

/// Every getter on every member, and so on down, as far as the answer goes.
void read_everything(const ScriptData& data, int depth) {
    if (depth > 8 || !data.as_json().is_object()) {
        return;
    }
    for (const auto& [key, value] : data.as_json().items()) {
        (void)data.has(key);
        (void)data.text(key);
        (void)data.int32(key);
        (void)data.int64(key);
        (void)data.number(key);
        (void)data.flag(key);
        (void)data.texts(key);
        (void)data.ints(key);
        if (const auto record = data.record(key)) {
            read_everything(*record, depth + 1);
        }
        if (const auto records = data.records(key)) {
            for (const ScriptData& each : *records) {
                read_everything(each, depth + 1);
            }
        }
    }
    (void)ScriptData::parse(data.json_text());
}

/// A section's answer goes into its slot, and from there through every parser that reads that slot.
void read_section(ONLINE_LEVEL_MODE mode, const ScriptData& data) {
    zuv::Reply reply{.status = 200, .data = data};
    GameServiceManager::LevelDownloadStatus status;
    GameServiceManager::OnLevelResponseReceived(reply, mode, status, false);
    if (!status.success) {
        return;
    }
    for (const auto& place : zuv::Explore_Manager::level_families) {
        if (place.section == mode) {
            GameServiceManager::GetDataFromDataSet(place.family);
        }
    }
    switch (mode) {
    case ONLINE_LEVEL_MODE::TOP_CREATORS:
    case ONLINE_LEVEL_MODE::FOLLOWING:
    case ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS:
        GameServiceManager::GetDataFromDataSet_CREATORS(mode);
        break;
    case ONLINE_LEVEL_MODE::TOP_PLAYERS:
        GameServiceManager::GetDataFromDataSet_TOP_PLAYERS();
        break;
    case ONLINE_LEVEL_MODE::MY_PLAYER_INFO:
        GameServiceManager::GetDataFromDataSet_MY_PLAYER_INFO();
        break;
    case ONLINE_LEVEL_MODE::SPEEDRUN_DATA:
    case ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA:
        GameServiceManager::GetDataFromDataSet_FOCUS(mode);
        break;
    default:
        break;
    }
}

/// A login's answer: with an even kind a success whose data is the answer, with an odd one a refusal whose errors
/// record it is. Only an answer that gives an id and a token logs in; any other is a failure with its errors text.
void read_login(bool success, const ScriptData& answer) {
    zuv::Reply reply{.status = success ? 200 : 401};
    if (success) {
        reply.data = answer;
    } else {
        reply.errors = answer;
        reply.errors_text = answer.json_text();
    }
    const std::optional<GameServiceManager::Login> login = GameServiceManager::login_of(reply);
    if (login &&
        (!reply.ok() || login->token.empty() || login->user_id != answer.text(zuv::protocol::request::user_id))) {
        std::abort();
    }
    if (!login) {
        const zuv::Reply failure = GameServiceManager::as_failure(reply);
        if (failure.ok() || (!success && failure.errors_text != reply.errors_text)) {
            std::abort();
        }
        for (const std::string_view word : {"UNRECOGNISED", "LOCKED", "TAKEN"}) {
            (void)failure.says(word);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    static HeadlessGame game;
    const auto reader = static_cast<READER>(static_cast<std::uint8_t>(data[0] - '0') % reader_count);
    const auto kind = static_cast<std::uint8_t>(data[1] - '0');
    const ScriptData answer = ScriptData::parse(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    switch (reader) {
    case READER::script_data:
        read_everything(answer, 0);
        break;
    case READER::section:
        read_section(static_cast<ONLINE_LEVEL_MODE>(kind % zuv::protocol::section_count), answer);
        break;
    case READER::remote_settings:
        zuv::RemoteVariables::apply_answer(nlohmann::ordered_json::parse(answer.json_text()));
        break;
    case READER::cloud_download:
        zuv::CLOUD_SAVE::take_answer(cloud_downloads[kind % std::size(cloud_downloads)], answer);
        break;
    case READER::upload_message:
        GameServiceManager::GetUploadMessage(answer);
        break;
    case READER::login:
        read_login(kind % 2 == 0, answer);
        break;
    }
    // What an answer changed is written as the game would at the end of its frame.
    game.engine->frame();
    return 0;
}
