/*
 * Builds buttons, toggles and scrolling lists under one 600 x 600 parent and reads the outcome
 * back from the scene nodes: boxes, child order, text and colour. The fixture's helper fills in
 * default arguments, so a case names only what it is about. Many results depend on shared static
 * state such as the game mode, world index, ads left and current currency. A test must therefore
 * set that state before it builds the button, and a value left behind carries into the next test.
 */
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/widgets/canvas.h"
#include "state/levels/worlds.h"
#include "state/store/offers.h"
#include "support/test_engine.h"
#include "ui/buttons/button_content.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/competition_countdown.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace BUTTONS;

class ButtonFactory : public testing::Test, public TestEngine {
protected:
    ButtonFactory() { canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F); }

    // The order of arguments differs from the factory's: place and height come before content and
    // paint here, because the layout cases vary them most and leave the rest at the defaults.
    Button& make(Width width, Across across, Height height, Content content = Content::ok, Paint paint = Paint::white,
                 Face face = Face::filled) {
        return make_dynamic_button(parent, width, content, paint, across, height, face);
    }

    // The canvas must stay declared before the parent, whose initialiser uses it. Both nodes exist
    // by the time the constructor body adds the OverlayCanvas.
    Node& canvas = scene.add_child("canvas");
    Node& parent = add_rect(canvas, {600, 600}).node();
};

TEST_F(ButtonFactory, WidthPlaceAndHeightGiveTheRectangle) {
    const struct {
        Width width;
        Across across;
        Height height;
        Box box; // in the parent's space, whose centre is the origin
    } cases[] = {
        {Width::wide, Across::centre, Height::small_footer, {{-220, -148}, {220, -72}}},
        {Width::half, Across::left, Height::y_minus_38, {{-250, -76}, {-20, 0}}},
        {Width::half_label, Across::right, Height::medium_footer, {{20, -283}, {250, -207}}},
        {Width::edge_square, Across::slot_4, Height::y_20, {{75, -18}, {225, 58}}},
        {Width::edge_square, Across::left, Height::y_20, {{-225, -18}, {-149, 58}}},
        {Width::grid, Across::slot_7, Height::pause_footer, {{100, -313}, {250, -237}}},
        {Width::pair_140, Across::right, Height::above_pause_footer, {{6, -348}, {146, -272}}},
        {Width::fixed_250, Across::centre, Height::y_440, {{-125, -38}, {125, 38}}},
        // Codes outside the tables keep the template: 200 x 76 in the middle.
        {Width::square, Across::left, Height::y_440, {{-100, -38}, {100, 38}}},
        {Width::wide, Across::centre, Height{0}, {{-220, -38}, {220, 38}}},
        {Width::wide, Across::centre, Height{43}, {{-220, -38}, {220, 38}}},
    };
    // Each expected box is a centre plus or minus half a size. For wide, centre and small_footer,
    // 440 x 76 around (0, -110) gives x from -220 to 220 and y from -148 to -72. The place can
    // change the width too: edge_square is 150 wide at slot_4 but 76 wide at the left.
    for (const auto& [width, across, height, box] : cases) {
        const Button& button = make(width, across, height);
        // The button's box is in its own space, so the node's position is added to bring it into
        // the parent's. Comparing the sum keeps the test independent of how the offset is shared
        // between node and box.
        const Box shown = button.rect().box();
        const Vec2 at = button.node().position();
        SCOPED_TRACE(fmt::format("width {} across {} height {}", static_cast<int>(width), static_cast<int>(across),
                                 static_cast<int>(height)));
        EXPECT_EQ(Vec2(shown.min) + at, box.min);
        EXPECT_EQ(Vec2(shown.max) + at, box.max);
    }
}

TEST_F(ButtonFactory, APlainButtonIsARoundFaceWhereItIsAskedOnItsParent) {
    const Button& button = generic_button(0, -30, parent);
    EXPECT_EQ(button.node().parent(), &parent);
    EXPECT_EQ(Vec2(button.node().position()), Vec2(0, -30));
    EXPECT_EQ(button.rect().box().max - button.rect().box().min, Vec2(76, 76));
}

