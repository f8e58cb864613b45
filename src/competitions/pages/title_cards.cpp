/*
 * Builds the card that shows the title's holder and the card that sells the title. Both start from
 * the same scaled root and read the holder and price from RemoteVariables. Each adds a
 * follows_the_title component for the one text that can change, so an open card keeps up without
 * being rebuilt. The sale card also sets the shared currency and cost in POP_UP_generic, and its
 * button hands the purchase over to the confirmation pop-up.
 */
#include "competitions/pages/title_cards.h"

#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "menu/menu_drag.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_types.h"
#include "state/remote/remote_variables.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "ui/buttons/button_content.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/purchase_door.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv::BUTTONS {
namespace {

/// The cards are laid out in units about four hundred and fifty across and drawn at this scale on the canvas.
constexpr float card_scale = 0.75F;

TextStyle card_text(float size, Colour colour, float shrink_to = 0) {
    return {.size = size,
            .colour = colour,
            .weight = Weight::bold,
            .character_spacing = UI_layout::main_font_kerning,
            .shrink_to = shrink_to};
}

Node& card_root(Node& button_parent, std::string name) {
    // At the card scale of 0.75, 450 by 700 units cover 337.5 by 525 on the parent.
    return add_rect(button_parent, {450, 700}).scaled(card_scale).named(std::move(name)).node();
}

// Used both to build the card and to compare on each frame, so the text for a missing holder is
// the same in both places and causes no needless change.
std::string holder_name() {
    return RemoteVariables::GOD_OF_OLYMPUS.value_or(std::string(SaveDataManager::no_title_holder));
}

std::string price_text() {
    return fmt::format("{}", RemoteVariables::GOD_OF_OLYMPUS_COST);
}

/// A sale of the title, here or by the settings, shows on the card that is open: the new holder and price.
class follows_the_title final : public Component {
public:
    // Either pointer may be null, and each card passes just the text it has; on_frame skips the
    // other.
    follows_the_title(Text* name, Text* price) : name_(name), price_(price) {}

    void on_frame() override {
        // The text is set only when it differs, so a frame without a sale leaves the label
        // untouched.
        if (name_ && name_->text() != holder_name()) {
            name_->set_text(holder_name());
        }
        if (price_ && price_->text() != price_text()) {
            price_->set_text(price_text());
        }
    }

private:
    Ref<Text> name_;
    Ref<Text> price_;
};

// Looks at direct children only, in order, and returns null when none has a Text, which
// follows_the_title accepts.
Text* first_text(const Node& node) {
    for (int index = 0; index < node.child_count(); ++index) {
        if (Text* text = node.child(index)->get<Text>()) {
            return text;
        }
    }
    return nullptr;
}

} // namespace

Node& create_god_of_olympus_icon(Node& button_parent) {
    Node& card = card_root(button_parent, "title holder");
    card.set_position(0, -110);
    add_image(card, icon("bolt"), Colours::white).decorative().sized(220, 220).at(0, 285);
    TextStyle heading = card_text(55, Colours::UI_olympus, 20);
    heading.wrap = false;
    add_text(card, Text_Data::SHOP_god_of_olympus, heading).sized(400, 100).at(0, 170);
    TextStyle name = card_text(90, Colours::white, 24);
    name.wrap = false;
    Text& shown = add_text(card, holder_name(), name).sized(400, 120).at(0, 80).named("title holder name");
    // Only the name is followed, as this card shows no price.
    card.add<follows_the_title>(&shown, nullptr);
    return card;
}

Node& create_god_of_olympus_button(Node& button_parent) {
    Node& card = card_root(button_parent, "title sale");
    add_image(card, shapes::rounded_box(40), Colours::background_light_shop).decorative().sized(450, 700);
    // The card's rectangle is its background, which stands lower than the middle of what is on it.
    Node& face = add_rect(card, {450, 700}).at(0, 50).node();
    add_image(face, icon("bolt"), Colours::white).decorative().sized(170, 170).at(0, 170);
    TextStyle heading = card_text(45, Colours::UI_olympus, 20);
    heading.wrap = false;
    add_text(face, Text_Data::SHOP_god_of_olympus, heading).sized(400, 100).at(0, 60);
    TextStyle only_one = card_text(25, Colours::UI_god_of_olympus, 14);
    only_one.weight = Weight::medium;
    only_one.line_spacing = -5;
    add_text(face, Text_Data::FOCUS_there_can_only_be_one, only_one).sized(380, 120).at(0, -30);
    TextStyle feature = card_text(30, Colours::white, 16);
    feature.weight = Weight::medium;
    feature.line_spacing = -5;
    // Index 1 is the second entry of the feature list, so that list must hold at least two.
    add_text(face, fmt::format("• {}", Text_Data::SHOP_god_features_.at(1)), feature).sized(400, 90).at(0, -170);

    // The shared currency and cost are set before the button with price content is made; keep this
    // order when moving either.
    POP_UP_generic::CURRENT_CURRENCY = static_cast<int>(Currency::deltas);
    POP_UP_generic::this_coin_cost = RemoteVariables::GOD_OF_OLYMPUS_COST;
    Button& price =
        make_dynamic_button(face, Width::long_400, Content::price, Paint::olympus, Across::centre, Height::y_minus_315)
            .named("buy title");
    price.rect().set_size({345, 76});
    // The price label is found as the first text among the button's children. If another text came
    // before it, that one would be overwritten with the price.
    card.add<follows_the_title>(nullptr, first_text(price.node()));
    // The button is captured by reference, which holds because the handler belongs to that same
    // button.
    price.does([&price] {
        // A press that is part of turning the menu must not open a purchase.
        if (Menu_drag_to_rotate::swiping) {
            return;
        }
        // The position is worked out at the press, since the card may have moved since it was
        // built.
        const Vec2 at = POP_UP_generic::screen_position(price.node());
        // The cost is read again here, so the pop-up gets the price of this moment and not the one
        // from when the card was made.
        POP_UP_generic::create_confirm_purchase_popup(static_cast<int>(POP_UP_generic::PurchaseType::title), 1, 0,
                                                      RemoteVariables::GOD_OF_OLYMPUS_COST, 0, at.x, at.y,
                                                      MENUS::current_menu_sub);
    });
    return card;
}

} // namespace zuv::BUTTONS
