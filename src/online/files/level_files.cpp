/*
 * Moves level files in two stages each way: a request to the service yields an address, then a
 * transfer fetches or posts the file there. Either address has to pass followable_address first. A
 * download is parsed as a level before its text is handed on, and the parsed level is kept in
 * level_array_online. An upload travels as one value, copied from callback to callback, until its
 * failed or stored method announces the outcome and runs the caller's action.
 */
#include "online/files/level_files.h"

#include "core/level/level.h"
#include "engine/net/service_client.h"
#include "engine/scene/routine.h"
#include "online/files/maker_result.h"
#include "online/files/upload_record.h"
#include "online/wrapper/game_service.h"
#include "protocol/requests.h"
#include "state/store/editor_copy.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cctype>

namespace zuv::GameServiceManager {
namespace {

namespace request = protocol::request;

/// The form's file name: the level's name with every byte beyond letters, digits and "-_." written as %XX, so that
/// no name can break out of the form's headers.
std::string form_file_name(std::string_view level_name) {
    std::string name;
    for (const char c : level_name) {
        // std::isalnum is undefined for negative values, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.') {
            name += c;
        } else {
            // The percent sign is escaped too, so an escape cannot be confused with the name's own
            // text: "50%" becomes "50%25.txt" and "a/b 1" becomes "a%2Fb%201.txt".
            name += fmt::format("%{:02X}", byte);
        }
    }
    return name + ".txt";
}

/// The errors record of an answer to a post, as the service's other answers give it.
ScriptData post_errors(const HttpAnswer& answer) {
    // Any error of the transfer itself is reported as "timeout", whatever its cause; the body is
    // not looked at then.
    if (!answer.error.empty()) {
        return ScriptData::of(nlohmann::json{{"error", "timeout"}});
    }
    const std::optional<ScriptData> errors = ScriptData::parse(answer.body).record(request::errors);
    // The fallback for a body without an errors record, which includes an ok answer that merely
    // lacked the upload id.
    return errors ? *errors : ScriptData::of(nlohmann::json{{"error", "status"}});
}

// Everything one upload needs until it ends. The callbacks hold copies of it, because UploadLevel
// has returned long before the last answer comes. Each path ends in either failed or stored, and
// so runs one of the two actions at most once.
struct Upload {
    std::string name;
    std::string level_text;
    MakerResult result;
    Action on_success;
    Action on_fail;

    void failed(const ScriptData& errors) const {
        const std::string text = errors.json_text();
        spdlog::error("Error! {}", text);
        // Listeners hear of the outcome before the caller's own action runs; stored keeps the same
        // order.
        onUploadCompleteResponse(false, text, errors);
        if (on_fail) {
            on_fail();
        }
    }

    void stored(const std::string& upload_id) const {
        // The result is the one taken when UploadLevel was called, not one read after the
        // transfer.
        upload_posted(upload_id, result);
        onUploadCompleteResponse(true, "", ScriptData());
        if (on_success) {
            on_success();
        }
    }

    /// Posts the form of the level to the address that the service gave.
    void UploadAFile(const std::string& address) const {
        upload_posting(result);
        const FormFile file{"file", form_file_name(name), level_text};
        service_client().post_file(
            client_node(), address, {{"title", name}}, file, [upload = *this](const HttpAnswer& answer) {
                const std::optional<std::string> upload_id = ScriptData::parse(answer.body).text(request::upload_id);
                // An ok answer is not enough: without a non-empty upload id the level does not
                // count as stored, and the upload fails.
                if (answer.ok() && upload_id && !upload_id->empty()) {
                    spdlog::info("{}", answer.body);
                    upload.stored(*upload_id);
                    return;
                }
                spdlog::error("the level's post failed: {}", answer.error.empty() ? answer.body : answer.error);
                upload.failed(post_errors(answer));
            });
    }

