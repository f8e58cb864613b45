#include "engine/widgets/inspection.h"
#include "popups/catalogue_connections.h"
#include "popups/questions/tutorial_card.h"
#include "state/start_up.h"
#include "state/store/settings.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using testing::Contains;
using testing::Not;

class TutorialCards : public testing::Test, public TestEngine {
protected:
    TutorialCards() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        reset_stack();
        fill_standard_close_rules();
        connect_pop_up_catalogue();
    }
    ~TutorialCards() override {
        reset_stack();
        SaveDataManager::STEAM_VERSION = false;
    }
};

// The driver's stages reach the card; each replaces the last, and it stays out of the history.
TEST_F(TutorialCards, EachStageReplacesTheCardOutsideTheHistory) {
    TUTORIALS::TUTORIAL_CREATE(0);
    frames(opening_frames);
    TUTORIALS::TUTORIAL_CREATE(2);
    frames(opening_frames);
    const auto texts = texts_on_screen();
    EXPECT_THAT(texts, Contains(Text_Data::TUTORIALS_create_details_index_[2]));
    EXPECT_THAT(texts, Not(Contains(Text_Data::TUTORIALS_create_details_index_[0])));
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    EXPECT_EQ(tutorial_type, 2);
}

// Until it is fully shown its close button does nothing; then it asks whether to leave the tutorial.
TEST_F(TutorialCards, TheCloseButtonAsksToLeaveOnceTheCardIsShown) {
    tutorial_pop_up("", "stage five", 5);
    frames(2);
    ASSERT_TRUE(press("close"));
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    frames(opening_frames);
    ASSERT_TRUE(press("close"));
    EXPECT_EQ(current_popup, POPUP_TYPE::QUESTION);
    EXPECT_EQ(close_parameters().this_type_general, 8);
}

TEST_F(TutorialCards, TheLastStagesCannotBeDismissed) {
    for (const int stage : {15, 20, 23}) {
        tutorial_pop_up("", "a late stage", stage);
        frames(opening_frames);
        EXPECT_EQ(inspect_screen().control("close"), nullptr) << stage;
    }
}

TEST_F(TutorialCards, TheDesktopEditionSpeaksOfTheMouseAndTheKeys) {
    SaveDataManager::STEAM_VERSION = true;
    tutorial_pop_up("", Text_Data::TUTORIALS_create_details_index_[1], 1);
    frames(opening_frames);
    EXPECT_THAT(texts_on_screen(), Contains(Text_Data::TUTORIALS_create_details_index_[18]));
    tutorial_pop_up("", Text_Data::TUTORIALS_create_details_index_[3], 3);
    frames(opening_frames);
    EXPECT_THAT(texts_on_screen(), Contains(Text_Data::TUTORIALS_create_details_index_[19]));
}

TEST_F(TutorialCards, DestroyingTheCardLetsItCloseWithItsAnimation) {
    tutorial_pop_up("", "a card", 22);
    frames(opening_frames);
    destroy_tutorial();
    EXPECT_FALSE(tutorial_card_shown());
    frames(40);
    EXPECT_THAT(texts_on_screen(), Not(Contains("a card")));
}

} // namespace
} // namespace zuv
