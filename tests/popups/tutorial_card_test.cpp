#include "engine/widgets/inspection.h"
#include "engine/widgets/text.h"
#include "popups/catalogue_connections.h"
#include "popups/questions/tutorial_card.h"
#include "state/start_up.h"
#include "state/store/settings.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <gmock/gmock.h>

#include <algorithm>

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
    ASSERT_TRUE(press("leave tutorial"));
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    frames(opening_frames);
    ASSERT_TRUE(press("leave tutorial"));
    EXPECT_EQ(current_popup, POPUP_TYPE::QUESTION);
    EXPECT_EQ(close_parameters().this_type_general, 8);
}

TEST_F(TutorialCards, TheLastStagesCannotBeDismissed) {
    for (const int stage : {15, 20, 23}) {
        tutorial_pop_up("", "a late stage", stage);
        frames(opening_frames);
        EXPECT_EQ(inspect_screen().control("leave tutorial"), nullptr) << stage;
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

// In a level the cards have the tutorials' own canvas, which the driver makes.
class TutorialCardsOverPopUps : public TutorialCards {
protected:
    TutorialCardsOverPopUps() {
        scene.add_child("Tutorials").add<TUTORIALS::Tutorials_driver>();
        frames(1);
    }
    ~TutorialCardsOverPopUps() override {
        remove_tutorial_card();
        TUTORIALS::tutorial_active = false;
    }

    // A panel as tall as the slot list, so that every card's place lies on it.
    static void open_tall_pop_up() {
        const PopUp pop_up = open_panel(POPUP_TYPE::EDITOR_load_save, PanelTemplate::large);
        add_text(pop_up.panel, "the pop-up", {}).sized(400, 100);
    }

    static std::ptrdiff_t drawn_at(std::string_view text) {
        const auto texts = texts_on_screen();
        return std::ranges::find(texts, text) - texts.begin();
    }
};

// The card of a stage that opens a pop-up is read and pressed over it, whichever of the two came first.
TEST_F(TutorialCardsOverPopUps, ACardStandsOverThePopUpItsStageOpens) {
    struct Case {
        int stage;
        bool card_first;
    };
    for (const Case one : {Case{4, false}, Case{12, false}, Case{13, true}, Case{14, false}}) {
        if (one.card_first) {
            tutorial_pop_up("", "the card", one.stage);
        }
        open_tall_pop_up();
        if (!one.card_first) {
            tutorial_pop_up("", "the card", one.stage);
        }
        frames(opening_frames);
        EXPECT_GT(drawn_at("the card"), drawn_at("the pop-up")) << one.stage;
        EXPECT_NE(inspect_screen().control("leave tutorial"), nullptr) << one.stage;
        clear_pop_ups();
        remove_tutorial_card();
        frames(1);
    }
}

// The question that the card's close button asks stands whole over the card and the pop-up beneath, even when a
// stage moves on while it is open; staying brings the card back within reach.
TEST_F(TutorialCardsOverPopUps, TheLeaveQuestionStandsOverTheCard) {
    TUTORIALS::tutorial_active = true;
    open_tall_pop_up();
    tutorial_pop_up("", "the card", 14);
    frames(opening_frames);
    ASSERT_TRUE(press("leave tutorial"));
    frames(opening_frames);
    const auto question_over_card = [](std::string_view card) {
        EXPECT_GT(drawn_at(Text_Data::QUESTION_leave_tutorial), drawn_at(card)) << card;
        EXPECT_GT(drawn_at(Text_Data::QUESTION_leave_tutorial), drawn_at("the pop-up")) << card;
        const ScreenContents screen = inspect_screen();
        EXPECT_NE(screen.control("yes"), nullptr) << card;
        EXPECT_NE(screen.control("no"), nullptr) << card;
        EXPECT_EQ(screen.control("leave tutorial"), nullptr) << "the card's close lies under the question's back fade";
    };
    question_over_card("the card");
    tutorial_pop_up("", "the next card", 13);
    frames(opening_frames);
    question_over_card("the next card");
    ASSERT_TRUE(press("no"));
    frames(40);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_load_save);
    EXPECT_NE(inspect_screen().control("leave tutorial"), nullptr);
    ASSERT_TRUE(press("leave tutorial"));
    frames(opening_frames);
    ASSERT_TRUE(press("yes"));
    frames(1);
    EXPECT_FALSE(TUTORIALS::tutorial_active);
    EXPECT_THAT(texts_on_screen(), Not(Contains("the next card")));
}

} // namespace
} // namespace zuv
