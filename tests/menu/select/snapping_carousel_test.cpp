#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "menu/select/snapping_carousel.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zuv {
namespace {

/// A carousel of equally wide items, padded so that the first and the last can stand in the middle.
class SnappingCarousel : public testing::Test, public TestEngine {
protected:
    SnappingCarousel() : TestEngine({.screen_size = {400, 400}}) {
        canvas.add<OverlayCanvas>(Vec2(400, 400), 0.5F);
        view.rect().set_anchors({0, 0.5F}, {1, 0.5F});
        view.rect().set_offsets({0, -60}, {0, 60});
        view.set_content(content);
        content.node().add<RowLayout>().spacing = 20;
    }

    void fill(int count) {
        auto* row = content.node().get<RowLayout>();
        for (int i = 0; i < count; ++i) {
            items.push_back(&add_rect(content.node(), {100, 100}).node().add<ScaleWhenCentred>());
            items.back()->Initialize(carousel_step(count), carousel_step(count) * static_cast<float>(i), view);
        }
        row->padding.left = row->padding.right = 150;
        content.set_size({row->width(), 100});
        row->arrange();
        helper.NumberOfScreens(count);
        frames();
    }

    /// Drags from `from` to `to` over `seconds`, lets go and lets the snap settle.
    float release(float from, float to, double seconds) {
        view.set_position(from);
        helper.OnBeginDrag();
        helper.flickStartTimeStamp -= seconds;
        view.set_position(to);
        helper.OnEndDrag();
        return helper.desiredScreenPos;
    }

    Node& canvas = scene.add_child("canvas");
    ScrollView& view = add_scroll_view(canvas, Axis::horizontal);
    Rect& content = add_rect(view.node(), {0, 100}).anchored({0, 0.5F}).pivoted({0, 0.5F});
    ScrollRectSnapHelper& helper = view.node().add<ScrollRectSnapHelper>(view);
    std::vector<ScaleWhenCentred*> items;
};

// A slow drag snaps to the nearest item; a short quick one goes one further its way, but never past either end.
TEST_F(SnappingCarousel, ADragSnapsToTheNearestItemAndAFlickToTheNextOne) {
    fill(5);
    struct Case {
        float from, to;
        double seconds;
        float snapped;
    };
    for (const Case& c : {Case{0.25F, 0.37F, 1.0, 0.25F}, Case{0.25F, 0.38F, 1.0, 0.5F}, Case{0.0F, 0.06F, 0.15, 0.25F},
                          Case{0.0F, 0.06F, 0.25, 0.0F}, Case{0.5F, 0.44F, 0.1, 0.25F}, Case{0.9F, 0.98F, 0.1, 1.0F}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " in " << c.seconds << " s");
        EXPECT_FLOAT_EQ(release(c.from, c.to, c.seconds), c.snapped);
        EXPECT_TRUE(helper.canAnimate);
    }
    frames(120);
    EXPECT_NEAR(view.position(), 1.0F, 0.01F) << "the glide runs to the snapped item";
}

// A glide set by code is not turned aside by another, but a reset stops it and lets the next one through.
TEST_F(SnappingCarousel, AGlideSetByCodeRunsToItsEndUnlessReset) {
    fill(5);
    helper.SetEndTarget(0.75F);
    helper.SetEndTarget(0.25F);
    frames(120);
    EXPECT_NEAR(view.position(), 0.75F, 0.01F);

    view.set_position(0.5F);
    helper.Reset(0.5F);
    frames(10);
    EXPECT_FLOAT_EQ(view.position(), 0.5F) << "after a reset nothing pulls it back";
    helper.SetEndTarget(0.25F);
    frames(120);
    EXPECT_NEAR(view.position(), 0.25F, 0.01F);
}

// The item in the middle is half as large again, less as it moves off, and is the only one reported in focus.
TEST_F(SnappingCarousel, TheCentredItemGrowsAndIsReportedInFocus) {
    fill(5);
    std::vector<int> focussed(5);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->AddListener([&focussed, i] { ++focussed[i]; });
    }
    struct Case {
        float position;
        float scale_of_third;
    };
    for (const Case& c : {Case{0.5F, 1.5F}, Case{0.5625F, 1.25F}, Case{0.625F, 1.0F}}) {
        view.set_position(c.position);
        frames();
        EXPECT_NEAR(items[2]->node().scale().x, c.scale_of_third, 1e-4) << c.position;
        EXPECT_NEAR(items[2]->node().scale().y, c.scale_of_third, 1e-4) << c.position;
    }
    EXPECT_EQ(focussed, (std::vector<int>{0, 0, 2, 0, 0}));
    EXPECT_FLOAT_EQ(items[0]->node().scale().x, 1) << "the others keep their own scale";
}

// A carousel of one item has no step to divide by: the item sits at 0, in focus, and a drag snaps back to it.
TEST_F(SnappingCarousel, ALoneItemStaysInTheMiddle) {
    fill(1);
    int focussed = 0;
    items[0]->AddListener([&focussed] { ++focussed; });
    EXPECT_FLOAT_EQ(helper.screenStep, 0);
    EXPECT_FLOAT_EQ(release(0, 0.3F, 0.1), 0);
    frames(30);
    EXPECT_FALSE(std::isnan(view.position()));
    reset_scroll_rect(helper, 0);
    frames(10);
    EXPECT_GE(focussed, 1);
    EXPECT_FLOAT_EQ(items[0]->node().scale().x, 1.5F);
}

} // namespace
} // namespace zuv
