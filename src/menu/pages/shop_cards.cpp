/*
 * Builds the two cards of the shop and returns each one's root node under the parent handed in.
 * Remote values, such as the amount of bits and whether the desktop edition is out, are read while
 * a card is built, so a later change shows only on a card built afterwards. A press leaves this
 * code through a hook or a named external address.
 */
#include "menu/pages/shop_cards.h"

#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/menu_drag.h"
#include "state/build_settings.h"
#include "state/remote/remote_variables.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/small_widgets.h"

#include <fmt/format.h>

namespace zuv {
namespace {

TextStyle card_text(float size, Colour colour, Weight weight = Weight::bold) {
    return {.size = size, .colour = colour, .weight = weight, .character_spacing = UI_layout::main_font_kerning};
}

/// The desktop edition's screen, turning through the disc's wedges while the edition is out.
std::vector<Picture> screen_frames() {
    std::vector<Picture> frames;
    // The thickness climbs to 0.36 and comes back to 0.2, one step short of the first frame, so
    // that running the list in a loop shows no frame twice in a row.
    for (const float thickness : {0.12F, 0.2F, 0.28F, 0.36F, 0.28F, 0.2F}) {
        frames.push_back(shapes::ring(thickness));
    }
    return frames;
}

} // namespace

Node& create_bits_card(Node& parent) {
    Image& card = add_image(parent, shapes::rounded_box(40), Colours::coin_colour).sized(320, 440);
    // The lighter box is 28 smaller both ways, so the coin colour behind it shows as a rim 14
    // wide.
    add_image(card.node(), shapes::rounded_box(30), Colours::background_light_shop).decorative().sized(292, 412);
    add_image(card.node(), shapes::ring(0.3F), Colours::coin_colour).decorative().sized(120, 120).at(0, 80);
    add_text(card.node(), fmt::format("{}", RemoteVariables::NUMBER_COINS[0]),
             card_text(static_cast<float>(UI_layout::coins_shop_world_font_size) * 2, Colours::white))
        .sized(260, 70)
        .at(0, -30);
    Image& label = add_image(card.node(), shapes::rounded_outline(32, 3), Colours::UI_watch_ad)
                       .decorative()
                       .sized(220, 64)
                       .at(0, -140);
    add_text(label.node(), Text_Data::SHOP_watch_ad,
             card_text(static_cast<float>(UI_layout::fontsize_medium_canvas), Colours::UI_watch_ad))
        .sized(200, 60);
    // The whole card takes the press; the outlined label is only its picture of a button.
    make_button(card, "watch ad").does([] {
        // A drag over the card may end as a press on it, so a press is dropped while the menu is
        // being swiped.
        if (Menu_drag_to_rotate::swiping) {
            return;
        }
        // The hook is looked up at the press, so it may be set after the card is built. Calling an
        // empty std::function would throw, hence the test.
        if (shop_hands::watch_ad_for_bits) {
            shop_hands::watch_ad_for_bits();
        }
    });
    return card.node();
}

namespace BUTTONS {

Node& create_STEAM_button(Node& button_parent) {
    Node& root = add_rect(button_parent, {340, 520}).named("desktop edition").node();
    add_image(root, shapes::rounded_box(36), Colours::background_light_shop).decorative().sized(340, 520);
    // Only the value 1 counts as out; with any other the card shows the plain computer and the
    // first feature line.
    const bool out_now = RemoteVariables::STEAM_AVAILABLE == 1;
    Image& picture = add_image(root, icon(out_now ? "desktop_windows" : "computer"), Colours::pure_white)
                         .decorative()
                         .sized(180, 180)
                         .at(0, 140);
    if (out_now) {
        Image& screen = add_image(root, shapes::ring(0.12F), Colours::UI_store).decorative().sized(70, 70).at(0, 152);
        screen.node().add<animated_PC_screen>(screen_frames());
    }
    picture.node().set_name(out_now ? "image_PC_02" : "image_PC");
    // Only the first line depends on the release: entry 0 gives way to the announcement, while
    // entries 1 and 2 stand below it in both cases.
    const std::string& first_line = out_now ? Text_Data::SETUP_steam_out_now : Text_Data::SHOP_steam_features_[0];
    TextStyle features = card_text(static_cast<float>(UI_layout::coins_shop_world_font_size), Colours::white);
    features.line_spacing = -5;
    features.shrink_to = 16;
    add_text(root,
             fmt::format("{}\n\n• {}\n• {}", first_line, Text_Data::SHOP_steam_features_[1],
                         Text_Data::SHOP_steam_features_[2]),
             features)
        .sized(300, 170)
        .at(0, -40);
    // As on the options pages: without the store's address the card only tells, and offers nothing to press.
    if (!has_external_address("desktop_store")) {
        return root;
    }
    Button& open = make_dynamic_button(root, Width::long_400, Content::desktop_store, Paint::darker, Across::centre,
                                       Height::y_minus_110);
    // The size and place set here come after the general ones given to the maker, and must stay
    // after them to fit the button to this card: 260 in a width of 340 leaves 40 on each side.
    open.rect().set_size({260, 76});
    open.node().set_position(0, -190);
    open.named("desktop store").does([] { open_external_address("desktop_store"); });
    return root;
}

} // namespace BUTTONS
} // namespace zuv
