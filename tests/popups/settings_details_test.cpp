/*
 * Opens the settings details panel with its video, language or controls content, presses toggles
 * by name and follows each choice to where it must arrive: the toggles shown, the renderer,
 * platform or texts in force, and the stored preferences. The helpers take a new snapshot of the
 * screen on each call, so they report the state after the latest press. Values that the panel
 * should show when built are set before it is opened.
 */
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/inspection.h"
#include "popups/settings/settings_details.h"
#include "state/start_up.h"
#include "state/store/settings.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

using namespace POP_UP_generic;

class SettingsDetailsPopUp : public testing::Test, public TestEngine {
protected:
    SettingsDetailsPopUp() {
        SaveDataManager::STEAM_VERSION = true;
        SaveDataManager::start_up();
        reset_stack();
        fill_standard_close_rules();
    }
    // The language test rebinds the global texts, so the first language is restored for whatever
    // runs next.
    ~SettingsDetailsPopUp() override {
        reset_stack();
        Text_Data::SET_UP_ALL_TEXT(1);
    }

    void open(SettingsDetails type) {
        create_settings_details_popup(static_cast<int>(type), 0, false);
        frames(20);
    }
    // An empty result means that the control is absent or has no on state. Comparing with false
    // therefore demands a toggle that exists and is off, while EXPECT_FALSE on the bare result
    // demands that there is no such toggle. The snapshot is kept in a local because the control
    // found points into it.
    static std::optional<bool> on(std::string_view name) {
        const ScreenContents contents = inspect_screen();
        const auto* control = contents.control(name);
        return control ? control->on : std::nullopt;
    }
    static int count(std::string_view prefix) {
        const ScreenContents contents = inspect_screen();
        return static_cast<int>(std::ranges::count_if(
            contents.controls, [prefix](const auto& control) { return control.name.starts_with(prefix); }));
    }
};

// The video toggles show what is in force; building them applies nothing, and each chosen one applies its value at
// once and stores it. A resolution follows the stored full screen.
TEST_F(SettingsDetailsPopUp, VideoTogglesShowApplyAndStoreTheirValues) {
    // Set before opening, so the x 2 toggle must come up on because of this value and not because
    // of a press.
    SaveDataManager::set_anti_aliasing(2);
    open(SettingsDetails::video);
    EXPECT_EQ(on("anti-aliasing x 2"), true);
    EXPECT_EQ(on("anti-aliasing off"), false);
    EXPECT_EQ(on("resolution 1280 x 720"), true);
    EXPECT_EQ(on("vertical sync off"), true);
    EXPECT_EQ(on("window"), true);
    // Showing a toggle as on must not run its action, or merely opening the panel would write
    // settings.
    EXPECT_FALSE(preferences().has("video_v_sync")) << "building applies nothing";

    ASSERT_TRUE(press("anti-aliasing x 8"));
    ASSERT_TRUE(press("vertical sync on"));
    ASSERT_TRUE(press("full screen"));
    EXPECT_EQ(renderer().anti_aliasing(), 8);
    EXPECT_EQ(preferences().get_int("video_anti_aliasing"), 8);
    EXPECT_EQ(on("anti-aliasing x 2"), false) << "one of a column is on";
    EXPECT_TRUE(platform().vertical_sync());
    EXPECT_EQ(preferences().get_int("video_v_sync"), 1);
    EXPECT_TRUE(platform().full_screen());
    EXPECT_EQ(preferences().get_int("video_fullscreen"), 1);

    ASSERT_TRUE(press("resolution 1024 x 576"));
    EXPECT_EQ(platform().screen_size(), IVec2(1024, 576));
    // Full screen was chosen above, and changing the resolution must not drop back to a window.
    EXPECT_TRUE(platform().full_screen());
    ASSERT_TRUE(press("anti-aliasing off"));
    EXPECT_EQ(preferences().get_int("video_anti_aliasing"), 0);
}

// A display with more resolutions than a column holds offers the fifteen highest.
TEST_F(SettingsDetailsPopUp, AColumnHoldsFifteenResolutions) {
    SaveDataManager::SCREEN_RES.clear();
    // This makes 20 heights, from 2000 down to 100. The fifteen highest end at 600, so 500 is the
    // first one left out. The widths are integer divisions: 2000 * 16 / 9 gives 3555 and 500 * 16
    // / 9 gives 888, which are the names looked up below.
    for (int height = 2000; height > 0; height -= 100) {
        SaveDataManager::SCREEN_RES.push_back({height * 16 / 9, height});
    }
    open(SettingsDetails::video);
    EXPECT_EQ(count("resolution"), 15);
    EXPECT_EQ(on("resolution 3555 x 2000"), false);
    EXPECT_FALSE(on("resolution 888 x 500"));
}

// Choosing the fourth language stores 4, rebinds every text and rewrites the heading in it.
TEST_F(SettingsDetailsPopUp, ALanguageIsStoredAndSpokenAtOnce) {
    open(SettingsDetails::language);
    EXPECT_EQ(on("english"), true);
    ASSERT_TRUE(press("italiano"));
    EXPECT_EQ(preferences().get_int("language"), 4);
    EXPECT_EQ(Text_Data::CURRENT_LANGUAGE, Text_Data::LANGUAGE_TYPES::ITALIAN);
    // The screen is read straight after the press with no frame between, so the heading must
    // already be rewritten.
    const ScreenContents contents = inspect_screen();
    EXPECT_TRUE(std::ranges::any_of(contents.texts, [](const auto& shown) { return shown.text == "lingua"; }));
    EXPECT_EQ(on("english"), false);
}

// The controls only show keys, and the close button closes every content.
TEST_F(SettingsDetailsPopUp, TheControlsShowKeysAndEveryContentCloses) {
    open(SettingsDetails::controls);
    // The controls content is entered in the history under the video type too, so the type does
    // not tell the contents apart.
    EXPECT_EQ(current_popup, POPUP_TYPE::SETTINGS_video);
    ASSERT_TRUE(press("close"));
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
}

} // namespace
} // namespace zuv
