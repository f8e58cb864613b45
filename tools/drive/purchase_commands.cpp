/*
 * Opens the purchase, profile colour and settings pop-ups, and sets the balances that purchases
 * draw on. The openers run frames after creating their pop-up; setting a balance only changes the
 * store.
 */
#include "drive/purchase_commands.h"

#include "engine/platform/platform.h"
#include "popups/profile_colours/profile_colours.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/settings/settings_details.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"

#include <stdexcept>

namespace zuv::drive {

void open_purchase(Request& request) {
    const int type = request.count();
    const int index = request.count();
    const int price = request.count();
    const std::string page = request.rest();
    // The page is optional. A missing or blank one becomes 0, because std::stoi throws on text
    // without a number.
    const int sub_menu = page.find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(page);
    const IVec2 screen = platform().screen_size();
    // The position is the middle of the screen. The cast comes before the division, so an odd
    // width keeps its half: 1365 gives 682.5.
    POP_UP_generic::create_confirm_purchase_popup(type, index, 0, price, 0, static_cast<float>(screen.x) / 2,
                                                  static_cast<float>(screen.y) / 2,
                                                  static_cast<MENUS::CURRENT_SUB>(sub_menu));
    request.player.frames();
}

void open_profile_colours(Request& request) {
    request.end();
    POP_UP_generic::create_my_level_colours_popup(false, false);
    request.player.frames();
}

void open_settings_details(Request& request) {
    const int type = request.count();
    request.end();
    POP_UP_generic::create_settings_details_popup(type, 0, false);
    request.player.frames();
}

void set_balance(Request& request) {
    const std::string currency = request.word();
    const int amount = request.count();
    request.end();
    using namespace SaveDataManager;
    if (currency == "bits") {
        save_downloaded_bits_value(amount);
    } else if (currency == "likes") {
        // The total is set relative to the last collection: with 30 likes then, an amount of 20
        // makes the total 50. derive_likes() follows because the total has changed.
        total_likes = likes_at_last_collection + amount;
        derive_likes();
    } else if (currency == "deltas") {
        // add_deltas takes a difference, not a balance: with 5 held, asking for 12 adds 7, and
        // asking for 2 adds -3.
        add_deltas(amount - DELTAS);
    } else {
        throw std::runtime_error("the currencies are bits, likes and deltas");
    }
}

} // namespace zuv::drive
