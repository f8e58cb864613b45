/*
 * Drives the widgets through simulated input at screen positions, much as a player would, and
 * checks clicks, layout and what is shown. Buttons made by the fixture add their name to one
 * string when clicked, so the string tells which control answered and in what order. Changes to
 * the screen or to a layout take effect in a frame, so tests run one before they read sizes and
 * positions.
 */
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

/// A screen of 400 by 400 pixels under an overlay canvas whose units are pixels.
class Widgets : public testing::Test, public TestEngine {
protected:
    Widgets() : TestEngine({.screen_size = {400, 400}}) { canvas.add<OverlayCanvas>(Vec2(200, 400), 0.5F); }

    // Turns a position counted from the middle of the canvas into one on the screen.
    static Vec2 pixel(float x, float y) { return {200 + x, 200 + y}; }

    Button& add_button(Node& parent, const std::string& name) {
        // The name is copied into the action, because the argument may be gone by the time of a
        // click.
        return make_button(add_image(parent).sized(100, 100), name).does([this, name] { clicks += name; });
    }

    Node& canvas = scene.add_child();
    std::string clicks;
};

TEST_F(Widgets, AnchorsFollowTheScreen) {
    Rect& bar = add_rect(canvas);
    bar.set_anchors({0, 1}, {0.5F, 1});
    bar.set_offsets({10, -50}, {-20, 0});
    const Rect& badge = add_rect(bar.node()).anchored({1, 0.5F}, {-5, 0});
    // The canvas is 400 wide and centred, so the bar runs from -200 + 10 to 0 - 20, which is 170.
    // The badge sits 5 left of its right edge, at -25.
    EXPECT_EQ(bar.size(), Vec2(170, 50));
    EXPECT_EQ(Vec2(badge.node().world_position()), Vec2(-25, 175));

    platform().set_resolution({1600, 800}, false);
    frames();
    // The expected sizes fit a scale that is the smaller of width / 200 and height / 400. Here
    // that is 2, so the canvas is 800 wide and the bar 400 - 30 = 370.
    EXPECT_EQ(bar.size(), Vec2(370, 50));
    EXPECT_EQ(Vec2(badge.node().world_position()), Vec2(-50, 350));

    platform().set_resolution({100, 400}, false);
    frames();
    // The width decides now: the scale is 0.5, and 400 pixels of height become 800 units.
    EXPECT_EQ(canvas.get<Rect>()->size(), Vec2(200, 800));
}

TEST_F(Widgets, AClickIsAPressAndAReleaseOnTheTopmostControl) {
    for (const bool touch : {false, true}) {
        input().set_mouse_as_touch(touch);
        clicks.clear();
        canvas.destroy_children();
        const Button& under = add_button(canvas, "a");
        // Lies on top of its button and takes no clicks itself, so a click on it must reach the
        // button.
        add_image(add_button(canvas, "b").at(60, 0).node()).sized(20, 20);

        button_down(pixel(-20, 0));
        EXPECT_EQ(clicks, "");
        button_up();
        frames();
        // A mouse still rests on the button after the release, while a lifted finger rests
        // nowhere.
        EXPECT_EQ(under.hovered(), !touch);
        click(pixel(30, 0));
        click(pixel(60, 0));
        // Pressed on one button and released on the other, so neither is clicked.
        drag(pixel(-20, 0), pixel(60, 0), 3);
        EXPECT_EQ(clicks, "abb");
    }
}

TEST_F(Widgets, GroupsFadeAndGuardWhatIsBelowThem) {
    add_button(canvas, "behind");
    Node& outer = add_rect(canvas).node();
    auto& group = outer.add<Group>();
    Button& button = add_button(outer, "front");
    // An alpha of 7 counts as 1; otherwise the half of the outer group would not show as half of
    // white over black, about 128.
    button.node().add<Group>().set_alpha(7);
    group.set_alpha(0.5F);
    canvas.child(0)->get<Image>()->colour = rgb(0x000000);
    EXPECT_NEAR(renderer().capture().at(200, 200).r, 128, 2);

    // The group no longer reacts but still stops the pointer, so the button behind stays out of
    // reach until the group lets the pointer through.
    group.interactable = false;
    click(pixel(0, 0));
    EXPECT_FALSE(press("front"));
    EXPECT_FALSE(press("behind"));
    group.takes_pointer = false;
    EXPECT_TRUE(press("behind"));
    EXPECT_EQ(clicks, "behind");
}

TEST_F(Widgets, AnActionMayDestroyItsButtonAndItsScene) {
    Button& button = add_button(canvas, "a");
    // Actions add up and run in order: the fixture's own one records "a", this one destroys the
    // scene and goes on using its button, and the one after it must not run.
    button.does([&] {
        scene.destroy();
        add_text(button.node(), "too late").at(1, 1).sized(5, 5);
    });
    button.does([] { FAIL() << "its button had gone"; });
    EXPECT_TRUE(press("a"));
    frames(2);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Widgets, AClickFindsItsControlOnATurnedAndClippedWorldCanvas) {
    auto& camera = scene.add_child().add<Camera>();
    camera.node().set_position({20, 0, -500});
    Node& plane = scene.add_child();
    plane.add<WorldCanvas>();
    plane.set_rotation(euler_rotation({20, 40, 30}));
    Rect& window = add_rect(plane, {200, 100});
    window.clips = true;
    add_text(add_button(window.node(), "a").at(-50, 0).node(), "seen", {.size = 20}).sized(60, 30);
    add_button(window.node(), "b").at(100, 0);
    add_text(add_button(window.node(), "c").at(0, 120).node(), "cut off", {.size = 20}).sized(60, 30);

    // The window covers x from -100 to 100 and y from -50 to 50. The points at 103 and at y 120
    // lie on buttons but outside the window, and the one at 3 lies in the gap, so these add only a
    // dot.
    for (const Vec2 point :
         {Vec2(-97, 47), Vec2(-3, -47), Vec2(3, 0), Vec2(53, 0), Vec2(97, 47), Vec2(103, 0), Vec2(0, 120)}) {
        click(camera.to_screen(plane.to_world({point, 0})));
        clicks += '.';
    }
    EXPECT_EQ(clicks, "a.a..b.b...");
    const ScreenContents contents = inspect_screen();
    // This button is cut in half by the window but can still be reached; the other one lies wholly
    // outside.
    EXPECT_TRUE(contents.control("b"));
    EXPECT_FALSE(contents.control("c"));
    EXPECT_THAT(contents.texts, testing::ElementsAre(testing::Field(&ScreenContents::ShownText::text, "seen")));

    plane.set_layer(Layer{1});
    EXPECT_FALSE(press("a"));
}

