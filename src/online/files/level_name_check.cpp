/*
 * Sends one request and chooses the upload's next step in the callback of its answer. A count of
 * zero hands control back to the upload, and any other count opens the name entry again. A failed
 * reply or a missing count is only logged, and neither step is taken.
 */
#include "online/files/level_name_check.h"

#include "online/service/reply.h"
#include "popups/text_entry/text_entry.h"
#include "popups/upload/level_upload.h"
#include "protocol/events.h"
#include "protocol/keys.h"

#include <spdlog/spdlog.h>

namespace zuv::GameServiceManager {

void check_if_level_name_exists(const std::string& level_name) {
    // The callback keeps its own copy of the name, as the caller's string may be gone when the
    // answer comes.
    send_event(client_node(), protocol::event::check_level_name, {{std::string(protocol::key::level_name), level_name}},
               [level_name](const Reply& reply) {
                   if (!reply.ok()) {
                       spdlog::warn("check level name error {}", reply.errors_text);
                       return;
                   }
                   const std::optional<std::int32_t> count = reply.data.int32(protocol::key::number_levels_with_name);
                   // A missing count is kept apart from zero: read as zero, it would let a name
                   // pass that was never checked.
                   if (!count) {
                       spdlog::warn("check level name error: the answer holds no count");
                       return;
                   }
                   // A level's name is public, unlike the account's names: it may be logged.
                   spdlog::info("level name check worked = {} : {}", *count, level_name);
                   if (*count != 0) {
                       spdlog::info("level name exists !!");
                       POP_UP_generic::create_add_lv_name_popup(static_cast<int>(POP_UP_generic::TextEntry::name_taken),
                                                                0);
                   } else {
                       spdlog::info("level name doesnt exist");
                       POP_UP_generic::check_if_lv_name_has_been_used_already();
                   }
               });
}

} // namespace zuv::GameServiceManager
