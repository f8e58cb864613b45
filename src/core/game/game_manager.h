#pragma once

#include "core/events/events.h"
#include "core/game/game_mode.h"
#include "engine/math/colour.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace zuv {

class Camera_Movements_2;
class LevelGenerator;
class PlayerController;
class PlayerFigure;
class PreLevelManager;

/// Runs the attempts at one level: builds it once, resets it, and follows each attempt to its win or its death.
class GameManager final : public SceneSingleton<GameManager> {
public:
    using GAMEMODE = zuv::GAMEMODE;

    /// Set before the game scene is opened.
    static inline GAMEMODE GAME_MODE = GAMEMODE::OFFLINE;
    /// The attempt has been won.
    static inline bool level_complete = false;

    /// The other managers of the scene, which live as long as this one.
    struct Crew {
        LevelGenerator& generator;
        PlayerController& player;
        PlayerFigure& figure;
        PreLevelManager& start_sequence;
        Camera_Movements_2& camera;
    };

    explicit GameManager(Crew crew) : crew_(crew) {}

    /// Begins a new attempt. Not to be called from a listener of the physics' events.
    void Reset();
    int get_coins_collected() const;
    int get_coin_quantity() const { return coinsToCollect; }
    void DEBUG_complete_level();

    void on_create() override;
    /// Builds the level before any other component of the scene starts.
    void on_start() override;
    void on_frame() override;
    int order() const override { return -2; }

private:
    bool GenerateLevel();
    void RESET_STEP_1();
    void RESET_STEP_2();
    void paint_background(Colour colour) const;
    void change_background_colour_dynamic(CELL_ID cell) const;

    void OnCoinCollected(const OnCoinCollect& coin) const;
    void OnLevelComplete();
    void on_death();
    void on_celebration_end() const;

    Crew crew_;
    int coinsToCollect = 0;
    /// Frames since the death, while the level waits for its reset.
    std::optional<int> reset_timer;
    /// The first reset waits a frame for the share card's picture.
    bool take_screenshot = true;
};

} // namespace zuv
