#include "popups/network/network_refresh.h"

#include "competitions/pages/title_cards.h"
#include "engine/net/service_client.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "menu/pages/shop_cards.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv::POP_UP_generic {

using namespace BUTTONS;

namespace {

/// The request that a notice was opened for, kept on its panel so that no later notice or request can change it.
class notice_retry final : public Component {
public:
    notice_retry(std::function<void()> retry, std::function<void()> gave_up)
        : retry_(std::move(retry)), gave_up_(std::move(gave_up)) {}

    void take() {
        taken_ = true;
        if (retry_) {
            retry_();
        }
    }

    void on_destroy() override {
        if (!taken_ && gave_up_) {
            // Not from within the pop-up stack's own close, and not at all once the game is ending.
            static_cast<void>(after(world().persistent(), next_frame, std::move(gave_up_)));
        }
    }

private:
    std::function<void()> retry_;
    std::function<void()> gave_up_;
    bool taken_ = false;
};

} // namespace

bool CheckLocalConnection() {
    return service_client().reachable();
}

void create_network_refesh_popup(std::function<void()> retry, std::function<void()> gave_up) {
    spdlog::info("no network connection");
    const PopUp pop_up = open_panel(POPUP_TYPE::REFRESH_NETWORK, PanelTemplate::notification);
    Node& panel = pop_up.panel;
    panel.add<notice_retry>(std::move(retry), std::move(gave_up));
    TextStyle title = styles::title;
    title.size = static_cast<float>(UI_layout::fontsize_medium_large_canvas);
    add_text(panel, Text_Data::POPUPS_no_internet, title).sized(480, 70).at(0, 120);
    add_text(panel, Text_Data::POPUPS_no_internet_details, styles::details).sized(480, 110).at(0, 20);
    once_open(make_dynamic_button(panel, Width::half, Content::close, Paint::white, Across::left, Height::small_footer)
                  .named("close"),
              close_pop_up);
    once_open(
        make_dynamic_button(panel, Width::half, Content::refresh, Paint::watch_ad, Across::right, Height::small_footer)
            .named("refresh"),
        on_retry_pressed);
}

void on_retry_pressed() {
    spdlog::info("retry pressed");
    if (current_popup != POPUP_TYPE::REFRESH_NETWORK) {
        return;
    }
    if (!CheckLocalConnection()) {
        // Still offline: the notice stays, and the service is asked again for the next press.
        service_client().connect();
        return;
    }
    spdlog::info("close select here 14");
    Scroll_pop_ups* panel = POP_UP_generic::entry_at(0).panel.get();
    close_select_current();
    if (panel) {
        panel->start_close_transition(CloseAction::plain);
        if (notice_retry* retry = panel->node().get<notice_retry>()) {
            retry->take();
        }
    }
}

void pro_steam_goo_pop_up(int type) {
    const auto card_type = static_cast<OfferCard>(type);
    if (card_type != OfferCard::title_holder && card_type != OfferCard::desktop_edition) {
        return;
    }
    // The card is the panel: the panel's own face stays clear, and catches the taps that land on the card.
    const PopUp pop_up = open_panel(POPUP_TYPE::OFFER_CARD, PanelTemplate::medium, {.y = 50});
    Image& face = *pop_up.panel.get<Image>();
    face.colour = Colours::background.with_alpha(0);
    face.takes_pointer = true;
    Node& card = card_type == OfferCard::title_holder ? BUTTONS::create_god_of_olympus_button(pop_up.panel)
                                                      : BUTTONS::create_STEAM_button(pop_up.panel);
    pop_up.panel.get<Rect>()->set_size(card.get<Rect>()->size() * card.scale().x);
    close_on_back_fade(pop_up);
}

} // namespace zuv::POP_UP_generic
