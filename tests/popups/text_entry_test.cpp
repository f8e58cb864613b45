#include "core/status/test_play.h"
#include "editor/level_model.h"
#include "editor/name_prompt.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text_field.h"
#include "menu/menu_drag.h"
#include "popups/messages/notifications.h"
#include "popups/text_entry/text_entry.h"
#include "popups/text_entry/typed_texts.h"
#include "state/records/editor_level_record.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/editor_slots.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/close_actions.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;

class TextEntries : public testing::Test, public TestEngine {
protected:
    TextEntries() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        fresh_pop_up_stack();
    }
    ~TextEntries() override { reset_stack(); }

    /// Opens an entry and waits until it is fully open.
    void open(TextEntry type) {
        create_add_lv_name_popup(static_cast<int>(type), 0);
        frames(17);
    }

    static bool shows(std::string_view words) {
        return std::ranges::any_of(inspect_screen().texts, [&](const auto& shown) { return shown.text == words; });
    }
    static bool can_press(std::string_view name) { return inspect_screen().control(name) != nullptr; }
};

// A name keeps in its field what was typed, but its stored copies lose the forbidden characters; the limit counts
// characters, so twelve accented letters fit and a thirteenth does not.
TEST_F(TextEntries, StoreTypedNamesWithoutTheForbiddenCharactersAndTakeTwelveCharacters) {
    open(TextEntry::rename_level);
    type("a:b/c\"d");
    EXPECT_EQ(text_add_1()->text(), "a:b/c\"d");
    EXPECT_EQ(currentName, "abcd");
    EXPECT_EQ(LevelNamePrompt::current_text, "abcd");

    text_add_1()->set_text("");
    type("ééééééééééééé");
    EXPECT_EQ(text_add_1()->text(), "éééééééééééé");
    EXPECT_EQ(currentName.size(), 24U);
}

// An entry starts empty, whatever an earlier one held; a password never becomes a level's name.
TEST_F(TextEntries, StartEmptyAndKeepPasswordsOutOfLevelNames) {
    open(TextEntry::log_in);
    ASSERT_TRUE(press("password"));
    type("secret99");
    EXPECT_EQ(LevelNamePrompt::current_text, "secret99");
    EXPECT_EQ(currentName, "");
    ASSERT_TRUE(press("close"));
    frames(30);

    LevelEditorLevelGenerator::currentLevelName = "old";
    open(TextEntry::rename_level);
    EXPECT_EQ(LevelNamePrompt::current_text, "");
    ASSERT_TRUE(press("confirm"));
    EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, "");
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
}

// Saving over a slot starts from the name of the level it holds, stripped; an empty slot starts empty.
TEST_F(TextEntries, SavingStartsFromTheSlotsLevelName) {
    IndividualUserGeneratedLevelEntry held;
    held.levelName = "Spi:ral";
    SaveDataManager::SaveUserLevelToSlot(3, held);
    for (const auto& [slot, shown, stored] : {std::tuple{3, "Spi:ral", "Spiral"}, std::tuple{4, "", ""}}) {
        selectedIndex = slot;
        open(TextEntry::save_level);
        EXPECT_EQ(text_add_1()->text(), shown);
        EXPECT_EQ(currentName, stored);
        ASSERT_TRUE(press("close"));
        frames(30);
    }
}

// Saving keeps the edited level under the typed name in the chosen slot, then confirms the free purchase that closes
// the entry with the code that builds the save list again, once.
TEST_F(TextEntries, SavingClosesTheEntryWithTheSaveListsRebuild) {
    int rebuilds = 0;
    set_close_action(CloseAction::rebuild_saves, [&](Scroll_pop_ups&) { ++rebuilds; });
    LevelEditorLevelGenerator::GenerateLevel();
    LevelEditorLevelGenerator::SetWedge(static_cast<int>(CELL_ID::JUMP), 70);
    selectedIndex = 29;
    open(TextEntry::save_level);
    type("Spiral");
    ASSERT_TRUE(press("confirm"));
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << "the entry has left the history";
    (void)press("confirm"); // a second press finds the panel closing
    frames(30);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, "Spiral");
    const auto saved = SaveDataManager::LoadUserLevelFromSlot(29);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelName, "Spiral");
    EXPECT_EQ(saved->levelArray.at(70), static_cast<int>(CELL_ID::JUMP));
    set_close_action(CloseAction::rebuild_saves, nullptr);
}

