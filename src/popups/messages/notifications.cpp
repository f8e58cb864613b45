/*
 * Opens the shared message panel and decides what happens when it closes. notifications() builds
 * the panel, adds the two texts and hands them to the layouts to decorate. Closing comes back
 * through close_message, which must first be registered by fill_notification_close_rule; it checks
 * that the message may close, closes it, and then runs the follow-up of its type. The likes and
 * deltas explanations share the flag likes_info_active, set on opening and cleared in the
 * follow-up.
 */
#include "popups/messages/notifications.h"

#include "core/status/open_menu.h"
#include "engine/unconnected.h"
#include "engine/widgets/image.h"
#include "music/menu/menu_sounds.h"
#include "popups/messages/notification_layouts.h"
#include "popups/questions/questions.h"
#include "popups/text_entry/text_entry.h"
#include "screens/ads/adverts.h"
#include "state/remote/remote_variables.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/screens/back_key.h"
#include "ui/screens/transitions.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/coin_counter.h"

#include <spdlog/spdlog.h>

namespace zuv::POP_UP_generic {
namespace {

// Works on a copy, so the shared title style keeps its own size and alignment.
TextStyle title_style() {
    TextStyle style = styles::title;
    style.size = static_cast<float>(UI_layout::fontsize_large_canvas);
    style.vertical_align = VerticalAlign::top;
    return style;
}

TextStyle details_style() {
    TextStyle style = styles::details;
    style.size = static_cast<float>(UI_layout::fontsize_medium_large_canvas);
    return style;
}

/// What closing a message does once it has left the history, by its type.
void follow_up(Message type, const Closing& closing) {
    switch (type) {
    case Message::create_intro:
        questions("", Text_Data::QUESTION_create_tutorial, QuestionType::start_create_tutorial);
        break;
    case Message::world_complete:
        // The reward was paid when the message opened, so quitting before this cannot lose it.
        if (Create_Main_Menu::game_state == 2) {
            // close_message has already called start_close with no action; this second call
            // carries next_level instead.
            start_close(closing, CloseAction::next_level);
            close_select_current();
        }
        // The coins were added when the message opened, but the counter is only brought up to date
        // now, if there is one.
        if (auto* counter = CoinCollectedUI::find()) {
            counter->refresh_coins();
        }
        ADVERTS_NEW::reset_ad_timer(static_cast<float>(RemoteVariables::SECS_BETWEEN_ADS / 2));
        break;
    case Message::likes_explained:
    case Message::deltas_explained:
        // Without this, explain() would return early from then on and neither explanation could
        // open again.
        likes_info_active = false;
        break;
    case Message::error:
        if (Transition_Manager* transitions = Transition_Manager::find()) {
            transitions->transition_started(Transition_Manager::out_to_sub_menu);
        }
        break;
    case Message::competition_winners:
    case Message::new_deltas:
        start_close(closing, CloseAction::next_automatic_pop_up);
        break;
    case Message::user_name_taken:
        spdlog::info("show username pop up");
        create_add_lv_name_popup(static_cast<int>(TextEntry::new_credentials), 0);
        break;
    default:
        break;
    }
}

// Returns whether the message was closed; a refusal changes nothing.
bool close_message(const Closing& closing) {
    const auto type = static_cast<Message>(closing.close.this_type_general);
    if (type == Message::contact_support) {
        return false;
    }
    const bool open = closing.panel && closing.panel->fully_open();
    // A missing panel counts as not open. These two types may close even then, and they lose
    // nothing by skipping follow_up, which has no case for them.
    if (!open && type != Message::unused_29 && type != Message::touch_chosen) {
        return false;
    }
    start_close(closing, CloseAction::none);
    if (!open) {
        spdlog::info("close select here 32a");
    }
    close_select_current();
    // Runs after the message itself is closed, because a follow-up may open another pop-up.
    if (open) {
        follow_up(type, closing);
    }
    latch_off();
    return true;
}

/// Opens nothing when the message would announce what is not there.
bool worth_showing(Message type) {
    if (type == Message::new_title_holder && !SaveDataManager::title_holder_named()) {
        spdlog::info("no title holder to announce yet");
        return false;
    }
    return true;
}

void explain(Message type, const std::string& details) {
    const auto& logged_out = android_back_button_controller::hands.logged_out_restart;
    // One flag covers both explanations, so neither opens while the other is up. The logged_out
    // hook may be unset and is tested before it is called.
    if (likes_info_active || (logged_out && logged_out())) {
        return;
    }
    notifications("", details, type);
    // worth_showing turns down neither explanation type, so the flag is not set for a message that
    // was refused.
    likes_info_active = true;
}

} // namespace

void notifications(std::string_view the_title, std::string_view details, int type, int number) {
    const auto message = static_cast<Message>(type);
    // Checked before open_panel, so a refused message leaves no empty panel behind.
    if (!worth_showing(message)) {
        return;
    }
    const PopUp pop_up = open_panel(POPUP_TYPE::NOTIFICATION, PanelTemplate::notification);
    Node& panel = pop_up.panel;
    lay_out_panel(panel, type);
    set_up_close_popup(type, 0, 0, false);
    if (closes_by_tap_beside(type)) {
        close_on_back_fade(pop_up);
    }
    Text& title = add_text(panel, std::string(the_title), title_style())
                      .sized(480, 90)
                      .at(0, UI_layout::title_smallback_y)
                      .named("title");
    // These sizes and places are the defaults that remain for types without a text rule, or whose
    // rule leaves them unset.
    Text& text = add_text(panel, std::string(details), details_style()).sized(480, 180).at(0, -15).named("details");
    // Both texts must exist by now, since the layouts change them through the references in the
    // frame.
    decorate_message({panel, title, text, type, number});

    // Pays twice WORLD_COMPLETE_REWARD, so a reward of 50 adds 100 coins. The payment does not
    // depend on the sound player being found.
    if (message == Message::world_complete) {
        // Paid as it is shown: the world is marked complete at the same moment, and both are saved together.
        SaveDataManager::AddCoins(2 * RemoteVariables::WORLD_COMPLETE_REWARD);
        if (auto* sounds = AUDIO_UI_play_controller::find()) {
            sounds->play_complete_world_sound();
        }
    }
}

void explain_likes() {
    explain(Message::likes_explained, Text_Data::SHOP_convert_likes_to_coins_2);
}

void explain_deltas() {
    explain(Message::deltas_explained, Text_Data::FOCUS_delta_description);
}

void fill_notification_close_rule() {
    // The general check for an open panel is switched off because close_message makes its own,
    // with exceptions for two types.
    set_close_rule(POPUP_TYPE::NOTIFICATION, {.needs_open_panel = false, .close = close_message});
    set_close_action(CloseAction::level_report_sent, [](Scroll_pop_ups&) {
        notifications("", Text_Data::NOTIFICATIONS_level_report_success, Message::report_sent);
    });
}

} // namespace zuv::POP_UP_generic
