/*
 * Builds a rounded toggle and a clipped vertical list framed by two thin lines. For the list, a
 * window node clips and carries the scroll view, and a container inside it holds an empty grid
 * whose height comes from the number of rows. Nothing is kept between calls: the nodes hang under
 * the given parent, and the caller gets a reference to fill and wire up.
 */
#include "ui/buttons/scrolling_canvas.h"

#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <algorithm>
#include <cmath>

namespace zuv::BUTTONS {

Toggle& make_dynamic_button_toggle(Node& parent, int type_width, int type_content, float butt_y, int y_pos, Face face) {
    const bool wireframe = face == Face::wireframe;
    Image& image =
        add_image(parent, wireframe ? shapes::rounded_outline(38, 3) : shapes::rounded_box(38), Colours::white)
            .sized(200, 76);
    if (type_width == 1) {
        // y_pos only decides whether butt_y counts: with butt_y 100 the box runs from 62 to 138,
        // but from -38 to 38 when y_pos is 0.
        const float centre = y_pos != 0 ? butt_y : 0;
        image.rect().set_pivot({0.5F, 0.5F});
        image.rect().set_anchors({0.5F, 0.5F}, {0.5F, 0.5F});
        image.rect().set_offsets({-230, centre - 38}, {230, centre + 38});
    }
    Toggle& toggle = image.node().add<Toggle>().named("toggle");
    if (type_content == 1) {
        const TextStyle style{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                              .colour = Colours::background,
                              .weight = Weight::bold,
                              .character_spacing = UI_layout::main_font_kerning,
                              .shrink_to = 18};
        add_text(image.node(), Text_Data::EXPLORE_levels, style).stretched({24, 0});
    }
    return toggle;
}

ScrollView& scrolling_canvas(Node& this_parent, const ScrollingCanvas& list) {
    const Rect* parent_rect = this_parent.get<Rect>();
    const float width = parent_rect ? parent_rect->size().x : UI_layout::canvas_width;
    Rect& window = add_rect(this_parent, {width, list.y_height}).at(0, list.y_pos);
    window.clips = true;
    auto& view = window.node().add<ScrollView>(Axis::vertical);

    // At least one column, since the count divides below. A partly filled row takes its full
    // height: 10 entries in 3 columns make 4 rows, and with 100 per row and 20 beyond the rows the
    // container is 420 high.
    const int columns = std::max(list.num_columns, 1);
    const float rows = std::ceil(list.num_levels_float / static_cast<float>(columns));
    const bool from_bottom = list.start_corner == 1;
    Rect& container = add_rect(window.node(), {450, static_cast<float>(list.scroller_buttons_size_multiplier) * rows +
                                                        static_cast<float>(list.scroller_constant)})
                          .named("container")
                          .scaled(list.scale_multiplier)
                          // A list shorter than the window stands at its top, whichever end it fills from: a single
                          // search result is not left at the bottom under an empty window.
                          .pivoted({0.5F, 1.0F});
    auto& grid = container.node().add<GridLayout>();
    grid.cell = list.cell_size;
    grid.spacing = list.spacing;
    grid.columns = columns;
    grid.start = from_bottom ? GridLayout::Corner::lower_left : GridLayout::Corner::upper_left;
    view.set_content(container);
    // 1 shows the top of the content and 0 its bottom, to match the corner the grid fills from.
    view.set_position(from_bottom ? 0.0F : 1.0F);

    // The lines hang on the parent, so the window neither scrolls nor clips them: a height of 750
    // at 0 puts them at 375 and -375.
    for (const float edge : {list.y_pos + list.y_height / 2, list.y_pos - list.y_height / 2}) {
        add_image(this_parent, {}, Colours::background_light_50).decorative().sized(width, 4).at(0, edge);
    }
    return view;
}

} // namespace zuv::BUTTONS
