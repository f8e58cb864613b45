#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"
#include "state/store/currencies.h"

#include <string>

namespace zuv {

/// How an amount spreads as it grows: its text's width follows the number, and this pivot stays in place.
/// Bits are centred by default and right-aligned as the other; likes and deltas are left-aligned, or centred.
enum class AmountAlign { usual = 0, other = 1 };

/// An amount with its currency's icon before it: the amount's text, whose first child is the icon. The text's
/// width follows the number, so the icon stays just before its first digit however it is aligned.
Text& add_amount(Node& parent, Currency currency, std::string amount, AmountAlign align = AmountAlign::usual);
/// Aligns a badge again, as its owner wants it.
void set_up(Text& amount, Currency currency, AmountAlign align);

/// The icon's own colour, which the amount takes too.
Colour currency_colour(Currency currency);

/// Fades the menus' three counters in and out, 0.15 a frame, by the last wish given before the frame.
class currency_alpha final : public SceneSingleton<currency_alpha> {
public:
    currency_alpha(Node& coins, Node& likes, Node& deltas) : coin_(&coins), likes_(&likes), zuvs_(&deltas) {}

    void show_currency_coins() { show_coins_ = true; }
    void hide_currency_coins() { show_coins_ = false; }
    /// 1 at the likes counter's place, 2 at 45 below it; anything else where it stands.
    void show_currency_likes(int pos);
    void hide_currency_likes() { show_likes_ = false; }
    void show_currency_deltas() { show_zuvs_ = true; }
    void hide_currency_deltas() { show_zuvs_ = false; }

    void on_start() override;
    void on_frame() override;

private:
    struct Counter {
        Ref<Node>& container;
        bool shown;
    };

    static constexpr float change_rate = 0.15F;

    Ref<Node> coin_;
    Ref<Node> likes_;
    Ref<Node> zuvs_;
    bool show_coins_ = false;
    bool show_likes_ = false;
    bool show_zuvs_ = false;
    float likes_start_y_ = 0;
};

} // namespace zuv
