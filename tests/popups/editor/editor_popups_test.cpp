#include "core/level/cell.h"
#include "core/level/level_array.h"
#include "core/status/test_play.h"
#include "editor/level_model.h"
#include "editor/level_options.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "popups/editor/backgrounds_popup.h"
#include "popups/editor/canvas_size_popup.h"
#include "popups/editor/editor_choices.h"
#include "popups/editor/effects_popup.h"
#include "popups/editor/slots_popup.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/text_entry/text_entry.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/editor_slots.h"
#include "state/store/prompts.h"
#include "state/store/unlocks.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/close_actions.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/unlock_celebration.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace POP_UP_generic;
namespace editor = LevelEditorLevelGenerator;

class EditorPopUps : public testing::Test, public TestEngine {
protected:
    EditorPopUps() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
        fill_standard_close_actions();
        fill_purchase_pop_ups();
        fill_editor_pop_ups();
        scene.add_child().add<Congratulations>(scene);
        editor::GenerateLevel();
        editor::new_level();
    }
    ~EditorPopUps() override {
        clear_pop_ups();
        RemoteVariables::GOD_OF_OLYMPUS.reset();
        GameServiceManager::playerName.clear();
        TUTORIALS::tutorial_active = false;
        TUTORIALS::tutorial_create_index = 0;
        last_scroll_pos_saves = 0;
        last_scroll_pos_backgrounds = 1;
        last_scroll_pos_effects = 1;
        canvas_size_selected = 0;
    }

    void settle() { frames(opening_frames + 3); }
    static std::optional<bool> on(std::string_view name) {
        const ScreenContents screen = inspect_screen();
        const auto* control = screen.control(name);
        return control ? control->on : std::nullopt;
    }
    static bool shows(std::string_view words) {
        return std::ranges::any_of(texts_on_screen(), [&](const std::string& text) { return text == words; });
    }
    static ScrollView* list() { return pop_up_canvas().get_below<ScrollView>(); }
    static int level_value(int index) { return editor::levelArray[static_cast<std::size_t>(index)]; }
};

// A level saved into the last slot shows there under its name once the list is built again, at the place where it
// stood; loading it back brings its cells, its name and its options, and an empty slot loads nothing.
TEST_F(EditorPopUps, ASlotSavedThroughTheListLoadsBackWithItsOptions) {
    editor::SetWedge(static_cast<int>(CELL_ID::JUMP), 70);
    select_background(12);
    select_camera_effects(3);
    select_music_shape_effects(4, 1);
    last_scroll_pos_saves = 1;
    create_load_popup(false, false, 0);
    settle();
    ASSERT_TRUE(press("slot 30"));
    frames(opening_frames);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_level_name);
    EXPECT_EQ(text_add_1()->text(), "") << "an empty slot offers no name";
    type("Spiral");
    ASSERT_TRUE(press("confirm"));
    settle();
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_load_save);
    EXPECT_FALSE(is_load_on);
    EXPECT_TRUE(shows("30"));
    EXPECT_TRUE(shows("Spiral"));
    ASSERT_TRUE(list());
    EXPECT_FLOAT_EQ(list()->position(), 1);
    ASSERT_TRUE(press("slot 30"));
    frames(opening_frames);
    EXPECT_EQ(text_add_1()->text(), "Spiral") << "a held slot offers its level's name";
    clear_pop_ups();

    editor::new_level();
    create_load_popup(true, false, 0);
    settle();
    ASSERT_TRUE(press("slot 29")) << "both modes share the list's place";
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_load_save) << "an empty slot leaves the list open";
    ASSERT_TRUE(press("slot 30"));
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    EXPECT_EQ(currentName, "Spiral");
    EXPECT_EQ(editor::currentLevelName, "Spiral");
    EXPECT_EQ(level_value(70), static_cast<int>(CELL_ID::JUMP));
    EXPECT_EQ(background_colour_selected, 12);
    EXPECT_EQ(cam_effects_selected, 3);
    EXPECT_THAT(shapes_effects_selected, testing::ElementsAre(0, 0, 0, 0, 1, 0));
}

