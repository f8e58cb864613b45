/*
 * Carries the outcome of a display-name registration back to the LOGIN attempt that waits for it.
 * A single slot holds that attempt; the submit, success, problem and cancel handlers look it up
 * there and extend, complete, pause or give it up. With no attempt running, they touch at most the
 * indicator, the pop-ups and the upload step.
 */
#include "core/status/open_menu.h"
#include "online/dispatcher/network_prompt.h"
#include "online/dispatcher/operation.h"
#include "popups/network/network_refresh.h"
#include "popups/text_entry/text_entry.h"
#include "popups/upload/level_upload.h"
#include "protocol/requests.h"

#include <algorithm>
#include <cctype>

namespace zuv::NetworkPrompt {

namespace {

/// The LOGIN whose registration is under way.
OperationPtr registration;

// The slot is not emptied when its attempt ends, so an ended one counts as none.
OperationPtr registering() {
    return registration && !registration->ended ? registration : nullptr;
}

bool same_word(const std::optional<std::string>& value, std::string_view word) {
    return value && std::ranges::equal(*value, word, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

void hold_for_registration(const OperationPtr& operation) {
    if (const OperationPtr earlier = registering(); earlier && earlier != operation) {
        // Ended before the slot is overwritten, as no registration outcome could reach it
        // afterwards.
        given_up(earlier);
    }
    registration = operation;
}

void OnUserSubmitRegistration() {
    if (const OperationPtr operation = registering()) {
        keep_busy(operation, "");
    } else {
        // This showing is outside the count of busy attempts and has no time-out; the success and
        // problem handlers hide it.
        show_loading_popup();
    }
}

void OnRegistrationSuccessful() {
    hide_loading_popup();
    if (const OperationPtr operation = registering()) {
        complete(operation);
    }
    using POP_UP_generic::UploadStep;
    // Tested after complete(), whose first-login continuation may only just have set the step to
    // connect.
    if (Create_Main_Menu::index_to_rotate_to == 6 && POP_UP_generic::level_upload_step == UploadStep::connect) {
        POP_UP_generic::set_upload_step(UploadStep::check_name);
    }
}

void OnRegistrationProblem(const ScriptData& errors, Action retry) {
    const OperationPtr operation = registering();
    if (operation) {
        release_busy(operation);
    }
    if (same_word(errors.text("error"), "timeout")) {
        // Read after release_busy has raised it. A later keep_busy raises it again, so closing
        // this pop-up then no longer ends the attempt.
        const int wait = operation ? operation->wait : 0;
        POP_UP_generic::create_network_refesh_popup(std::move(retry), [operation, wait] {
            if (operation && operation->wait == wait) {
                given_up(operation);
            }
        });
    } else if (same_word(errors.text("USERNAME"), "taken") ||
               same_word(errors.text(protocol::request::display_name), "invalid")) {
        // The attempt stays open without a time-out, until the player submits again or cancels.
        POP_UP_generic::create_add_user_popup(true);
    } else if (operation) {
        given_up(operation);
    }
    hide_loading_popup();
}

void OnUserCancellRegistration() {
    // The player's own choice: the LOGIN fails, but without the connection error that a real failure shows.
    if (const OperationPtr operation = registering()) {
        given_up(operation);
    }
}

} // namespace zuv::NetworkPrompt
