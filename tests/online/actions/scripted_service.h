/*
 * Runs a small libmicrohttpd server inside the test process, on a thread of its own. The test
 * thread sets answers and reads what was sent, while the server thread gathers each request body,
 * notes its event and picks the reply. Both sides meet in the answers and the list of events,
 * which one mutex guards. A test sets its answers before the code under test sends, and clears the
 * list when it wants to count afresh.
 */
#pragma once

#include <microhttpd.h>
#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zuv {

/// A stand-in for the community service on a loopback port: it keeps every log event it is sent and answers each
/// event code with what the test set for it, by default an empty script data.
class ScriptedService {
public:
    struct Answer {
        unsigned status = MHD_HTTP_OK;
        std::string body = R"({"scriptData":{}})";
    };
    struct Sent {
        std::string code;
        nlohmann::json attributes;
    };

    ScriptedService()
        : daemon_(MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, &answer, this,
                                   MHD_OPTION_NOTIFY_COMPLETED, &forget, nullptr, MHD_OPTION_END)) {}
    ScriptedService(const ScriptedService&) = delete;
    ~ScriptedService() { MHD_stop_daemon(daemon_); }

    // The daemon starts on port 0, which lets the system choose a free port, so the number has to
    // be asked of the running daemon.
    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port);
    }

    void answer_with(const std::string& code, Answer given) {
        const std::scoped_lock lock(guard_);
        answers_[code] = std::move(given);
    }
    /// A successful answer with this script data.
    void answer_with(const std::string& code, const nlohmann::json& script_data) {
        answer_with(code, Answer{MHD_HTTP_OK, nlohmann::json{{"scriptData", script_data}}.dump()});
    }

    /// The answer of every code that has none of its own.
    void answer_everything_with(Answer given) {
        const std::scoped_lock lock(guard_);
        default_ = std::move(given);
    }

    // Returns a copy, so the caller can read it without the lock while further requests come in.
    std::vector<Sent> sent() const {
        const std::scoped_lock lock(guard_);
        return sent_;
    }
    void forget_sent() {
        const std::scoped_lock lock(guard_);
        sent_.clear();
    }

private:
    static MHD_Result answer(void* self, MHD_Connection* connection, const char*, const char*, const char*,
                             const char* upload, std::size_t* upload_size, void** state) {
        // The library calls the handler several times for one request, first with the headers
        // alone. That call only sets up the body buffer; no reply is queued yet.
        if (*state == nullptr) {
            *state = new std::string;
            return MHD_YES;
        }
        auto& body = *static_cast<std::string*>(*state);
        // A body may come in several pieces. Setting the size to zero reports the piece as
        // consumed, and the call with size zero that follows means the body is complete.
        if (*upload_size > 0) {
            body.append(upload, *upload_size);
            *upload_size = 0;
            return MHD_YES;
        }
        const Answer reply = static_cast<ScriptedService*>(self)->take(body);
        // The reply is a local that ends with this call, so the library must copy its bytes.
        MHD_Response* response = MHD_create_response_from_buffer(
            reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
        const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
        // Gives up only this function's reference; the queued response holds its own until it is
        // sent.
        MHD_destroy_response(response);
        return queued;
    }

    // Frees the body buffer once the request has ended, however it ended.
    static void forget(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        delete static_cast<std::string*>(*state);
    }

    Answer take(const std::string& body) {
        // Parsing without exceptions turns a malformed body into a value that is no object; it is
        // then noted with an empty code and empty attributes.
        const auto request = nlohmann::json::parse(body, nullptr, false);
        const std::string code = request.is_object() ? request.value("eventKey", "") : "";
        const std::scoped_lock lock(guard_);
        sent_.push_back({code, request.is_object() ? request.value("attributes", nlohmann::json::object())
                                                   : nlohmann::json::object()});
        const auto found = answers_.find(code);
        return found == answers_.end() ? default_ : found->second;
    }

    // Mutable, so that the const reader can lock it too.
    mutable std::mutex guard_;
    std::map<std::string, Answer> answers_;
    Answer default_;
    std::vector<Sent> sent_;
    MHD_Daemon* daemon_;
};

} // namespace zuv
