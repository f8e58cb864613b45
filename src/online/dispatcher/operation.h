#pragma once

#include "engine/scene/object.h"
#include "online/dispatcher/network_operations.h"

#include <functional>
#include <memory>
#include <string>

/// One attempt of the door of the online operations, with its own actions. Whatever finishes it (an answer, a
/// time-out, the player giving up) finishes this attempt alone, and only once.
namespace zuv::NetworkPrompt {

struct Operation {
    NETWORK_OPERATIONS type;
    Action on_success;
    Action on_fail;
    ExtraData extra;
    bool ended = false;
    /// It counts among those that keep the busy indicator up.
    bool busy = false;
    /// Tells a time-out or a closed no-internet pop-up that belongs to an earlier wait of this attempt apart.
    int wait = 0;
    /// For an attempt of many requests in a row: how many have been answered. The wait for an answer starts again
    /// each time it grows, so that a slow connection that keeps answering is not taken for a lost one.
    std::function<int()> answered;
    /// Owns what this attempt listens to.
    Object life;
};
using OperationPtr = std::shared_ptr<Operation>;

/// Tries it through the door: the test of login and connection, then its start or the no-internet pop-up.
void attempt(const OperationPtr& operation);

/// It succeeded: its success action, the upload that waited for the first login, and the busy indicator goes.
void complete(const OperationPtr& operation);
/// It failed on the way: its failure action, the busy indicator goes, the connection-error notice and a reconnect.
void failed(const OperationPtr& operation);
/// It ends as failed where the player has been told already: only its failure action, and the busy indicator goes.
void given_up(const OperationPtr& operation);

/// The busy indicator stays at least until this attempt ends, or it is offered a retry; it ends as failed if no
/// answer comes in time.
void keep_busy(const OperationPtr& operation, const std::string& text);
/// It no longer keeps the busy indicator up, nor times out: it waits for the player.
void release_busy(const OperationPtr& operation);
/// The no-internet pop-up, whose retry tries this attempt again; closed without one, the attempt ends as failed.
void offer_retry(const OperationPtr& operation);

/// A LOGIN that goes on in the registration of a display name: the registration's outcome ends it. One held
/// before it ends as given up.
void hold_for_registration(const OperationPtr& operation);

/// A level file has come, or not.
void OnDownloadComplete(const OperationPtr& operation, const std::string& downloadText);
void OnDownloadFailed(const OperationPtr& operation, const std::string& error);

} // namespace zuv::NetworkPrompt
