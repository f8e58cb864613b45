#include "engine/text/icons.h"
#include "popups/effects/effect_pictures.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;

// Every effect's picture is an icon the font has; an item outside the lists shows the first picture.
TEST(EffectPictures, EachItemHasAnIconOfTheFont) {
    const TestEngine game;
    for (int item = 0; item <= 13; ++item) {
        EXPECT_TRUE(has_icon(camera_effect_picture(item))) << "camera " << item << " " << camera_effect_picture(item);
    }
    for (int item = 0; item <= 8; ++item) {
        EXPECT_TRUE(has_icon(firework_picture(item))) << "firework " << item << " " << firework_picture(item);
    }
    EXPECT_EQ(camera_effect_picture(14), camera_effect_picture(0));
    EXPECT_EQ(firework_picture(-1), firework_picture(0));
}

} // namespace
} // namespace zuv
