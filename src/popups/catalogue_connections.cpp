/*
 * Plugs the catalogue's pop-ups into hooks that the menus, tutorials and close actions expose, so
 * that their code can open a pop-up through a hook. Running it opens nothing: the functions are
 * only stored, and are called later when a key, a button, a wheel or a closing pop-up triggers
 * them.
 */
#include "popups/catalogue_connections.h"

#include "menu/main_menu.h"
#include "menu/menu_camera.h"
#include "menu/pages/options_buttons.h"
#include "popups/automatic/auto_popups.h"
#include "popups/editor/editor_choices.h"
#include "popups/instant_replay/instant_replay.h"
#include "popups/questions/questions.h"
#include "popups/questions/tutorial_card.h"
#include "ui/popups/close_actions.h"
#include "ui/screens/back_key.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/unlock_celebration.h"

namespace zuv::POP_UP_generic {

void connect_pop_up_catalogue() {
    android_back_button_controller::hands.ask_to_quit = [] {
        questions("", Text_Data::SETUP_quit_android_game, QuestionType::quit_game);
    };
    options_hands::ask_to_reset_game = [] {
        questions(Text_Data::SETUP_confirm_reset_game, Text_Data::SETUP_reset_game_details, QuestionType::reset_game);
    };
    TUTORIALS::show_card = [](const std::string& title, const std::string& details, int stage) {
        tutorial_pop_up(title, details, stage);
    };
    TUTORIALS::destroy_card = destroy_tutorial;
    Menu_camera::wheel_reached = AUTO_POPUP_MANAGER::auto_popup_return_to_sub_menu;
    // Keeps an automatic sequence going: closing a pop-up that carries this action looks for the
    // next one.
    set_close_action(CloseAction::next_automatic_pop_up,
                     [](Scroll_pop_ups&) { AUTO_POPUP_MANAGER::check_to_show_another_auto_popup(); });
    // The question and editor pop-ups register their own close actions and follow-ups.
    fill_question_close_actions();
    fill_editor_pop_ups();
    // A bought replay option shows in the pop-up built again in place, owned and chosen.
    Congratulations::set_follow_up(Congratulations::Unlock::instant_replay,
                                   [](int) { create_instant_replay_popup(true, true); });
}

} // namespace zuv::POP_UP_generic