TEST_F(ButtonFactory, OutlinesGiveMostLabelsTheAccent) {
    // Reads the first child as the label without a check, so it suits only contents that start
    // with their text. One such as solution_locked starts with an image instead.
    const auto label_colour = [this](Content content, Paint paint, Face face) {
        return make(Width::wide, Across::centre, Height::y_20, content, paint, face)
            .node()
            .child(0)
            ->get<Text>()
            ->style.colour;
    };
    // Confirm keeps the background colour even on a green outline, while creator takes the green
    // accent there and returns to the background colour on a filled face.
    EXPECT_EQ(label_colour(Content::confirm, Paint::green, Face::wireframe), Colour(Colours::background));
    EXPECT_EQ(label_colour(Content::creator, Paint::green, Face::wireframe), Colour(Colours::menu_green));
    EXPECT_EQ(label_colour(Content::creator, Paint::green, Face::filled), Colour(Colours::background));
    EXPECT_EQ(label_colour(Content::creator, Paint::bits, Face::wireframe), Colour(Colours::white));
    EXPECT_EQ(label_colour(Content::creator, Paint::plain_dark, Face::wireframe), Colour(Colours::default_button));
}

TEST_F(ButtonFactory, TheWorldColourFollowsTheMode) {
    // The index picks the entry of the offline colour table, here entry 3. The online mode ignores
    // it and uses one fixed accent.
    SaveDataManager::currentWorldIndex = 3;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    EXPECT_EQ(colouring(Paint::world).face, Colour(Colours::PLAY_menu_colour_[3]));
    GameManager::GAME_MODE = GAMEMODE::ONLINE;
    EXPECT_EQ(colouring(Paint::world).accent, Colour(Colours::UI_explore));
    GameManager::GAME_MODE = GAMEMODE::LEVEL_EDITOR;
    EXPECT_EQ(colouring(Paint::world).face, std::nullopt);
    EXPECT_EQ(colouring(Paint::world).accent, Colour(Colours::white));
    // A paint code without a colour of its own also yields no face, rather than a default one.
    EXPECT_EQ(colouring(Paint{27}).face, std::nullopt);
    // The mode is static, so it is put back for the tests that follow.
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
}

TEST_F(ButtonFactory, ContentComesInItsOrderAndTheKeptElementsAreTheNewest) {
    Text_Data::PLAY_solution = "solution";
    const Button& first = make(Width::wide, Across::centre, Height::y_20, Content::solution_locked, Paint::explore);
    // An assertion rather than an expectation, because the lines below dereference both children.
    ASSERT_EQ(first.node().child_count(), 2);
    EXPECT_NE(first.node().child(0)->get<Image>(), nullptr);
    EXPECT_EQ(first.node().child(1)->get<Text>()->text(), "solution");
    EXPECT_EQ(first.node().child(1)->get<Text>()->style.colour, Colour(Colours::UI_explore));

    const Button& second = make(Width::wide, Across::centre, Height::y_20, Content::resume);
    // The kept handles are shared by all buttons and move only when a new element of their kind is
    // made. Resume makes an image, so butt_image now points into the second button. It makes no
    // solution text, so that handle still points into the first.
    EXPECT_EQ(butt_image.get(), second.node().child(0)->get<Image>());
    EXPECT_EQ(solution.get(), first.node().child(1)->get<Text>());
    EXPECT_EQ(make(Width::wide, Across::centre, Height::y_20, Content{22}).node().child_count(), 0);
}