TEST_F(Widgets, AScrollViewDragsGlidesAndStopsAtItsEnds) {
    ScrollView& view = add_scroll_view(canvas).sized(200, 200);
    // Scaled by 2 the content is 1200 high in a view of 200, which leaves 1000 to scroll.
    Rect& content = add_rect(view.node(), {100, 600}).scaled(2);
    add_button(content.node(), "a").stretched();
    view.set_content(content);
    view.set_position(0);

    // Five pixels are too little for a drag, so this still counts as a click.
    drag(pixel(0, 0), pixel(0, -5), 2);
    EXPECT_EQ(clicks, "a");
    drag(pixel(0, 90), pixel(0, -30), 6);
    EXPECT_EQ(clicks, "a");
    const float released_at = view.position();
    // A drag of 120 out of 1000 gives at most 0.12. The content then glides on by itself after the
    // release.
    EXPECT_NEAR(released_at, 0.11, 0.015);
    frames(30);
    EXPECT_GT(view.position(), released_at + 0.1F);

    turn_wheel(100);
    frames(30);
    EXPECT_EQ(view.position(), 1);

    // Shorter than the view now, the content rests with its top at the top of the view, at y 100.
    content.pivoted({0.5F, 1}).sized(100, 20);
    frames();
    EXPECT_NEAR(content.node().position().y, 100, 1e-3);
}

TEST_F(Widgets, LayoutsPlaceTheActiveChildren) {
    Node& holder = add_rect(canvas, {200, 200}).node();
    for (int count = 0; count < 5; ++count) {
        add_rect(holder, {30, 30});
    }
    holder.child(1)->set_active(false);
    const auto place = [&](int index) { return Vec2(holder.child(index)->position()); };

    auto& row = holder.add<RowLayout>();
    row.spacing = 10;
    frames();
    // Four active children of 30 with gaps of 10 are 150 wide, so the centres run from -60 to 60;
    // the inactive one takes no room.
    EXPECT_EQ(place(0), Vec2(-60, 0));
    EXPECT_EQ(place(4), Vec2(60, 0));

    // Removed first, so that the two layouts do not place the same children.
    row.remove();
    auto& grid = holder.add<GridLayout>();
    grid.cell = {40, 20};
    grid.spacing = {10, 5};
    grid.columns = 3;
    grid.start = GridLayout::Corner::lower_left;
    grid.alignment = {0.5F, 0};
    grid.padding.bottom = 30;
    frames();
    // The columns lie at -50, 0 and 50, and the lowest row at -100 + 30 + 10 = -60. Child 2 is the
    // second active one; child 4 is the fourth and starts the next row, 25 higher.
    EXPECT_EQ(place(2), Vec2(0, -60));
    EXPECT_EQ(place(4), Vec2(-50, -35));
}

TEST_F(Widgets, OneToggleOfAGroupIsOn) {
    auto& group = canvas.add<ToggleGroup>();
    auto& left = add_image(canvas).at(-100, 0).node().add<Toggle>().within(group).named("left");
    auto& right = add_image(canvas).at(100, 0).node().add<Toggle>().within(group).named("right");
    // The second press on the right toggle leaves it on, because the group must keep one on.
    EXPECT_TRUE(press("left") && press("right") && press("right"));
    EXPECT_FALSE(left.on());
    EXPECT_TRUE(right.on());

    group.allow_none = true;
    EXPECT_TRUE(press("right"));
    EXPECT_FALSE(right.on());
}

TEST_F(Widgets, ATextFieldEditsByCharactersWithinItsLimit) {
    auto& field = add_image(canvas).node().add<TextField>(TextStyle{}).limited(5).named("name");
    // Typed before the field has been pressed, so it goes nowhere.
    type("unheard");
    ASSERT_TRUE(press("name"));
    type("aé语");
    // Puts the caret before the last character, so backspace takes the accented letter as a whole.
    key(Key::left);
    key(Key::backspace);
    EXPECT_EQ(field.text(), "a语");

    machine().send(input_event::Composing{"に"});
    // Goes to the text being composed, so the "a" before it stays.
    key(Key::backspace);
    EXPECT_EQ(inspect_screen().texts.at(0).text, "aに语");
    type("日");
    platform().set_clipboard("x\ny too long");
    key_down(Key::left_control);
    key(key_for('v'));
    key_up(Key::left_control);
    // The field held three characters of five, so two fit: the line break is left out and the
    // paste stops after "xy".
    EXPECT_EQ(field.text(), "a日xy语");

    field.masked();
    // A click outside takes the input away from the field, so backspace removes nothing and five
    // marks are left, one for each character.
    click(pixel(190, 190));
    key(Key::backspace);
    EXPECT_EQ(inspect_screen().texts.at(0).text, "•••••");
}

} // namespace
} // namespace zuv
