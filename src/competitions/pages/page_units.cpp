/*
 * Makes the scaled root of a page; the shift is multiplied by page_scale because the node's scale
 * leaves its own position alone.
 */
#include "competitions/pages/page_units.h"

#include "community/people/page_scale.h"
#include "engine/widgets/rect.h"

namespace zuv::Create_Buttons {

Node& page_in_units(Node& this_parent, float shift) {
    return add_rect(this_parent, {list_width, list_height})
        .scaled(page_scale)
        .at(0, shift * page_scale)
        .named("competition page")
        .node();
}

} // namespace zuv::Create_Buttons
