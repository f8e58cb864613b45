#include "online/dispatcher/operation.h"

#include "engine/net/service_client.h"
#include "engine/scene/routine.h"
#include "engine/time/game_time.h"
#include "online/dispatcher/busy_indicator.h"
#include "online/dispatcher/network_prompt.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
#include "popups/network/network_refresh.h"
#include "popups/upload/level_upload.h"
#include "screens/analytics/analytics.h"
#include "state/store/account.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::NetworkPrompt {

namespace {

/// The attempts that keep the busy indicator up.
int busy_operations = 0;

/// Every other hide goes through the count: the indicator stays while an attempt still waits behind it.
void hide_indicator() {
    network_busy_popup* busy = network_busy_popup::find();
    if (!busy || !busy->panel_active() || !network_busy_popup::show_popup) {
        return;
    }
    if (POP_UP_generic::first_pop_up_onscreen > 0) {
        --POP_UP_generic::first_pop_up_onscreen;
    }
    busy->hide_network_busy();
    DOWNLOADING_DATA = false;
}

/// Ends it; false if it had ended already.
bool finish(const OperationPtr& operation) {
    if (operation->ended) {
        return false;
    }
    operation->ended = true;
    GameServiceManager::onAuthenticationResponse.disconnect(operation->life);
    return true;
}

} // namespace

void release_busy(const OperationPtr& operation) {
    ++operation->wait;
    if (!std::exchange(operation->busy, false)) {
        return;
    }
    busy_operations = std::max(0, busy_operations - 1);
    if (busy_operations == 0) {
        hide_indicator();
    }
}

namespace {

/// An upload is two transfers, the address request and the post of the file, and may take as long as both: one
/// ended sooner would be told as failed while its post can still store the level.
constexpr double upload_time_out_seconds = ServiceClient::timeout_seconds + Http::transfer_seconds + 5;

/// Real frames, so that a paused game still times out.
Routine watch_for_time_out(OperationPtr operation, int wait) {
    const double wait_seconds =
        operation->type == NETWORK_OPERATIONS::UPLOAD ? upload_time_out_seconds : operation_time_out_seconds;
    double deadline = game_time().real_seconds() + wait_seconds;
    int answered = operation->answered ? operation->answered() : 0;
    while (game_time().real_seconds() < deadline) {
        co_await next_frame;
        if (operation->ended || operation->wait != wait) {
            co_return;
        }
        if (operation->answered && operation->answered() != answered) {
            answered = operation->answered();
            deadline = game_time().real_seconds() + wait_seconds;
        }
    }
    spdlog::warn("an online operation had no answer in time");
    failed(operation);
}

/// `step_before` is where the upload stood before the success action, which may have moved it on already.
void continue_upload_after_first_login(POP_UP_generic::UploadStep step_before) {
    using GameServiceManager::first_time_connecting_action_index;
    // Cleared first: the upload's own connection check completes through here again, and must not go on twice.
    if (first_time_connecting_action_index != 2) {
        return;
    }
    first_time_connecting_action_index = 0;
    if (POP_UP_generic::level_upload_step == step_before) {
        POP_UP_generic::set_upload_step(POP_UP_generic::UploadStep::connect);
    }
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_upload);
}

} // namespace

void complete(const OperationPtr& operation) {
    if (!finish(operation)) {
        return;
    }
    if (operation->on_success) {
        const POP_UP_generic::UploadStep step_before = POP_UP_generic::level_upload_step;
        operation->on_success();
        continue_upload_after_first_login(step_before);
    }
    release_busy(operation);
}

void failed(const OperationPtr& operation) {
    if (!finish(operation)) {
        return;
    }
    if (operation->on_fail) {
        operation->on_fail();
    }
    release_busy(operation);
    POP_UP_generic::notifications(Text_Data::POPUPS_connection_error, Text_Data::POPUPS_connection_error_details_1,
                                  POP_UP_generic::Message::connection_error, 0);
    GameServiceManager::disconnect_and_reconnect_gameservice();
    spdlog::warn("++++++++NETWORK STUFF FAILED = {}", static_cast<int>(operation->type));
}

void given_up(const OperationPtr& operation) {
    if (!finish(operation)) {
        return;
    }
    if (operation->on_fail) {
        operation->on_fail();
    }
    release_busy(operation);
}

void keep_busy(const OperationPtr& operation, const std::string& text) {
    if (operation->ended) {
        return;
    }
    if (!std::exchange(operation->busy, true)) {
        ++busy_operations;
    }
    show_loading_popup();
    set_network_text(text);
    static_cast<void>(
        start_routine(GameServiceManager::client_node(), watch_for_time_out(operation, ++operation->wait)));
}

void offer_retry(const OperationPtr& operation) {
    release_busy(operation);
    const int wait = operation->wait;
    POP_UP_generic::create_network_refesh_popup([operation] { attempt(operation); },
                                                [operation, wait] {
                                                    if (operation->wait == wait) {
                                                        given_up(operation);
                                                    }
                                                });
}

void ShowNetworkIssueScreen() {
    POP_UP_generic::create_network_refesh_popup();
    hide_loading_popup();
}

void DismissScreen() {
    hide_loading_popup();
}

void show_loading_popup() {
    network_busy_popup& busy = network_busy_popup::obtain();
    // Counted once per showing, so that a show during the fade-out does not count twice.
    if (!network_busy_popup::show_popup) {
        ++POP_UP_generic::first_pop_up_onscreen;
    }
    busy.set_panel_active(true);
    busy.show_network_busy();
    DOWNLOADING_DATA = true;
}

void hide_loading_popup() {
    if (busy_operations == 0) {
        hide_indicator();
    }
}

void set_network_text(const std::string& text) {
    network_busy_popup::set_network_text(text);
}

} // namespace zuv::NetworkPrompt
