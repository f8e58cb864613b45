#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/widgets/inspection.h"
#include "open_menu_page.h"
#include "state/build_settings.h"
#include "state/store/settings.h"
#include "support/pop_up_stage.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>

namespace zuv {
namespace {

class OptionsPages : public testing::Test {
protected:
    void SetUp() override {
        Rotate_main_menus::sub_menu_index = {};
        Create_Main_Menu::index_to_rotate_to = 0;
        for (auto& [name, address] : build_settings.addresses) {
            address = "https://example.org/" + name;
        }
        build_settings.addresses["support_mail"] = "help@example.org";
    }
    void TearDown() override { Rotate_main_menus::sub_menu_index = {}; }

public:
    static const std::vector<std::string>& opened() {
        return static_cast<HeadlessPlatform&>(platform()).opened_addresses();
    }
};

/// The buttons of the settings and social pages, pressed in turn, and what each opened.
struct AddressCase {
    int page;
    const char* button;
    const char* address;
};

// Every address of the two pages goes to the desktop, and the support mail carries the product's name.
void expect_addresses(TestGame& game, std::initializer_list<AddressCase> cases) {
    int page = 0;
    for (const AddressCase& one : cases) {
        SCOPED_TRACE(one.button);
        for (; page < one.page; ++page) {
            step_page(game, 1);
        }
        const std::size_t before = OptionsPages::opened().size();
        ASSERT_TRUE(game.press(one.button));
        game.frames(2);
        ASSERT_EQ(OptionsPages::opened().size(), before + 1);
        EXPECT_EQ(OptionsPages::opened().back(), one.address);
    }
}

TEST_F(OptionsPages, TheDesktopEditionsButtonsOpenTheAddressesOfTheSettings) {
    TestGame game;
    SetUp();
    open_menu_page(game, "options", 0);
    // The desktop edition sets its video here, and shows its keys, each in the settings details.
    for (const char* details : {"video", "controls"}) {
        ASSERT_TRUE(game.press(details));
        game.frames(20);
        EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::SETTINGS_video) << details;
        ASSERT_TRUE(game.press("close"));
        game.frames(30);
    }
    EXPECT_THAT(opened(), testing::IsEmpty());
    expect_addresses(game, {{0, "rate", "https://example.org/desktop_store"},
                            {0, "privacy", "https://example.org/privacy_policy"},
                            {1, "social 1", "https://example.org/social_1"},
                            {1, "social 3", "https://example.org/social_3"},
                            {1, "chat", "https://example.org/community_chat"},
                            {1, "contact", "mailto:help@example.org?subject=Zuv&body="}});
}

TEST_F(OptionsPages, ThePhoneEditionsButtonsOpenTheAddressesOfTheSettings) {
    TestGame game({.phone = true});
    SetUp();
    open_menu_page(game, "options", 0);
    EXPECT_FALSE(game.press("controls")) << "a phone has no controls to set";
    expect_addresses(game, {{0, "rate", "https://example.org/store"},
                            {0, "video", "https://example.org/desktop_store"},
                            {1, "community", "https://example.org/desktop_community"}});
}

// A build that names none of the addresses offers no button that could only open nothing, and the social page,
// left with none, says so rather than standing empty.
TEST_F(OptionsPages, AButtonWhoseAddressIsNotSetIsLeftOut) {
    TestGame game;
    for (auto& [name, address] : build_settings.addresses) {
        address.clear();
    }
    open_menu_page(game, "options", 0);
    const auto offers = [](std::initializer_list<const char*> names) {
        const ScreenContents screen = inspect_screen();
        std::string offered;
        for (const char* name : names) {
            offered += screen.control(name) ? "o" : "-";
        }
        return offered;
    };
    EXPECT_EQ(offers({"sound", "rate", "language", "privacy", "video", "controls", "tips"}), "o-o-ooo");
    step_page(game, 1);
    EXPECT_EQ(offers({"social 1", "social 2", "social 3", "community", "chat", "contact"}), "------");
    const auto texts = texts_on_screen();
    EXPECT_NE(std::ranges::find(texts, Text_Data::MENU_play_title_[10]), texts.end());
}

// A language chosen over the options page speaks on that page at once, not only after the wheel is left.
TEST_F(OptionsPages, TheOptionsPageSpeaksTheLanguageChosenOverIt) {
    TestGame game;
    open_menu_page(game, "options", 0);
    ASSERT_TRUE(game.press("language"));
    game.frames(20);
    ASSERT_TRUE(game.press("italiano"));
    game.frames(2);
    const std::string italian_sound = Text_Data::SETUP_audio_on_off;
    Text_Data::UPDATE_LANGUAGE(1);
    const std::string english_sound = Text_Data::SETUP_audio_on_off;
    ASSERT_NE(italian_sound, english_sound);
    const auto texts = texts_on_screen();
    EXPECT_NE(std::ranges::find(texts, italian_sound), texts.end());
    EXPECT_EQ(std::ranges::find(texts, english_sound), texts.end());
}

// The sound button switches the sound whatever page the wheel names by then.
TEST_F(OptionsPages, TheSoundButtonDoesItsOwnPagesAction) {
    TestGame game;
    SetUp();
    open_menu_page(game, "options", 0);
    const int before = SaveDataManager::AUDIO_is_on;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::OPTIONS_SOCIAL;
    ASSERT_TRUE(game.press("sound"));
    EXPECT_EQ(SaveDataManager::AUDIO_is_on, 1 - before);
    EXPECT_EQ(SaveDataManager::get_saved_int("audio_is_on"), 1 - before);
    EXPECT_THAT(opened(), testing::IsEmpty()) << "the social page's first button was not pressed";
    ASSERT_TRUE(game.press("sound"));
    EXPECT_EQ(SaveDataManager::AUDIO_is_on, before);
}

} // namespace
} // namespace zuv
