/*
 * Builds the node trees of the start screen, the world carousel and the level carousel, and
 * registers a builder for each with the world. A builder puts down the fixed parts of its page,
 * then adds the screen component with references to the parts it drives. The world and level
 * screens also receive functions such as `make_unlocked_world` and `make_level` that make the
 * items of their carousels, so a carousel starts out with none. Presses go from a button's
 * callback to the screen component, which leaves for the next scene.
 */
#include "menu/select/select_scenes.h"

#include "core/status/current_popup.h"
#include "core/status/scene_names.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "menu/select/level_select_manager.h"
#include "menu/select/main_menu_screen.h"
#include "menu/select/world_select_manager.h"
#include "state/levels/worlds.h"
#include "state/store/settings.h"
#include "ui/background/colour_fading.h"
#include "ui/buttons/back_control.h"
#include "ui/layout/styles.h"
#include "ui/screens/screen_stack.h"
#include "ui/screens/shared_ui.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zuv {
namespace {

constexpr Vec2 reference_size{640, 1136};
constexpr float match = 0.55F;
// At its largest, in the middle, an item measures 450 by 600. With the spacing of 140 the next
// centre is 440 away, so the neighbour begins at 440 - 150 = 290 and its edge shows on a page 640
// wide, which reaches to 320.
constexpr Vec2 world_item{300, 400};
constexpr float level_item_side = 220;
/// The centred item grows by half: the carousel leaves it room.
constexpr float grown = 1.5F;
constexpr float bar_width = 200;
constexpr float bar_height = 14;

/// How the level carousel is drawn in an edition. The phone is too narrow for its spacing to show a neighbour beside
/// the middle level: there the carousel is drawn smaller, with its levels larger within it in the same proportion,
/// so that the middle one looks as large as on the desktop and the next one shows at the edge.
struct LevelCarouselSize {
    /// Of a level item and its parts, against the desktop's.
    float item_scale;
    /// Of the carousel's content on the page.
    float content_scale;

    // On the phone the side is 220 * 2 = 440, which the content's scale of 0.45 draws as 198.
    Vec2 item() const { return {level_item_side * item_scale, level_item_side * item_scale}; }
};

// The level carousel has a spacing of 400. At desktop size neighbouring centres are 620 apart, so
// the next level begins 510 from the middle, outside half of a 640-wide page. At the phone's size
// they are (440 + 400) * 0.45 = 378 apart and the next level begins at 279, inside it. The two
// factors belong together: a change to one alters both the drawn size and the gap.
LevelCarouselSize level_carousel_size() {
    constexpr LevelCarouselSize desktop{1, 1};
    constexpr LevelCarouselSize phone{2, 0.45F};
    return SaveDataManager::STEAM_VERSION ? desktop : phone;
}

// Worlds past the end of the table start again at its first colour: with a table of 5, world 7
// would take entry 2. `world` must not be negative, as the cast would turn it into a huge number
// and so an unrelated entry, and the table must not be empty.
Colour world_colour(int world) {
    const auto at = static_cast<std::size_t>(world) % Colours::PLAY_menu_colour_.size();
    return Colours::PLAY_menu_colour_[at];
}

/// A full-screen page of its own canvas, which the screen's zoom scales from its middle.
Rect& add_page(Node& scene, const char* name) {
    // The screen component goes on the page returned here and not on the canvas node, so the zoom
    // and the canvas's own fitting work on different nodes.
    Node& canvas = scene.add_child(name);
    canvas.add<OverlayCanvas>(reference_size, match);
    return add_rect(canvas).stretched().named("page");
}

// The circle is what gets pressed. The icon is a decorative child at 0.55 of the diameter, which
// makes it 121 wide on the start screen's button of 220.
Button& add_round_button(Node& parent, const char* icon_name, Colour colour, float diameter, std::string name) {
    Image& face = add_image(parent, shapes::circle(), colour).sized(diameter, diameter);
    add_image(face.node(), icon(icon_name), Colours::background).decorative().sized(diameter * 0.55F, diameter * 0.55F);
    return make_button(face, std::move(name));
}

// Shared by the back control and the Escape key, so that both leave a screen in the same way.
void go_back() {
    back_button_pressed(false);
    ScreenStackManager::OnBackButtonPressed();
}

/// The Escape key does what the back control does, while its screen is the one on top and nothing lies over it.
class EscapeGoesBack final : public Component {
public:
    explicit EscapeGoesBack(BaseUIScreen& screen) : screen_(&screen) {}