// During the create tutorial a slot takes the save only at the stage that asks for it, and the list closes only at
// its own stage; each then moves the tutorial on.
TEST_F(EditorPopUps, TheTutorialLetsASlotBeChosenAndTheListCloseOnlyAtTheirStages) {
    TUTORIALS::tutorial_active = true;
    for (const auto& [stage, opens] : {std::pair{12, false}, std::pair{13, true}}) {
        TUTORIALS::tutorial_create_index = stage;
        create_load_popup(false, false, 0);
        settle();
        ASSERT_TRUE(press("slot 1"));
        EXPECT_EQ(current_popup == POPUP_TYPE::EDITOR_add_level_name, opens) << stage;
        EXPECT_EQ(TUTORIALS::tutorial_create_index, opens ? 14 : stage);
        clear_pop_ups();
    }
    for (const auto& [stage, closes] : {std::pair{14, false}, std::pair{15, true}}) {
        TUTORIALS::tutorial_create_index = stage;
        create_load_popup(false, false, 0);
        settle();
        ASSERT_TRUE(press("close"));
        EXPECT_EQ(current_popup == POPUP_TYPE::EMPTY, closes) << stage;
        EXPECT_EQ(TUTORIALS::tutorial_create_index, closes ? 16 : stage);
        clear_pop_ups();
    }
}

// The first theme is always a toggle; a locked theme offers itself, and the title holder's theme is his own and is
// never sold to anyone else. A toggle on from the start writes nothing until the player chooses.
TEST_F(EditorPopUps, LockedThemesOfferThemselvesButTheTitleHoldersIsHis) {
    editor::levelArray[level_index::background] = 5;
    create_background_colour_popup(0, false, false);
    settle();
    EXPECT_EQ(on("theme 0"), true);
    EXPECT_EQ(level_value(level_index::background), 5);
    ASSERT_TRUE(press("locked theme 1"));
    EXPECT_EQ(current_popup, POPUP_TYPE::CONFIRM_PURCHASE);
    clear_pop_ups();

    last_scroll_pos_backgrounds = 0;
    create_background_colour_popup(0, false, false);
    settle();
    ASSERT_TRUE(press("locked theme 54"));
    EXPECT_EQ(current_popup, POPUP_TYPE::OFFER_CARD) << "the title holder's theme offers the title, not itself";
    clear_pop_ups();

    GameServiceManager::playerName = "holder";
    RemoteVariables::GOD_OF_OLYMPUS = "holder";
    create_background_colour_popup(0, false, false);
    settle();
    ASSERT_TRUE(press("theme 54"));
    EXPECT_EQ(level_value(level_index::background), 54);
    EXPECT_EQ(background_colour_selected, 54);
    EXPECT_EQ(on("theme 54"), true);
}

// What is bought is celebrated, and the pop-up that offered it, built again, shows it owned and chosen.
TEST_F(EditorPopUps, ABoughtItemIsChosenInTheRebuiltPopUp) {
    struct Case {
        void (*open)();
        const char* locked;
        const char* bought;
        POPUP_TYPE type;
    };
    const Case cases[] = {
        {[] { create_canvas_size_popup(0, false); }, "locked canvas 1", "canvas 1", POPUP_TYPE::EDITOR_canvas_size},
        {[] { create_background_colour_popup(0, false, false); }, "locked theme 1", "theme 1",
         POPUP_TYPE::EDITOR_backgrounds},
        {[] { create_effects_popup(0, false, false); }, "locked camera 1", "camera 1", POPUP_TYPE::EDITOR_effects},
    };
    for (const Case& one : cases) {
        SaveDataManager::save_downloaded_bits_value(5000);
        one.open();
        settle();
        ASSERT_TRUE(press(one.locked)) << one.locked;
        settle();
        ASSERT_TRUE(press("buy")) << one.locked;
        frames(60);
        EXPECT_EQ(current_popup, one.type) << one.bought;
        EXPECT_EQ(on(one.bought), true) << one.bought;
        clear_pop_ups();
    }
    EXPECT_EQ(canvas_size_selected, 1);
    EXPECT_EQ(background_colour_selected, 1);
    EXPECT_EQ(level_value(level_index::background), 1) << "the rebuilt list applies the theme bought";
    EXPECT_EQ(unlock_index_selected, no_unlock);
    EXPECT_EQ(level_value(level_index::camera_effect), 1);
}

