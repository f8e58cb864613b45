#include "drive/button_sheet.h"

#include "effects/colours/colours.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"

namespace zuv::drive {

using namespace BUTTONS;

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
        // Filled faces: most labels are dark, and an outline's dark label would not show on the sheet.
        make_dynamic_button(cell, Width::fixed_250, content, Paint::white, Across::centre, Height::y_minus_40);
        ++index;
    }
}

} // namespace zuv::drive
