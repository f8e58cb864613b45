/*
 * Runs the camera in a real level scene and reads its position and field of view after a number of
 * frames. The tests cover the resting distance, the cuts of the celebration and the replay views.
 * The camera settles over time, so the distances are checked only after several hundred frames.
 */
#include "core/camera/camera_movements.h"
#include "effects/effects_manager.h"
#include "engine/render/camera.h"
#include "music/music_clock.h"
#include "state/store/settings.h"
#include "support/test_level_scene.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

class GameCamera : public testing::Test, public TestLevelScene {
protected:
    static Vec3 place() { return Camera_Movements_2::find()->node().position(); }
};

TEST_F(GameCamera, KeepsADistanceByThePhaseTheLevelsSizeAndThePlayersHeight) {
    open(floor_level());
    frames(400);
    EXPECT_NEAR(place().z, -70 - 22.5, 0.1);
    start();
    frames(400);
    // That is -23 - 11.4 - 5.25 = -39.65, much closer than the -92.5 held before the start.
    EXPECT_NEAR(place().z, -23 - 1.9 * 6 - 5.25, 0.1);
    EXPECT_EQ(Vec2(place()), Vec2(0));
}

TEST_F(GameCamera, CutsThroughItsPlacesOnTheBeatUntilTheReset) {
    Level level = floor_level({{7, 5, CELL_ID::COIN}});
    level.set_camera_effect(5);
    open(level);
    start();
    play_to_the_end();
    EXPECT_EQ(place(), Vec3(50, 80, -85));

    // The places are compared exactly, so a camera that drifted between cuts would add an entry
    // for every frame. Three entries, eight steps apart, mean it stands still in between.
    std::vector<int> cut_steps;
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = place();
        frames();
        if (place() != before) {
            cut_steps.push_back(AUDIO_TIME_SETTER::active_audio_segment);
        }
    }
    EXPECT_THAT(cut_steps, testing::ElementsAre(11, 19, 27));
    EXPECT_EQ(Vec2(place()), Vec2(-60, 50));

    game().Reset();
    frames();
    EXPECT_EQ(Vec2(place()), Vec2(0));
    EXPECT_FALSE(EFFECTS_MANAGER::CELEBRATION_ACTIVE);
}

TEST_F(GameCamera, AReplayCameraFollowsTheFigureAndAnUnknownOneIsPlain) {
    open(floor_level());
    start();
    const Camera& camera = Camera_Movements_2::find()->camera();
    // The replay is switched on by hand, so no win is needed to reach this view.
    EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE = true;
    SaveDataManager::INSTANT_REPLAY_INDEX = 11;
    frames(300);
    EXPECT_NEAR(camera.field_of_view, 15, 0.1);
    EXPECT_NEAR(camera.to_screen(player().GetPlayerGraphicPos()).y, 360, 1);

    // An index without a view of its own must bring the field of view to 40, not leave it at the
    // 15 of the last replay.
    SaveDataManager::INSTANT_REPLAY_INDEX = 99;
    frames(300);
    EXPECT_NEAR(camera.field_of_view, 40, 0.1);
}

} // namespace
} // namespace zuv
