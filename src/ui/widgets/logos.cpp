/*
 * Draws the two logos and the headphones hint from rings, discs, an icon and text. Each starts
 * from add_mark, which supplies a named node with a group, and the parts are placed relative to
 * that node. The intro fetches the group to fade a whole mark at once.
 */
#include "ui/widgets/logos.h"

#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"

namespace zuv {
namespace {

Node& add_mark(Node& parent, std::string name) {
    Node& mark = add_rect(parent, {400, 300}).named(std::move(name)).node();
    // The intro takes this group with get, which does not add one, so a mark without it could not
    // be faded.
    mark.add<Group>();
    return mark;
}

Image& add_ring(Node& mark, float diameter, float thickness, Colour colour) {
    return add_image(mark, shapes::ring(thickness), colour).decorative().sized(diameter, diameter);
}

} // namespace

Node& add_maker_logo(Node& parent) {
    Node& mark = add_mark(parent, "maker logo");
    constexpr Colour rings[] = {Colours::UI_play, Colours::UI_explore, Colours::UI_store};
    for (int i = 0; i < 3; ++i) {
        // The centres lie at -78, 0 and 78. With a diameter of 120, neighbouring rings overlap by
        // 42.
        add_ring(mark, 120, 0.22F, rings[i]).at(static_cast<float>(i - 1) * 78, 40);
    }
    add_text(mark, "zuv", {.size = 64, .colour = Colours::white, .weight = Weight::bold, .character_spacing = 30})
        .sized(400, 80)
        .at(0, -70);
    return mark;
}

Node& add_service_logo(Node& parent) {
    Node& mark = add_mark(parent, "service logo");
    add_ring(mark, 90, 0.12F, Colours::light_01).at(-90, 0);
    // The disc is 32 right of and 32 above the ring's centre, a distance of about 45, which is the
    // ring's radius, so it sits on the rim.
    add_image(mark, shapes::circle(), Colours::UI_watch_ad).decorative().sized(22, 22).at(-58, 32);
    add_image(mark, shapes::circle(), Colours::light_01).decorative().sized(30, 30).at(-90, 0);
    add_text(mark, "zuv online",
             {.size = 34, .colour = Colours::light_01, .weight = Weight::medium, .align = Align::left})
        .sized(220, 60)
        .at(85, 0);
    return mark;
}

Node& add_headphones_hint(Node& parent) {
    Node& hint = add_mark(parent, "headphones hint");
    add_ring(hint, 150, 0.08F, Colours::white).at(0, 50);
    add_image(hint, icon("headphones"), Colours::white).decorative().sized(80, 80).at(0, 50);
    add_text(hint, Text_Data::INTRO_headphones, styles::details).at(0, -80);
    return hint;
}

} // namespace zuv
