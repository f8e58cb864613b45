#include "competitions/pages/competition_pages.h"
#include "competitions/pages/page_units.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/widgets/image.h"

namespace zuv::Create_Buttons {
namespace {

/// The header over a practice or collection list: the reward for finishing it, and a mark for each level that
/// counts towards it. The heights are in page units above the page's centre, clear of the list's top row.
struct Header {
    int reward;
    int marks;
    float mark_pitch;
    float badge_y;
    float marks_y;
};

constexpr Header speedrun_practice{.reward = 20, .marks = 6, .mark_pitch = 36, .badge_y = 108, .marks_y = 132};
/// The endurance practice lists nine levels, and six of them earn its reward.
constexpr Header endurance_practice{.reward = 21, .marks = 6, .mark_pitch = 36, .badge_y = 162, .marks_y = 186};
constexpr Header collection{.reward = 22, .marks = 9, .mark_pitch = 27, .badge_y = 162, .marks_y = 186};

constexpr float mark_size = 64 * 0.36F;

void make_header(Node& this_parent, const Header& header, int finished) {
    Node& page = page_in_units(this_parent);
    page.set_name("list header");
    deltas_object(page, 5, header.badge_y, header.reward).scaled(0.6F);
    const float first_x = -header.mark_pitch * static_cast<float>(header.marks - 1) / 2;
    for (int i = 0; i < header.marks; ++i) {
        const bool done = i < finished;
        add_image(page, done ? shapes::circle() : shapes::ring(0.22F), Colours::UI_olympus)
            .decorative()
            .sized(mark_size, mark_size)
            .at(first_x + header.mark_pitch * static_cast<float>(i), header.marks_y)
            .named(done ? "finished mark" : "open mark");
    }
}

} // namespace

void make_speedrun_practice_page(Node& this_parent, int finished) {
    make_header(this_parent, speedrun_practice, finished);
}

void make_endurance_practice_page(Node& this_parent, int finished) {
    make_header(this_parent, endurance_practice, finished);
}

void make_collections_page(Node& this_parent, int finished) {
    make_header(this_parent, collection, finished);
}

} // namespace zuv::Create_Buttons