// The skip-level ad button offers the ad while one is left, and otherwise counts down the wait, whole days in the
// hours; once the wait is over the allowance is full again. The advert card's own button only skips.
TEST_F(ButtonFactory, TheSkipAdButtonCountsDownTheWaitForTheNextAd) {
    Text_Data::SHOP_watch_ad = "watch ad";
    Text_Data::SHOP_skip_advert = "skip";
    // The first case keeps its one ad although a full day of delay is set, so the delay counts
    // only at zero ads. 3661 seconds are 3600 + 60 + 1, hence 01:01:01. In the last case both are
    // zero, and the allowance is refilled to its maximum.
    const struct {
        int remaining;
        int delay;
        const char* shown;
        int remaining_after;
    } cases[] = {
        {1, 86400, "watch ad", 1},
        {0, 86400, "24:00:00", 0},
        {0, 3661, "01:01:01", 0},
        {0, 0, "watch ad", GlobalSettings::MAX_NUMBER_SKIP_LEVEL_ADS},
    };
    for (const auto& one : cases) {
        SaveDataManager::ADS_remaining_this_sesion = one.remaining;
        SaveDataManager::set_delay_until_next_skip_ads(one.delay);
        const Button& button = make(Width::wide, Across::centre, Height::y_20, Content::skip_ad);
        // Label and allowance are checked after a frame has run, so the countdown has had its
        // update.
        frames(1);
        EXPECT_EQ(button.node().child(0)->get<Text>()->text(), one.shown) << one.remaining << " " << one.delay;
        EXPECT_EQ(SaveDataManager::ADS_remaining_this_sesion, one.remaining_after);
    }
    SaveDataManager::ADS_remaining_this_sesion = 0;
    const Button& skip = make(Width::wide, Across::centre, Height::y_20, Content::skip_advert);
    EXPECT_EQ(skip.node().child(0)->get<Text>()->text(), "skip");
    // A wait that has already passed is shown as zero, not as a negative time.
    EXPECT_EQ(clock_text(-5), "00:00:00");
}

TEST_F(ButtonFactory, APriceShowsItsCurrencyOrNothing) {
    POP_UP_generic::this_coin_cost = 250;
    POP_UP_generic::CURRENT_CURRENCY = 3;
    const Button& deltas = make(Width::wide, Across::centre, Height::y_20, Content::price);
    ASSERT_EQ(deltas.node().child_count(), 1);
    EXPECT_EQ(deltas.node().child(0)->get<Text>()->text(), "250");
    // Currency 0 has nothing to show, so the button gets no child at all, not even an empty label.
    POP_UP_generic::CURRENT_CURRENCY = 0;
    EXPECT_EQ(make(Width::wide, Across::centre, Height::y_20, Content::price).node().child_count(), 0);
}

TEST_F(ButtonFactory, AListGrowsByItsRowsAndATogglePlacesItsHeightOnlyWhenAsked) {
    // The height is the number of rows, rounded up, times 165, plus 50. Seven items in three
    // columns need 3 rows: 3 * 165 + 50 = 545, the same as nine items. An empty list keeps just
    // the 50. Cell size and spacing, 120 + 40 = 160, do not enter into it.
    const struct {
        float count;
        float height;
    } lists[] = {{7, 545}, {0, 50}, {9, 545}};
    for (const auto& [count, height] : lists) {
        ScrollView& view = scrolling_canvas(parent, {.num_levels_float = count,
                                                     .cell_size = {120, 120},
                                                     .spacing = {40, 40},
                                                     .num_columns = 3,
                                                     .scroller_buttons_size_multiplier = 165,
                                                     .scroller_constant = 50,
                                                     .start_corner = 1});
        EXPECT_EQ(view.content()->size().y, height) << count;
        EXPECT_EQ(view.node().child(0)->name(), "container");
        // Shorter than its window, the list stands at the window's top, though it fills from the bottom.
        frames(1);
        // The window's origin is its centre, so its top edge lies at half its height. The
        // container's top edge, position plus box maximum, must meet it.
        const Rect& container = *view.content();
        EXPECT_FLOAT_EQ(container.node().position().y + container.box().max.y, view.node().get<Rect>()->size().y / 2)
            << count;
    }
    // A last argument of 0 leaves the toggle's centre at y 0, while 18 below moves it to y 1.
    // Position and box centre are summed, as for the buttons.
    EXPECT_EQ(make_dynamic_button_toggle(parent, 1, 1, 1, 0).node().position().y +
                  make_dynamic_button_toggle(parent, 1, 1, 1, 0).rect().box().centre().y,
              0);
    const Toggle& raised = make_dynamic_button_toggle(parent, 1, 1, 1, 18);
    EXPECT_EQ(raised.node().position().y + raised.rect().box().centre().y, 1);
}

} // namespace
} // namespace zuv