// The size chosen is the one left selected, though the size it replaces reports its own switch-off as well.
TEST_F(EditorPopUps, TheCanvasSizeChosenIsTheOneLeftSelected) {
    SaveDataManager::unlock_editor_canvas_size(1);
    create_canvas_size_popup(0, false);
    settle();
    EXPECT_EQ(on("canvas 0"), true);
    EXPECT_TRUE(inspect_screen().control("locked canvas 2"));
    // An owned size shows the disc it gives; a locked one its name only.
    const auto shows_disc = [](std::string_view face) {
        const Node* node = pop_up_canvas().find(face);
        const Picture disc = shapes::ring(0.1F);
        return node && std::ranges::any_of(node->children_view(), [&](const auto& child) {
                   const Image* image = child->template get<Image>();
                   return image && image->picture.texture == disc.texture && image->picture.uv.min == disc.uv.min &&
                          image->picture.uv.max == disc.uv.max;
               });
    };
    EXPECT_TRUE(shows_disc("canvas 0"));
    EXPECT_TRUE(shows_disc("canvas 1"));
    EXPECT_FALSE(shows_disc("canvas 2"));
    EXPECT_TRUE(shows(Text_Data::EDITOR_canvas_large));
    for (const int size : {1, 0, 1}) {
        ASSERT_TRUE(press(fmt::format("canvas {}", size)));
        EXPECT_EQ(canvas_size_selected, size);
    }
}

// Shape effects go on and off each by itself, and each change is written into the level.
TEST_F(EditorPopUps, ShapeEffectsSwitchOnAndOffEachByItself) {
    SaveDataManager::unlock_shape_effects(0);
    SaveDataManager::unlock_shape_effects(3);
    last_scroll_pos_effects = 0;
    create_effects_popup(0, false, false);
    settle();
    ASSERT_TRUE(press("shape 0"));
    ASSERT_TRUE(press("shape 3"));
    EXPECT_EQ(on("shape 0"), true);
    EXPECT_EQ(on("shape 3"), true);
    ASSERT_TRUE(press("shape 0"));
    EXPECT_EQ(on("shape 0"), false);
    EXPECT_EQ(level_value(level_index::shape_effects + 0), 0);
    EXPECT_EQ(level_value(level_index::shape_effects + 3), 1);
    EXPECT_THAT(shapes_effects_selected, testing::ElementsAre(0, 0, 0, 1, 0, 0));
    EXPECT_TRUE(inspect_screen().control("locked shape 5"));
}

// The backgrounds and effects lists open where they were closed, or where a locked item was pressed.
TEST_F(EditorPopUps, ListsOpenWhereTheyWereLeft) {
    for (void (*open)() :
         {+[] { create_background_colour_popup(0, false, false); }, +[] { create_effects_popup(0, false, false); }}) {
        open();
        settle();
        ASSERT_TRUE(list());
        list()->set_position(0.25F);
        ASSERT_TRUE(press("close"));
        frames(30);
        EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
        open();
        settle();
        EXPECT_NEAR(list()->position(), 0.25F, 0.01F);
        clear_pop_ups();
    }
}

} // namespace
} // namespace zuv