    void OnUploadUrlReceived(const Reply& reply) const {
        if (!reply.ok()) {
            failed(reply.errors);
            return;
        }
        const std::optional<std::string> address = reply.data.text(request::upload_address);
        if (!address || !followable_address(*address)) {
            // A missing address and one that may not be followed are reported alike, under the
            // address's own key.
            failed(ScriptData::of(nlohmann::json{{std::string(request::upload_address), "REFUSED"}}));
            return;
        }
        // The post waits for the end of the frame in which the address came.
        after(client_node(), frame_end, [upload = *this, address = *address] { upload.UploadAFile(address); });
    }
};

/// Fetches the file at an address that the service gave.
void DownloadFile(const std::string& address, const DownloadDone& on_complete, const DownloadFailed& on_fail) {
    service_client().get_file(client_node(), address, [on_complete, on_fail](const HttpAnswer& answer) {
        std::string error;
        std::optional<Level> level;
        // Tested before the general failure, so that a deleted level keeps the error text that
        // callers can tell apart.
        if (answer.status == 404) {
            error = level_deleted_error;
        } else if (!answer.ok()) {
            error = answer.error.empty() ? fmt::format("the service answered {}", answer.status) : answer.error;
        } else if (level = Level::from_text(answer.body); !level) {
            error = not_a_level_error;
        }
        // An empty error means that the last test above ran and found a level, so the dereference
        // below has a value.
        if (!error.empty()) {
            spdlog::warn("downloadFailed {}", error);
            if (on_fail) {
                on_fail(error);
            }
            return;
        }
        // The text is taken before the level is moved away. The level is stored before on_complete
        // runs, so that the callback already finds it there.
        const std::string text = level->text();
        download_online_to_editor::level_array_online = std::move(level);
        if (on_complete) {
            on_complete(text);
        }
    });
}

} // namespace

bool followable_address(std::string_view address) {
    std::string scheme;
    for (const char c : address.substr(0, address.find("://"))) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The separator needs its own test: without one the whole text is taken as the scheme, and a
    // bare "http" would pass.
    return address.find("://") != std::string_view::npos && (scheme == "http" || scheme == "https");
}

void DownloadLevel(const std::string& upload_id, DownloadDone on_complete, DownloadFailed on_fail) {
    send_request(client_node(), request::uploaded_file_url, {{std::string(request::upload_id), upload_id}},
                 [on_complete = std::move(on_complete), on_fail = std::move(on_fail)](const Reply& reply) {
                     // Read even from a failed reply, but used only when no error was set, which
                     // proves that it holds a followable address.
                     const std::optional<std::string> address = reply.data.text(request::download_address);
                     std::string error;
                     if (reply.not_found()) {
                         error = level_deleted_error;
                     } else if (!reply.ok()) {
                         error = reply.errors_text;
                     } else if (!address || !followable_address(*address)) {
                         error = "the service gave no address that can be followed";
                     }
                     if (!error.empty()) {
                         spdlog::warn("downloadFailed {}", error);
                         if (on_fail) {
                             on_fail(error);
                         }
                         return;
                     }
                     DownloadFile(*address, on_complete, on_fail);
                 });
}

void UploadLevel(const std::string& level_name, const std::vector<std::int32_t>& level_array, Action on_success,
                 Action on_fail) {
    // Put together before the record is checked, so that this early failure also reaches the
    // listeners and on_fail. Both then run before UploadLevel returns.
    Upload upload{level_name, write_level_text(level_array), maker_result_now(), std::move(on_success),
                  std::move(on_fail)};
    const std::optional<ScriptData> record = upload_record(level_name);
    if (!record) {
        spdlog::error("the game's version is no decimal number, so no level can be uploaded");
        upload.failed(ScriptData::of(nlohmann::json{{"version", "NOT_A_NUMBER"}}));
        return;
    }
    send_request(client_node(), request::upload_url, {{std::string(request::upload_data), *record}},
                 [upload = std::move(upload)](const Reply& reply) { upload.OnUploadUrlReceived(reply); });
}

} // namespace zuv::GameServiceManager
