/*
 * Builds the card that turns likes or deltas into bits. Minus and plus change a selection kept in
 * the store, and exchange hands it to SaveDataManager for conversion. After a change, Card::show
 * writes the selection and its worth to the two badges; a refused plus or exchange pops the
 * balance's counter instead of passing silently. The three buttons' handlers share one Card, which
 * they keep alive between them.
 */
#include "menu/pages/exchange_cards.h"

#include "effects/colours/colours.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "state/remote/remote_variables.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/currency_badges.h"
#include "ui/widgets/small_widgets.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace zuv {
namespace {

using namespace BUTTONS;

// Multiplies in 64 bits, so that a large selection cannot overflow, and caps what is shown at the
// largest int: 3 units at a rate of 1,000,000,000 read 2147483647, not 3000000000. This is display
// text; the conversion does not go through it.
std::string worth(int selected, int rate) {
    const std::int64_t bits = std::int64_t{selected} * rate;
    return fmt::format("{}", std::min<std::int64_t>(bits, std::numeric_limits<int>::max()));
}

/// A card's selection and the two badges that show it.
struct Card {
    ExchangeSelection selection;
    Ref<Text> from_badge;
    Ref<Text> to_badge;

    // Does nothing until both badges are set, which exchange_object does after it makes the card.
    void show() const {
        if (from_badge && to_badge) {
            from_badge->set_text(fmt::format("{}", selection.selected()));
            to_badge->set_text(worth(selection.selected(), selection.rate()));
        }
    }
};

/// A step or an exchange that the balance refuses pops the balance's counter, so that the press is seen to have met
/// the balance rather than to have gone unheard.
void point_at_balance(Currency from) {
    // Stays null when the currency's badge is not on screen, and then nothing pops.
    Text* counter = nullptr;
    if (from == Currency::likes) {
        counter = Likes_UI::find() ? Likes_UI::find()->likes_text() : nullptr;
    } else {
        counter = ZUVS_UI::find() ? ZUVS_UI::find()->zuvs_text() : nullptr;
    }
    if (counter) {
        // Reuses the component of an earlier refusal, so repeated presses do not pile up more of
        // them.
        counter->node().get_or_add<Change_scale>().pop_again();
    }
}

} // namespace

// Clears the selections of both currencies, so making a second card also resets the first one's.
// Badges already drawn are not told; make all of a page's cards before any is used.
ExchangeSelection::ExchangeSelection(Currency from) : from_(from), num_likes_(SaveDataManager::STATS_new_likes) {
    SaveDataManager::LIKES_TO_CONVERT = 0;
    SaveDataManager::DELTAS_TO_CONVERT = 0;
}

// Gives a writable reference into the store even from a const method, since the selection is not a
// member. The other methods read and change it through here.
int& ExchangeSelection::selection() const {
    return from_ == Currency::likes ? SaveDataManager::LIKES_TO_CONVERT : SaveDataManager::DELTAS_TO_CONVERT;
}

int ExchangeSelection::selected() const {
    return selection();
}

int ExchangeSelection::rate() const {
    return from_ == Currency::likes ? RemoteVariables::CONVERT_MULTIPLIER_LIKES
                                    : RemoteVariables::CONVERT_MULTIPLIER_DELTAS;
}

int ExchangeSelection::cap() const {
    return from_ == Currency::likes ? num_likes_ : SaveDataManager::DELTAS;
}

bool ExchangeSelection::plus() {
    spdlog::info("type = {}", from_ == Currency::likes ? 1 : 2);
    // Compares with >= because the balance can fall below the selection: with 5 deltas chosen and
    // 3 left, plus is refused.
    if (selection() >= cap()) {
        return false;
    }
    selection() += 1;
    return true;
}

bool ExchangeSelection::minus() {
    if (selection() <= 0) {
        return false;
    }
    selection() -= 1;
    return true;
}

bool ExchangeSelection::exchange() {
    // The balance may have been spent elsewhere since the selection was made: only what is held goes.
    const int held = from_ == Currency::likes ? SaveDataManager::STATS_new_likes : SaveDataManager::DELTAS;
    // A negative balance counts as 0. With 8 chosen and 5 held, 5 go; with none held, nothing
    // goes.
    const int amount = std::min(selection(), std::max(held, 0));
    // Cleared before the early return, so a refused exchange empties the selection too.
    selection() = 0;
    if (amount <= 0) {
        return false;
    }
    if (from_ == Currency::likes) {
        SaveDataManager::convert_likes_to_coins(amount);
        // Takes the new balance as the cap for the next selection. Deltas need no such step, as
        // cap reads their balance directly.
        num_likes_ = SaveDataManager::STATS_new_likes;
    } else {
        SaveDataManager::convert_deltas_to_bits(amount);
    }
    return true;
}

Node& exchange_object(Node& parent, Currency from) {
    // Shared because the handlers outlive this function: each one holds a copy of the pointer.
    auto card = std::make_shared<Card>(Card{ExchangeSelection(from), {}, {}});
    Image& panel = add_image(parent, shapes::rounded_box(36), Colours::background_light_shop).sized(380, 340);
    // Both cards stand on one page, so their controls carry the currency's name.
    const std::string currency = from == Currency::likes ? "likes" : "deltas";
    panel.named(currency + " card");
    Node& face = panel.node();

    Text& from_badge = add_amount(face, from, "0", AmountAlign::other).at(-112, 110);
    Text& to_badge = add_amount(face, Currency::bits, "0", AmountAlign::usual).at(118, 110);
    from_badge.node().set_scale(1.1F);
    to_badge.node().set_scale(1.1F);
    card->from_badge = &from_badge;
    card->to_badge = &to_badge;
    add_text(face, fmt::format("X{}", card->selection.rate()),
             {.size = 28,
              .colour = Colours::white,
              .weight = Weight::bold,
              .character_spacing = UI_layout::main_font_kerning,
              .wrap = false})
        .sized(120, 40)
        .at(0, 110);

    // A minus at 0 is ignored without a sign, as the balance is not what stopped it.
    const auto step = [card](bool up) {
        if (up ? card->selection.plus() : card->selection.minus()) {
            card->show();
        } else if (up) {
            point_at_balance(card->selection.from());
        }
    };
    Button& exchange =
        make_dynamic_button(face, Width::pair_140, Content::exchange, Paint::store, Across::centre, Height::y_minus_10);
    // Midway between the badges and the steps.
    exchange.node().set_position(0, 5);
    exchange.named(currency + " exchange").does([card] {
        if (!card->selection.exchange()) {
            point_at_balance(card->selection.from());
        }
        // Runs whether or not anything was exchanged, because exchange sets the selection to 0
        // either way.
        card->show();
    });
    make_dynamic_button(face, Width::pair_140, Content::minus, Paint::store, Across::left, Height::y_minus_110,
                        Face::wireframe)
        .named(currency + " minus")
        .does([step] { step(false); });
    make_dynamic_button(face, Width::pair_140, Content::plus, Paint::store, Across::right, Height::y_minus_110,
                        Face::wireframe)
        .named(currency + " plus")
        .does([step] { step(true); });
    card->show();
    // Returned so that the caller can place and scale the whole card.
    return face;
}

} // namespace zuv