// The account entries need six characters in each field, and a new user name that differs from the display name.
TEST_F(TextEntries, AccountEntriesRefuseShortTextsAndTheDisplayName) {
    GameServiceManager::playerName = "player";
    struct Case {
        const char* user;
        const char* password;
        const std::string* refusal;
    };
    const Case cases[] = {
        {"player", "secret", &Text_Data::SETUP_username_must_be_different},
        {"playr", "secret", &Text_Data::SETUP_username_or_password_need_at_least_6_characters},
        {"player2", "short", &Text_Data::SETUP_username_or_password_need_at_least_6_characters},
    };
    for (const Case& one : cases) {
        open(TextEntry::new_credentials);
        EXPECT_FALSE(can_press("close")) << "a new account's entry cannot be closed";
        text_add_2()->set_text(one.user);
        text_add_1()->set_text(one.password);
        ASSERT_TRUE(press("confirm"));
        frames(17);
        EXPECT_TRUE(shows(*one.refusal)) << one.user;
        EXPECT_EQ(popup_at(1), POPUP_TYPE::EDITOR_add_level_name) << "the entry stays open with its text";
        fresh_pop_up_stack();
        frames(30);
    }
    GameServiceManager::playerName.clear();
}

// The reveal button shows and hides the password, except while the wheel is being turned.
TEST_F(TextEntries, TheRevealButtonSwitchesThePasswordsMask) {
    open(TextEntry::log_in);
    EXPECT_TRUE(can_press("close"));
    EXPECT_TRUE(text_add_1()->is_masked());
    ASSERT_TRUE(press("reveal"));
    EXPECT_FALSE(text_add_1()->is_masked());
    Menu_drag_to_rotate::swiping = true;
    ASSERT_TRUE(press("reveal"));
    EXPECT_FALSE(text_add_1()->is_masked());
    Menu_drag_to_rotate::swiping = false;
    ASSERT_TRUE(press("reveal"));
    EXPECT_TRUE(text_add_1()->is_masked());
}

// A confirm acts once and only on a fully open panel, by its button or by Enter.
TEST_F(TextEntries, AConfirmActsOnceAndOnlyOnAFullyOpenPanel) {
    LevelEditorLevelGenerator::currentLevelName = "before";
    create_add_lv_name_popup(static_cast<int>(TextEntry::rename_level), 0);
    type("early");
    return_button_pressed();
    frames(3);
    ASSERT_TRUE(press("confirm"));
    EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, "before") << "not yet fully open";
    frames(17);
    return_button_pressed();
    EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, "early");
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);

    open_pop_up(POPUP_TYPE::INGAME);
    LevelEditorLevelGenerator::currentLevelName = "after";
    return_button_pressed();
    EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, "after") << "a closing entry confirms nothing more";
}

// While a tutorial holds the editor, the close is refused and the entry keeps everything.
TEST_F(TextEntries, ACloseThatATutorialRefusesChangesNothing) {
    TUTORIALS::tutorial_active = true;
    TUTORIALS::tutorial_create_index = 4;
    open(TextEntry::rename_level);
    type("kept");
    ASSERT_TRUE(press("close"));
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_level_name);
    EXPECT_EQ(currentName, "kept");
    EXPECT_TRUE(can_press("confirm"));
    TUTORIALS::tutorial_active = false;
    TUTORIALS::tutorial_create_index = 0;
}

// The display name is taken as typed; a blank one confirms nothing. The entry opened again for a taken name starts
// empty, and its confirm reads the field, not the name typed before.
TEST_F(TextEntries, TheDisplayNameIsTakenAsTypedAndABlankOneConfirmsNothing) {
    create_add_user_popup(false);
    frames(17);
    type("  ");
    ASSERT_TRUE(press("confirm"));
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_user_name);
    ASSERT_TRUE(press("display name"));
    type("a:b");
    EXPECT_EQ(LogInScreen::display_name, "  a:b");

    clear_pop_ups();
    create_add_user_popup(true);
    frames(17);
    EXPECT_EQ(text_add_1()->text(), "");
    EXPECT_EQ(LogInScreen::display_name, "");
    ASSERT_TRUE(press("confirm"));
    frames(17);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_user_name) << "no question about the earlier name";
}

} // namespace
} // namespace zuv
