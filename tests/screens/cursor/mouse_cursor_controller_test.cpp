#include "screens/cursor/mouse_cursor_controller.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(MouseCursor, TheTierFollowsTheScreenHeight) {
    const struct {
        float height;
        int tier;
    } cases[] = {{720, 1}, {959, 1}, {960, 2}, {1600, 2}, {1601, 3}};
    for (const auto& one : cases) {
        EXPECT_EQ(mouse_cursor_controller::screen_tier(one.height), one.tier) << one.height;
    }
}

// The drawing cursor's hot spot is the middle of its picture, halved in whole pixels; a tier that is not one keeps the
// pictures, and an empty picture keeps the hot spot.
TEST(MouseCursor, TheDrawingHotSpotIsTheMiddleOfItsPicture) {
    TestEngine engine({.screen_size = {1280, 1700}});
    mouse_cursor_controller& cursors = *mouse_cursor_controller::Instance();
    EXPECT_EQ(cursors.current_cursorTexture_draw(), &cursors.cursorTexture_draw[2]);
    cursors.cursorTexture_draw[0] = Bitmap({31, 31});
    cursors.cursorTexture_draw[1] = Bitmap({32, 32});
    cursors.cursorTexture_draw[2] = Bitmap();
    const struct {
        int tier;
        const Bitmap* picture;
        IVec2 centre;
    } cases[] = {
        {1, &cursors.cursorTexture_draw[0], {15, 15}},
        {2, &cursors.cursorTexture_draw[1], {16, 16}},
        {7, &cursors.cursorTexture_draw[1], {16, 16}},
        {3, &cursors.cursorTexture_draw[2], {16, 16}},
    };
    for (const auto& one : cases) {
        cursors.set_cursor_image_size(one.tier);
        EXPECT_EQ(cursors.current_cursorTexture_draw(), one.picture) << one.tier;
        EXPECT_EQ(cursors.hotSpot_centre(), one.centre) << one.tier;
        EXPECT_EQ(cursors.hotSpot_normal(), IVec2(15, 15));
    }
}

} // namespace
} // namespace zuv
