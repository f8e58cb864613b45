/*
 * Sends the settings event and leaves the rest to the reply's handler, which owns `applied` until
 * then.
 */
#include "online/parsers/remote_settings.h"

#include "online/service/reply.h"
#include "protocol/events.h"
#include "state/remote/remote_variables.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <utility>

namespace zuv::GameServiceManager {

void GET_REMOTE_VARIABLES(std::function<void()> applied) {
    send_event(client_node(), protocol::event::remote_settings, {}, [applied = std::move(applied)](const Reply& reply) {
        if (!reply.ok()) {
            spdlog::error("error = {}", reply.errors_text);
            return;
        }
        // `applied` runs only if apply_answer gives true. The default one is empty, and calling an
        // empty std::function throws.
        if (RemoteVariables::apply_answer(nlohmann::ordered_json::parse(reply.data.json_text())) && applied) {
            applied();
        }
    });
}

} // namespace zuv::GameServiceManager
