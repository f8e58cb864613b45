#include "engine/scene/node.h"
#include "screens/debug/marker_debug.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// A hundred single-precision steps of 0.01 from 1 leave a sliver above 0: the marker goes on its 101st frame.
TEST(MarkerDebug, NarrowsAndGoesOnItsHundredAndFirstFrame) {
    TestEngine engine;
    Ref<Node> marker = &engine.scene.add_child("Marker");
    Ref<marker_debug> narrowing = &marker->add<marker_debug>();

    engine.frames(1);
    EXPECT_EQ(marker->scale(), Vec3(0.99F, 200, 1));
    engine.frames(99);
    ASSERT_TRUE(marker);
    EXPECT_GT(narrowing->this_scale_x, 0);
    EXPECT_LT(narrowing->this_scale_x, 0.00001F);
    engine.frames(1);
    EXPECT_FALSE(marker);
}

} // namespace
} // namespace zuv
