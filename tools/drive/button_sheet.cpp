#include "drive/button_sheet.h"

#include "effects/colours/colours.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"

#include <algorithm>

namespace zuv::drive {

using namespace BUTTONS;

namespace {

constexpr Content light_contents[] = {
    Content::solution_locked, Content::solution_open,  Content::resume_white,
    Content::desktop_store,   Content::instant_replay, Content::copy,
    Content::blessings,       Content::fifty_five,     Content::phone_stores,
};

} // namespace

void build_button_sheet(Node& scene) {
    Node& canvas = scene.add_child("Button sheet");
    canvas.add<OverlayCanvas>(Vec2(1600, 1136), 0.55F);
    add_image(canvas, {}, Colours::background).stretched();
    std::vector<Content> codes;
    for (int code = 1; code <= 71; ++code) {
        codes.push_back(static_cast<Content>(code));
    }
    for (const int code : {22222, 22223, 22224, 22225}) {
        codes.push_back(static_cast<Content>(code));
    }
    constexpr int columns = 6;
    int index = 0;
    for (const Content content : codes) {
        Node& cell =
            add_rect(canvas, {250, 84})
                .at(-650 + static_cast<float>(index % columns) * 260, 510 - static_cast<float>(index / columns) * 84)
                .node();
        // Filled faces: most labels are dark, and an outline's dark label would not show on the sheet. The codes
        // whose content is light, or takes the accent on every button, get a dark face so that it shows.
        const Paint paint =
            std::ranges::find(light_contents, content) != std::end(light_contents) ? Paint::plain : Paint::white;
        make_dynamic_button(cell, Width::fixed_250, content, paint, Across::centre, Height::y_minus_40);
        ++index;
    }
}

} // namespace zuv::drive