    // The world and level pages each carry one of these, so the comparison with the active screen
    // makes one press go back one step even while both pages exist. The `removing()` test ignores
    // further presses once the screen is on its way out. `screen_` is tested before it is used,
    // since this component refers to the screen without owning it.
    void on_frame() override {
        if (input().pressed(Key::escape) && screen_ && ScreenStackManager::GetActiveScreen() == screen_.get() &&
            !screen_->removing() && POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY) {
            go_back();
        }
    }

private:
    Ref<BaseUIScreen> screen_;
};

/// One back control for the worlds and their levels: it stays in its place while one page zooms away and the other
/// zooms in, and goes back from whichever of them shows.
void add_shared_back_button(Rect& page) {
    // Stretched over the whole page, so that the control keeps its place on whichever page holds
    // this node. The two names are the scenes that share it; the world select builds it, and the
    // level select must not add a second one.
    Rect& shared = add_rect(page.node()).stretched().named("shared controls");
    shared.node().add<SharedUI>(std::vector<std::string>{scene_names::world_select, scene_names::level_select});
    add_back_control(shared.node()).does(go_back);
}

// Both references point at parts held by the scene's nodes, so they are good for as long as the
// page exists.
struct Carousel {
    ScrollRectSnapHelper& helper;
    Rect& content;
};

// `item` is measured in the content's own units, before `content_scale`. The content starts with a
// width of 0, and the screen has to set the real width once the items are in, as
// `WorldSelectManager::GenerateScreen` does.
Carousel add_carousel(Rect& page, Vec2 item, float spacing, const char* name, float content_scale = 1) {
    ScrollView& scroll = add_scroll_view(page.node(), Axis::horizontal).named(name);
    // `ScrollRectSnapHelper` moves the view after a drag; a glide of the view's own would pull
    // against it.
    scroll.inertia = false;
    // Half the height of the middle item as drawn: 400 * 1 * 1.5 / 2 = 300 for worlds, 440 * 0.45
    // * 1.5 / 2 = 148.5 for levels on the phone. `grown` has to agree with 1 +
    // `ScaleWhenCentred::scaleToAdd`, or the middle item no longer fits the view.
    const float half_height = item.y * content_scale * grown / 2;
    scroll.rect().set_anchors({0, 0.5F}, {1, 0.5F});
    scroll.rect().set_offsets({0, -half_height}, {0, half_height});
    // The pivot in the middle of the left side keeps the row's left edge and centre line in place
    // when the content is widened or scaled.
    Rect& content = add_rect(scroll.node(), {0, item.y}).anchored({0, 0.5F}).pivoted({0, 0.5F});
    content.node().set_scale(content_scale);
    content.node().add<RowLayout>().spacing = spacing;
    scroll.set_content(content);
    return {scroll.node().add<ScrollRectSnapHelper>(scroll), content};
}

// Locked and unlocked items alike need the `ScaleWhenCentred` added here: the item's `Initialize`
// relies on it, and `WorldSelectManager::GenerateScreen` uses it without a null test.
Image& add_item_face(Node& content, Vec2 size, Colour colour) {
    Image& face = add_image(content, shapes::rounded_box(36), colour).sized(size.x, size.y);
    face.node().add<ScaleWhenCentred>();
    return face;
}

// `world` counts from 0, so index 0 gives the button "world 1". The number and progress texts are
// empty at this point; `UnlockedWorldSelectButton::Initialize` has to follow, with the world's
// figures, before the item means anything.
UnlockedWorldSelectButton& make_unlocked_world(Node& content, int world, std::function<void()> pressed) {
    Image& face = add_item_face(content, world_item, Colours::default_button);
    Node& node = face.node();
    add_image(node, shapes::ring(0.12F), world_colour(world)).decorative().sized(170, 170).at(0, 80);
    Text& number = add_text(node, "", styles::plain(UI_layout::fontsize_large_canvas * 2, Colours::white));
    number.sized(160, 120).at(0, 80);
    Text& progress = add_text(node, "", styles::details).sized(240, 44).at(0, -40);
    const ProgressBar levels = add_progress_bar(node, bar_width, bar_height, world_colour(world), -90);
    const ProgressBar taps = add_progress_bar(node, bar_width, bar_height, Colours::UI_play, -125);
    const ProgressBar time = add_progress_bar(node, bar_width, bar_height, Colours::UI_daily, -160);
    make_button(face, fmt::format("world {}", world + 1)).does(std::move(pressed));
    return node.add<UnlockedWorldSelectButton>(UnlockedWorldSelectButton::Parts{.worldNumberText = number,
                                                                                .worldProgress = progress,
                                                                                .overallProgressImage = levels,
                                                                                .backgroundTapsRing = taps,
                                                                                .backgroundTimeRing = time});
}

// No button is made here, so a press on a locked world opens nothing, yet the item still grows and
// reports its number in the middle. It takes no index because `Initialize` brings both the number
// and the threshold.
LockedWorldSelectButton& make_locked_world(Node& content) {
    Node& node = add_item_face(content, world_item, Colours::background_light_25).node();
    add_image(node, icon("lock"), Colours::default_button_light).decorative().sized(120, 120).at(0, 80);
    Text& number = add_text(node, "", styles::plain(UI_layout::fontsize_large_canvas, Colours::light_01));
    number.sized(160, 80).at(0, -40);
    // The figure and the star read as one line: the text box ends at -20 + 50 = 30 and the star
    // begins at 50 - 18 = 32.
    Text& required = add_text(node, "", styles::hint).sized(100, 44).at(-20, -120);
    add_image(node, icon("star"), Colours::light_01).decorative().sized(36, 36).at(50, -120);
    return node.add<LockedWorldSelectButton>(number, required);
}

LevelSelectButton& make_level(Node& content, int level) {
    const LevelCarouselSize size = level_carousel_size();
    // Sizes, offsets and the font all take this factor, so an item keeps its proportions: a mark
    // is 28 wide and 30 from the middle on the desktop, 56 and 60 on the phone. A part added
    // without it would look half as large on the phone.
    const float k = size.item_scale;
    Image& face = add_item_face(content, size.item(), Colours::default_button);
    Node& node = face.node();
    add_text(node, std::to_string(level + 1), styles::plain(UI_layout::fontsize_large_canvas * 2 * k, Colours::white))
        .sized(180 * k, 120 * k)
        .at(0, 20 * k);
    // Dim marks beneath the bright ones that a met target switches on.
    const std::array<Colour, 2> mark_colours{Colours::UI_play, Colours::UI_daily};
    // Index 0 is the taps mark, on the left, and index 1 the time mark, on the right. The order
    // must stay that of `LevelSelectButton`'s constructor and of `mark_colours`.
    std::array<Image*, 2> marks{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const float x = (i == 0 ? -30.0F : 30.0F) * k;
        add_image(node, shapes::circle(), mark_colours[i].with_alpha(0.2F))
            .decorative()
            .sized(28 * k, 28 * k)
            .at(x, -60 * k);
        // Same place and size as the dim mark and added after it, so it covers that one while
        // shown. Just this image is kept, as the dim one does not change.
        marks[i] =
            &add_image(node, shapes::circle(), mark_colours[i]).decorative().sized(28 * k, 28 * k).at(x, -60 * k);
    }
    auto& button = node.add<LevelSelectButton>(marks[0], marks[1]);
    // The callback tests this Ref at the time of the press, so a press that arrives after the item
    // has gone does nothing.
    Ref<LevelSelectButton> self = &button;
    make_button(face, fmt::format("level {}", level + 1)).does([self] {
        if (self) {
            self->OnSelected();
        }
    });
    return button;
}

// Returns the plain base item, which has no `Unlock`, no marks and no press, but can still be
// given a number to report when it comes into focus.
OfflineLevelSelectButtonBase& make_locked_level(Node& content) {
    const LevelCarouselSize size = level_carousel_size();
    Node& node = add_item_face(content, size.item(), Colours::background_light_25).node();
    const float lock = 96 * size.item_scale;
    add_image(node, icon("lock"), Colours::default_button_light).decorative().sized(lock, lock);
    return node.add<OfflineLevelSelectButtonBase>();
}

void build_start_screen(Node& scene, const std::function<void(Node&)>& over_the_start_screen) {
    Rect& page = add_page(scene, "Start screen canvas");
    add_text(page.node(), "zuv", styles::plain(UI_layout::fontsize_large_canvas * 3, Colours::white))
        .sized(520, 200)
        .at(0, 260);
    Button& play = add_round_button(page.node(), "play_arrow", Colours::UI_play, 220, "play");
    // The invitation goes at the press, while the rest of the page zooms away.
    Text& subtitle = add_text(page.node(), Text_Data::MENU_main_subtitle_[0], styles::title).sized(400, 70).at(0, -170);
    // The subtitle has a `Group` of its own, so the screen can make it disappear apart from the
    // rest of the page.
    auto& screen = page.node().add<MainMenuScreen>(subtitle.node().add<Group>());
    play.does([&screen] { screen.OnMainMenuButtonClicked(); });
    // Comes last, when the page is complete. It gets the scene node and not the page, so what it
    // adds there is outside the page's zoom. An empty function is allowed and skips the step.
    if (over_the_start_screen) {
        over_the_start_screen(scene);
    }
}

void build_world_select(Node& scene) {
    Rect& page = add_page(scene, "World select canvas");
    add_shared_back_button(page);
    Text& number = add_text(page.node(), "", styles::large_title).sized(400, 90).anchored({0.5F, 1}, {0, -150});
    const Carousel carousel = add_carousel(page, world_item, 140, "worlds");
    // Has to exist before the manager, which keeps a reference to it, reads the name of the scene
    // to load from it and later asks it to open that scene.
    auto& open = page.node().add<OpenScene>(scene_names::level_select, true);
    auto& screen =
        page.node().add<WorldSelectManager>(WorldSelectManager::Scene{.unlockedWorldButton = make_unlocked_world,
                                                                      .lockedWorldButton = make_locked_world,
                                                                      .itemWidth = world_item.x,
                                                                      .snapHelper = carousel.helper,
                                                                      .scrollParent = carousel.content,
                                                                      .parentRect = page,
                                                                      .worldNumberText = number,
                                                                      .openScene = open});
    page.node().add<EscapeGoesBack>(screen);
    // The background takes the tint of the world in view, blending on the way from one to the next.
    std::vector<std::string> world_tints;
    // Tint names count from 1 where world indexes count from 0: three worlds give "World 1" to
    // "World 3".
    for (int world = 1; world <= SaveDataManager::GetNumberOfWorlds(); ++world) {
        world_tints.push_back(fmt::format("World {}", world));
    }
    // A blend needs two tints to run between, so with one world or none the background does not
    // follow the carousel.
    if (world_tints.size() >= 2) {
        page.node().add<ColorFading>(std::move(world_tints)).follow(*carousel.helper.scrollRect);
    }
    // `scene` is what `OpenSideScreen` loads, `control` the name of the button and `icon` the name
    // of its picture.
    struct SideScreen {
        const char* scene;
        const char* control;
        const char* icon;
        Colour colour;
    };
    const std::array<SideScreen, 3> sides{{{scene_names::settings, "settings", "settings", Colours::UI_settings},
                                           {scene_names::shop, "shop", "shopping_cart", Colours::UI_store},
                                           {scene_names::profile, "profile", "account_circle", Colours::UI_explore}}};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // A copy, because the button's callback keeps it after `sides` has gone out of scope.
        const SideScreen side = sides[i];
        Button& button = add_round_button(page.node(), side.icon, side.colour, 110, side.control);
        // Subtracting 1 centres the three buttons, at -150, 0 and 150 from the middle. Another
        // number of entries needs another offset.
        button.anchored({0.5F, 0}, {(static_cast<float>(i) - 1) * 150, 130});
        button.does([&screen, side] { screen.OpenSideScreen(side.scene); });
    }
}

