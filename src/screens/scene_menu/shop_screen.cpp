/*
 * Builds the shop page with one button for each amount of bits. A button captures its own amount
 * and passes it to the static `OnCoinsButtonPressed`, which adds it to the balance, announces the
 * change and checks the achievements. The handler keeps no state, so the buttons need no pointer
 * to the screen component, which is added last.
 */
#include "screens/scene_menu/shop_screen.h"

#include "competitions/achievements/achievement_check.h"
#include "core/events/events.h"
#include "effects/colours/colours.h"
#include "engine/scene/events.h"
#include "engine/scene/node.h"
#include "screens/scene_menu/scene_page.h"
#include "state/store/currencies.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"

#include <fmt/format.h>

namespace zuv {
namespace {

using namespace scene_page;

constexpr int bit_amounts[] = {100, 1000, 10000};
// The offers run down from here in the order of `bit_amounts`: at -130, -240 and -350.
constexpr float first_offer_y = -130;
constexpr float offer_step = 110;

} // namespace

void ShopScreen::OnCoinsButtonPressed(int coins) {
    // The coins are added first, so that the event's listeners and the achievement check find the
    // new balance.
    SaveDataManager::AddCoins(coins);
    EventsManager::Raise(CoinsUpdatedEvent{});
    // The bits may reach an achievement: it is announced here and now, not at the next visit to a menu wheel.
    ACHIEVEMENTS::check_achievements();
}

void build_shop_screen(Node& scene) {
    Rect& page = add_page(scene, Text_Data::MENU_main_subtitle_[2]);
    Rect& balance = add_rect(page.node(), {200, 60}).at(-20, 390).named("balance");
    page.node().add<CoinCollectedUI>(balance.node());
    add_emblem(page.node(), "toll", Colours::coin_colour);
    for (std::size_t i = 0; i < std::size(bit_amounts); ++i) {
        const int bits = bit_amounts[i];
        const float y = first_offer_y - offer_step * static_cast<float>(i);
        Button& offer = add_face_button(page.node(), fmt::format("bits {}", bits), {300, 84}, {0, y});
        add_amount(offer.node(), Currency::bits, fmt::format("+{}", bits)).at(12, 0);
        offer.does([bits] { ShopScreen::OnCoinsButtonPressed(bits); });
    }
    page.node().add<ShopScreen>();
}

} // namespace zuv
