#pragma once

#include "state/store/cloud_save.h"
#include "state/store/currencies.h"

/// How the store tells the floors above it what has happened.
namespace zuv {

/// At start-up, and again when a general cloud payload is applied. Whoever keeps a copy of saved state takes it anew.
struct GameStateLoadedEvent {};

/// Everything saved has been deleted (the wheel menu's reset then quits the game). The login must be forgotten too.
struct GameStateResetEvent {};

/// The counter of that currency should show the balance again.
struct BalanceChangedEvent {
    Currency currency;
};

/// Bits were added that deserve the counting sound.
struct BitsAddedEvent {
    int amount;
};

/// The last level of a world has been completed for the first time. Its announcement pays the reward.
struct WorldCompletedEvent {};

/// `MY_LEVELS_COLOUR_INDEX` has changed.
struct MyLevelsColourChangedEvent {};

/// Enough cells have been painted for the editor's tutorial to leave that stage.
struct CreateTutorialStageDoneEvent {
    int stage;
};

/// That payload is worth uploading.
struct CloudPayloadChangedEvent {
    CloudPayload payload;
};

/// A downloaded general payload is in force, which completes a download.
struct CloudSaveAppliedEvent {};

/// It is time to ask the service for the remote settings again.
struct RemoteVariablesDueEvent {};

} // namespace zuv