void build_level_select(Node& scene) {
    Rect& page = add_page(scene, "Level select canvas");
    Group& input = page.node().add<Group>();
    // Its back control is the worlds' own, which moves onto the page as the page comes in.
    Text& progress = add_text(page.node(), "", styles::large_title).sized(400, 90).anchored({0.5F, 1}, {0, -150});
    struct Counter {
        const char* icon;
        Colour colour;
        float x;
    };
    for (const Counter counter :
         {Counter{"touch_app", Colours::UI_play, -90}, Counter{"timer", Colours::UI_daily, 90}}) {
        add_image(page.node(), icon(counter.icon), counter.colour)
            .decorative()
            .sized(40, 40)
            .anchored({0.5F, 1}, {counter.x - 50, -240});
        Text& text =
            add_text(page.node(), "", styles::details).sized(100, 44).anchored({0.5F, 1}, {counter.x + 10, -240});
        // The sign of `x` decides which target is counted: the left counter, at -90, shows taps
        // and the right one, at 90, shows time. Moving a counter across the middle would therefore
        // change what it counts.
        if (counter.x < 0) {
            text.node().add<TapsForWorldUI>();
        } else {
            text.node().add<TimeForWorldUI>();
        }
    }
    const LevelCarouselSize size = level_carousel_size();
    // The item size goes in unscaled, 440 on the phone, and the same width is passed to the
    // manager as `itemWidth`; the two must stay equal for the row to be measured correctly.
    const Carousel carousel = add_carousel(page, size.item(), 400, "levels", size.content_scale);
    Text& number = add_text(page.node(), "", styles::large_title).sized(300, 90).at(0, -300);
    auto& open = page.node().add<OpenScene>(scene_names::game, true);
    auto& screen = page.node().add<LevelSelectManager>(LevelSelectManager::Scene{.levelSelectButton = make_level,
                                                                                 .lockedLevelButton = make_locked_level,
                                                                                 .itemWidth = size.item().x,
                                                                                 .snapHelper = carousel.helper,
                                                                                 .scrollViewContent = carousel.content,
                                                                                 .pageCanvas = page,
                                                                                 .worldProgressText = progress,
                                                                                 .levelNumberText = number,
                                                                                 .input = input,
                                                                                 .openScene = open});
    page.node().add<EscapeGoesBack>(screen);
}

} // namespace

// The function is moved into the start screen's builder, which keeps it for whenever that scene is
// built.
void define_select_scenes(std::function<void(Node& scene)> over_the_start_screen) {
    world().define_scene(scene_names::start_screen,
                         [over = std::move(over_the_start_screen)](Node& scene) { build_start_screen(scene, over); });
    world().define_scene(scene_names::world_select, build_world_select);
    world().define_scene(scene_names::level_select, build_level_select);
}

} // namespace zuv
