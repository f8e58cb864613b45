#include "core/status/test_play.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "popups/text_entry/text_entry.h"
#include "popups/upload/level_upload.h"
#include "screens/share/screen_capture.h"
#include "state/runs/editor_best_plays.h"
#include "state/start_up.h"
#include "state/store/statistics.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using enum UploadStep;

class LevelUpload : public testing::Test, public TestEngine {
protected:
    LevelUpload() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        reset_stack();
        fill_standard_close_rules();
        level_upload_step = none;
        LevelEditorLevelGenerator::currentLevelName.clear();
    }
    ~LevelUpload() override {
        reset_stack();
        level_upload_step = none;
    }

    static bool shows(std::string_view words) {
        return std::ranges::any_of(inspect_screen().texts, [&](const auto& shown) { return shown.text == words; });
    }
};

// Each stage after the first moves on only from the stage before it, so an answer that comes late or twice
// changes nothing.
TEST_F(LevelUpload, AStageMovesOnOnlyFromTheStageBeforeIt) {
    struct Case {
        UploadStep from;
        UploadStep to;
        UploadStep after;
    };
    const Case cases[] = {
        {none, connect, connect},
        {confirming, connect, connect},
        {connect, check_name_free, connect},
        {check_name, check_name_free, check_name_free},
        {confirming, confirm, confirming},
        {check_name, confirm, check_name},
    };
    for (const Case& one : cases) {
        level_upload_step = one.from;
        set_upload_step(one.to);
        EXPECT_EQ(level_upload_step, one.after) << static_cast<int>(one.from) << " to " << static_cast<int>(one.to);
    }
    EXPECT_EQ(current_popup, POPUP_TYPE::REFRESH_NETWORK)
        << "the connect stage asks for a connection, which is not there";
}

// A level without a name is asked for one; once named, it goes on to the check that the name is free, and a free
// name opens the confirmation with the level's own name.
TEST_F(LevelUpload, ALevelIsNamedBeforeItsNameIsCheckedAndConfirmed) {
    level_upload_step = connect;
    set_upload_step(check_name);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_level_name);
    EXPECT_EQ(add_level_name_type, static_cast<int>(TextEntry::name_for_upload));
    frames(17);
    type("Orbit");
    ASSERT_TRUE(press("confirm"));
    EXPECT_EQ(level_upload_step, check_name_free);
    frames(30);

    // A creator's name typed since does not become the level's.
    currentName = "somebody";
    editor_best_plays::localBestTaps = 5;
    editor_best_plays::localBestTime = 83.456F;
    check_if_lv_name_has_been_used_already();
    EXPECT_EQ(level_upload_step, confirming);
    frames(17);
    EXPECT_TRUE(shows("Orbit"));
    EXPECT_TRUE(shows("01:23:46"));
    EXPECT_TRUE(shows("5 " + Text_Data::PLAY_taps));
    EXPECT_TRUE(shows(Text_Data::PLAY_tap_target));

    ASSERT_TRUE(press("no"));
    frames(30);
    EXPECT_EQ(level_upload_step, confirming) << "only a new press of the upload button starts again";
    check_if_lv_name_has_been_used_already();
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << "a repeated answer opens nothing";
}

TEST_F(LevelUpload, AConfirmationWithoutANameClosesItself) {
    create_confirm_level_upload();
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
}

// Only an upload that has happened counts and can be shared; a second success while a result is open shows none.
TEST_F(LevelUpload, AFailedUploadIsNeitherCountedNorShared) {
    const int uploads = SaveDataManager::STATS_total_uploaded_levels;
    OnUploadFailed();
    frames(17);
    EXPECT_EQ(SaveDataManager::STATS_total_uploaded_levels, uploads);
    EXPECT_EQ(inspect_screen().control("share"), nullptr);
    close_pop_up();
    frames(30);

    OnUploadComplete();
    frames(17);
    EXPECT_EQ(SaveDataManager::STATS_total_uploaded_levels, uploads + 1);
    EXPECT_NE(inspect_screen().control("share"), nullptr);
    OnUploadComplete();
    EXPECT_EQ(SaveDataManager::STATS_total_uploaded_levels, uploads + 1);
    close_pop_up();
    frames(30);
    EXPECT_FALSE(share_screenshot_open);
}

// The phone's share card is tall: it fits between the sub-title and the buttons, and the desktop's square card keeps
// the panel's width.
TEST_F(LevelUpload, TheSharePictureLeavesTheSubTitleAndTheButtonsClear) {
    for (const IVec2 card : {IVec2(1000, 1775), IVec2(1080, 1080)}) {
        SCOPED_TRACE(card.y);
        ASSERT_FALSE(replace_file(Screen_capture::share_picture(), encode_jpg(Bitmap(card, {80, 90, 190, 255}))));
        OnUploadComplete();
        frames(30);
        const Node& panel = entry_at(0).panel->node();
        const auto top_and_bottom = [](const Node& node) {
            const Box box = node.get<Rect>()->box();
            return std::pair(node.position().y + box.max.y, node.position().y + box.min.y);
        };
        const Node* picture = panel.find("screen win image");
        ASSERT_NE(picture, nullptr);
        const auto [picture_top, picture_bottom] = top_and_bottom(*picture);
        Node* sub_title = nullptr;
        for (const auto& child : panel.children_view()) {
            if (const Text* text = child->get<Text>(); text && text->text() == Text_Data::EDITOR_level_uploaded) {
                sub_title = child.get();
            }
        }
        ASSERT_NE(sub_title, nullptr);
        EXPECT_LE(picture_top, sub_title->position().y + sub_title->get<Text>()->layout().bounds().min.y);
        const Node* close = panel.find("close");
        ASSERT_NE(close, nullptr);
        EXPECT_GE(picture_bottom, top_and_bottom(*close).first);
        EXPECT_NEAR(picture->get<Rect>()->size().x / picture->get<Rect>()->size().y,
                    static_cast<float>(card.x) / static_cast<float>(card.y), 0.01F);
        close_pop_up();
        frames(30);
    }
}

} // namespace
} // namespace zuv
