#pragma once

#include "core/game/game_mode.h"
#include "core/rules/events.h"
#include "engine/math/vectors.h"
#include "engine/scene/events.h"

#include <string>

// The events of the bus. Those that the physics raises are in core/rules/events.h; the player passes them on.

namespace zuv {

class AudioSourceSequencer;
class Node;

// An attempt, in the order of its life.

/// Everything goes back to how it was before the start. The managers' own resets and the new coins follow.
struct ResetEvent {};

struct OnCoinSpawned {};

/// The start spin has ended. The next step is tick 1.
struct GameStartEvent {};

struct PauseEvent {
    bool paused = false;
};

/// Follows a death; the music is silent until the next reset.
struct mute_music {};

/// A daily challenge for bits has been won, perhaps with coins left. The fireworks of the last coin are due.
struct CoinTargetReachedEvent {};

struct EndCelebrationEvent {};

/// The celebration is over and the results are due.
struct OnLevelCompleteEvent {
    GAMEMODE mode = GAMEMODE::OFFLINE;
    int coinsInLevel = 0; ///< Those collected, which a daily challenge may leave short of all.
};

// Music and effects.

/// Asks for the ring that shows a note or a beat.
struct CoinAddedToTrackEvent {
    enum class COIN_TYPE { NORMAL, SNARE, PAD_PULSE, FINAL, KICK_EFFECT, SNARE_EFFECT, FIREWORK, MAX };

    COIN_TYPE coinType = COIN_TYPE::NORMAL;
    Vec3 pos{0};
};

struct SequencerCreatedEvent {
    AudioSourceSequencer* sequence = nullptr;
};

/// A teleport's trail has been drawn.
struct WarpEvent_finished {};

// The interface.

/// The balance of bits has changed.
struct CoinsUpdatedEvent {};

/// The editor's level has been painted or turned.
struct OnLevelChangedEvent {};

/// That the screen of this scene will show next; shared elements move to it.
struct StartTransitionToScreenEvent {
    std::string sceneName;
};

/// That a screen's zoom-in has ended: shared elements move onto it.
struct OnNewScreenActiveEvent {
    std::string sceneName;
    Node* parent = nullptr;
};

} // namespace zuv
