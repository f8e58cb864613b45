/*
 * Follows a level name card frame by frame: it gains 0.1 alpha a frame up to 1 at frame 10, holds
 * through frame 50, starts to fade at frame 51 and is gone at frame 101.
 */
#include "menu/level_number_inactive.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(LevelNameCard, FadesInHoldsFadesOutAndGoes) {
    TestEngine game;
    // The Ref turns false when its node goes, which lets the last check ask after the card.
    Ref<Node> card = &game.scene.add_child("card");
    const auto& fade = card->add<level_number_inactive>();
    EXPECT_EQ(card->get<Group>()->alpha(), 0);
    game.frames(1);
    EXPECT_FLOAT_EQ(fade.alpha(), 0.1F);
    game.frames(9);
    EXPECT_FLOAT_EQ(fade.alpha(), 1);
    game.frames(40);
    EXPECT_FLOAT_EQ(card->get<Group>()->alpha(), 1) << "frame 50 holds";
    game.frames(1);
    EXPECT_FLOAT_EQ(fade.alpha(), 0.9F);
    game.frames(49);
    ASSERT_TRUE(card) << "still there at frame 100";
    game.frames(1);
    EXPECT_FALSE(card);
}

} // namespace
} // namespace zuv
