#include "popups/messages/notifications.h"

#include "core/status/open_menu.h"
#include "engine/pending.h"
#include "screens/ads/adverts.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/screens/transitions.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;

/// What closing a message does after it has gone from the history, by its type.
void follow_up(Message type, const Closing& closing) {
    switch (type) {
    case Message::create_tutorial:
        PENDING("ask whether to start the create tutorial");
        break;
    case Message::world_complete:
        if (Create_Main_Menu::game_state == 2) {
            start_close(closing, CloseAction::next_level);
            close_select_current();
        }
        SaveDataManager::AddCoins(closing.close.this_num_2);
        if (auto* counter = CoinCollectedUI::find()) {
            counter->refresh_coins();
        }
        ADVERTS_NEW::reset_ad_timer(static_cast<float>(RemoteVariables::SECS_BETWEEN_ADS / 2));
        break;
    case Message::likes_info:
    case Message::likes_info_2:
        likes_info_active = false;
        break;
    case Message::return_to_sub_menu:
        if (Transition_Manager* transitions = Transition_Manager::find()) {
            transitions->transition_started(Transition_Manager::out_to_sub_menu);
        }
        break;
    case Message::next_automatic_1:
    case Message::next_automatic_2:
        start_close(closing, CloseAction::next_automatic_pop_up);
        break;
    case Message::select_username:
        PENDING("ask for a user name");
        break;
    default:
        break;
    }
}

bool close_message(const Closing& closing) {
    const auto type = static_cast<Message>(closing.close.this_type_general);
    const bool open = closing.panel && closing.panel->fully_open();
    if (type == Message::never_closed) {
        return false;
    }
    if (type == Message::closes_before_open_1 || type == Message::closes_before_open_2) {
        start_close(closing, CloseAction::none);
        close_select_current();
        latch_off();
        return true;
    }
    if (!open) {
        return false;
    }
    start_close(closing, CloseAction::none);
    close_select_current();
    follow_up(type, closing);
    latch_off();
    return true;
}

} // namespace

void show_message(int type, std::string_view title, std::string_view details) {
    const PopUp pop_up = open_panel(POPUP_TYPE::NOTIFICATION, PanelTemplate::notification);
    add_text(pop_up.panel, std::string(title), styles::title).at(0, UI_layout::title_smallback_y);
    add_text(pop_up.panel, std::string(details), styles::details).sized(480, 120).at(0, 20);
    once_open(
        make_dynamic_button(pop_up.panel, Width::wide, Content::ok, Paint::white, Across::centre, Height::y_minus_110),
        close_pop_up);
    set_up_close_popup(type, 0, 0, false);
}

void show_world_complete() {
    const PopUp pop_up = open_panel(POPUP_TYPE::NOTIFICATION, PanelTemplate::notification);
    Node& panel = pop_up.panel;
    const int reward = 2 * RemoteVariables::WORLD_COMPLETE_REWARD;

    add_text(panel, Text_Data::NOTIFICATIONS_world_complete, styles::title).at(0, UI_layout::title_smallback_y);
    add_amount(panel, Currency::bits, fmt::format("+{}", reward)).at(0, 10).scaled(1.5F);
    once_open(make_dynamic_button(panel, Width::wide, Content::ok, Paint::white, Across::centre, Height::y_minus_110),
              close_pop_up);
    set_up_close_popup(static_cast<int>(Message::world_complete), reward, 0, false);
}

void fill_notification_close_rule() {
    set_close_rule(POPUP_TYPE::NOTIFICATION, {.needs_open_panel = false, .close = close_message});
}

} // namespace zuv::POP_UP_generic
