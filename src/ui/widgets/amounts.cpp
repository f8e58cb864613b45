#include "ui/widgets/amounts.h"

#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "ui/layout/ui_layout.h"

namespace zuv {
namespace {

constexpr float icon_size = 24;
constexpr float badge_width = 200;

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

} // namespace

Colour currency_colour(Currency currency) {
    switch (currency) {
    case Currency::bits:
        return Colours::coin_colour;
    case Currency::likes:
        return Colours::UI_explore_heart_5;
    case Currency::deltas:
        return Colours::UI_olympus;
    }
    return Colours::white;
}

Text& add_amount(Node& parent, Currency currency, std::string amount, bool centred) {
    const TextStyle style{.size = static_cast<float>(UI_layout::coins_canvas_font_size),
                          .colour = Colours::white,
                          .weight = Weight::bold,
                          .align = centred ? Align::centre : Align::left,
                          .character_spacing = UI_layout::main_font_kerning,
                          .wrap = false};
    Text& text = add_text(parent, std::move(amount), style).sized(badge_width, 40);
    // The icon stands just before the first character, so that a centred amount keeps it close.
    const float text_left = centred ? -text.width() * 0.5F : -badge_width * 0.5F + icon_size + 8;
    add_image(text.node(), currency_picture(currency), currency_colour(currency))
        .decorative()
        .sized(icon_size, icon_size)
        .at(text_left - icon_size * 0.5F - 6, 0);
    return text;
}

} // namespace zuv
