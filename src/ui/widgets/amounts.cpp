/*
 * Builds currency badges and fades the menus' counters. A badge is a text with its icon as a
 * child, hung from the text's left edge, and a component keeps the text's rectangle as wide as the
 * number so that the icon follows. The fading is separate: the show and hide methods just set
 * flags, and on_frame moves each counter's alpha towards them.
 */
#include "ui/widgets/amounts.h"

#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "ui/layout/ui_layout.h"

namespace zuv {
namespace {

constexpr float icon_size = 24;

Picture currency_picture(Currency currency) {
    switch (currency) {
    case Currency::bits:
        return shapes::ring(0.45F);
    case Currency::likes:
        return icon("favorite");
    case Currency::deltas:
        return icon("change_history");
    }
    return {};
}

/// Keeps the amount's rectangle as wide as its number.
class FitsItsNumber final : public Component {
public:
    explicit FitsItsNumber(Text& text) : text_(&text) {}
    // Measured again every frame, so whoever changes the number need not ask for a new fit. An
    // empty text still gets a width of 1.
    void on_late_frame() override { fit(); }
    void fit() {
        if (text_) {
            text_->rect().set_size({std::max(text_->width(), 1.0F), 40});
        }
    }

private:
    Ref<Text> text_;
};

// The pivot is the point that stays put as the number grows: x 0 makes it spread to the right, 1
// to the left and 0.5 both ways.
Vec2 pivot(Currency currency, AmountAlign align) {
    if (currency == Currency::bits) {
        return align == AmountAlign::usual ? Vec2{0.5F, 0.5F} : Vec2{1, 0.5F};
    }
    return align == AmountAlign::usual ? Vec2{0, 0.5F} : Vec2{0.5F, 0.5F};
}

} // namespace

Colour currency_colour(Currency currency) {
    switch (currency) {
    case Currency::bits:
        return Colours::coin_colour;
    case Currency::likes:
        return Colours::UI_explore;
    case Currency::deltas:
        return Colours::UI_olympus;
    }
    return Colours::white;
}

Text& add_amount(Node& parent, Currency currency, std::string amount, AmountAlign align) {
    const TextStyle style{.size = static_cast<float>(UI_layout::coins_canvas_font_size),
                          .colour = currency_colour(currency),
                          .weight = Weight::bold,
                          .align = Align::left,
                          .character_spacing = UI_layout::main_font_kerning,
                          .wrap = false};
    Text& text = add_text(parent, std::move(amount), style);
    // Fitted at once too, so that the rectangle has its width before the first late frame.
    text.node().add<FitsItsNumber>(text).fit();
    // Anchored to the middle of the text's left edge and moved by -24 * 0.5 - 8 = -20.
    add_image(text.node(), currency_picture(currency), currency_colour(currency))
        .decorative()
        .sized(icon_size, icon_size)
        .anchored({0, 0.5F}, {-icon_size * 0.5F - 8, 0});
    set_up(text, currency, align);
    return text;
}

void set_up(Text& amount, Currency currency, AmountAlign align) {
    amount.rect().set_pivot(pivot(currency, align));
}

void currency_alpha::show_currency_likes(int pos) {
    // Both places are reckoned from the height stored in on_start, so repeated calls do not add
    // up. A call with 1 or 2 therefore belongs after the start.
    if (likes_ && (pos == 1 || pos == 2)) {
        likes_->set_position(likes_->position().x, pos == 1 ? likes_start_y_ : likes_start_y_ - 45);
    }
    show_likes_ = true;
}

// Counters start transparent, and the first frame switches off those that nobody has asked for.
void currency_alpha::on_start() {
    for (Ref<Node>* container : {&coin_, &likes_, &zuvs_}) {
        if (*container) {
            (*container)->get_or_add<Group>().set_alpha(0);
        }
    }
    if (likes_) {
        likes_start_y_ = likes_->position().y;
    }
}

void currency_alpha::on_frame() {
    const Counter counters[] = {{coin_, show_coins_}, {likes_, show_likes_}, {zuvs_, show_zuvs_}};
    for (const Counter& counter : counters) {
        if (!counter.container) {
            continue;
        }
        auto& group = counter.container->get_or_add<Group>();
        // Made active before its alpha rises: from 0 it goes to 0.15, so the pass below leaves it
        // on. It is opaque on the seventh frame.
        if (counter.shown) {
            counter.container->set_active(true);
        }
        group.set_alpha(group.alpha() + (counter.shown ? change_rate : -change_rate));
    }
    // Switches off what has faded out; a hidden counter stays in this state until its flag is set.
    for (const Counter& counter : counters) {
        if (counter.container && counter.container->get_or_add<Group>().alpha() <= 0) {
            counter.container->set_active(false);
        }
    }
}

} // namespace zuv
