/*
 * Opens small levels and inspects the nodes drawn below the disc: their place, material and
 * visibility. Most tests step an exact number of frames, because arriving, dissolving and flashing
 * each run for a fixed time. Several reset the game midway to check that the effect is undone and
 * the cells return.
 */
#include "core/disc/level_generator.h"
#include "core/disc/level_schematic_manager.h"
#include "core/disc/platform_controller.h"
#include "core/status/play_modes.h"
#include "effects/colours/theme.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_level_scene.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using enum CELL_ID;

class Disc : public testing::Test, public TestLevelScene {
protected:
    static Node& disc() { return LevelSchematicManager::find()->node(); }
    static LevelGenerator& generator() { return *LevelGenerator::find(); }

    // A cell in flight has another depth and a dissolved one is switched off, so only arrived,
    // visible cells count. The comparison with 0 is exact, so arrival must end on 0 itself.
    static int cells_in_place() {
        return static_cast<int>(std::ranges::count_if(disc().children(), [](const Node* cell) {
            return cell->get<platform_controller>() && cell->get<MeshRenderer>()->enabled() && cell->position().z == 0;
        }));
    }

    /// A level of one wedge, which has arrived.
    MeshRenderer& open_one(CELL_ID kind) {
        Level level;
        level.set_cell(one_cell, kind);
        open(level);
        frames(60);
        return *disc().find("Wedge")->get<MeshRenderer>();
    }

    static constexpr int one_cell = Utilities::cell_index(9, 0);
};

TEST_F(Disc, CellsAreDrawnWhereTheGridHasThem) {
    // Rings 19 and 20 lie on either side of the change from 32 to 64 segments. The four indices
    // are 64, 639, 673 and 1087.
    for (const PlacedCell& cell : {PlacedCell{2, 0, NORMAL}, {19, 31, JUMP}, {20, 33, COIN}, {26, 63, DEATH}}) {
        const int index = Utilities::cell_index(cell.ring, cell.segment);
        Level level;
        level.set_cell(index, cell.kind);
        open(level);
        const auto& shown = *disc().get_below<MeshRenderer>();
        // Goes the opposite way from the generator: from the middle of the drawn mesh back to a
        // cell index, with the disc's present angle taken into account.
        const Vec3 middle = shown.node().to_world(shown.mesh->centre());
        EXPECT_EQ(Utilities::GetArrayIndexFromPosition(middle.x, middle.y, disc().angle()), index);
        EXPECT_EQ(LevelGenerator::MAX_LAYER_FOR_LEVEL, cell.ring);
    }
}

TEST_F(Disc, NothingOfTheLastLevelIsLeftInOneWithoutWedges) {
    open(floor_level({{25, 0, NORMAL}}));
    Level level;
    level.set_background(37);
    level.set_cell(one_cell, COIN);
    open(level);
    // The level before reached ring 25, so a maximum that was only ever raised would still say 25.
    EXPECT_EQ(LevelGenerator::MAX_LAYER_FOR_LEVEL, 9);
    EXPECT_EQ(to_bytes(disc().get_below<MeshRenderer>()->material->colour), rgb(0x552fff));
}

TEST_F(Disc, CellsFlyInAndDissolveAndAResetStopsTheDissolving) {
    open(floor_level({{7, 5, COIN}}));
    frames(40);
    EXPECT_EQ(cells_in_place(), 0);
    frames(35);
    EXPECT_EQ(cells_in_place(), 33);

    // Nothing has gone after 30 frames and everything has after 51, so the cells do not vanish at
    // once.
    generator().make_platforms_dissolve();
    frames(30);
    EXPECT_EQ(cells_in_place(), 33);
    frames(21);
    EXPECT_EQ(cells_in_place(), 0);

    // The reset comes 10 frames in. The 75 frames after it would be ample for the dissolving to
    // finish, so all 33 cells in place prove that it was stopped.
    generator().make_platforms_dissolve();
    frames(10);
    game().Reset();
    frames(75);
    EXPECT_EQ(cells_in_place(), 33);
}

TEST_F(Disc, AFlashIsPrivateHoldsInAPauseAndEndsInTheSharedMaterial) {
    const MeshRenderer& wedge = open_one(JUMP);
    generator().make_this_platform_go_white(one_cell);
    PauseManager::game_paused = true;
    // Longer than the 55 frames a flash lasts, so a flash that ran on during the pause would be
    // over by now.
    frames(100);
    EXPECT_EQ(to_bytes(wedge.material->colour), rgb(0xffffff));
    // The shared material keeps its colour, so other cells of this kind do not flash along.
    EXPECT_EQ(to_bytes(Colours::block_material(JUMP)->colour), rgb(0x3adcff));

    PauseManager::game_paused = false;
    frames(54);
    // Compares the material itself, not its colour: on frame 54 the wedge still has its own, and
    // one frame later the shared one is back.
    EXPECT_NE(wedge.material, Colours::block_material(JUMP));
    frames();
    EXPECT_EQ(wedge.material, Colours::block_material(JUMP));
}

TEST_F(Disc, AFadingPlatformVanishesUntilTheReset) {
    const MeshRenderer& wedge = open_one(FADE);
    generator().make_this_platform_go_white(one_cell);
    // The length of a flash, after which this kind is hidden instead of returning to its usual
    // look.
    frames(55);
    EXPECT_FALSE(wedge.enabled());
    game().Reset();
    frames(60);
    EXPECT_TRUE(wedge.enabled());
    EXPECT_EQ(wedge.material, Colours::block_material(FADE));
}

TEST_F(Disc, TheFigureStandsOnTheDrawnFloorInBothHalves) {
    Level bowl;
    // Segments 0 to 16 stay empty, so the figure comes to rest below the centre of the disc, on a
    // surface at -4.75.
    for (int segment = 17; segment < 32; ++segment) {
        bowl.set_cell(Utilities::cell_index(6, segment), NORMAL);
    }
    for (const auto& [level, surface] : {std::pair(floor_level(), 5.5F), std::pair(bowl, -4.75F)}) {
        open(level);
        start();
        play_to_tick(100);
        EXPECT_NEAR(player().GetPlayerGraphicPos().y, surface + GlobalSettings::PLAYER_HEIGHT / 2, 0.001);
        // The manager gives the position in the disc's own space. Turned into world space, it must
        // meet the figure that is drawn.
        const Vec3 on_disc = disc().to_world(LevelSchematicManager::find()->GetPlayerPosition(0));
        EXPECT_LT(glm::distance(on_disc, player().GetPlayerGraphicPos()), 0.01);
    }
}

} // namespace
} // namespace zuv
