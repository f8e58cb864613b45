/*
 * Draws a level as a disc seen from above, layer over layer: platforms, the path of the stored
 * taps, coins and title. The painter fixes the centre and the scale when it is built, and the
 * other steps use them to go from pixels to cells or from places on the disc to pixels. Column 0
 * points up and columns run clockwise. Everything stays within the level's square, so several can
 * share one picture.
 */
#include "levels/disc_picture.h"

#include "core/level/disc_grid.h"
#include "levels/design/notation.h"
#include "levels/proof/route_facts.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zuv {
namespace {

/// By `CELL_ID`.
constexpr Colour32 cell_colours[] = {
    {24, 28, 40, 255},   {104, 114, 146, 255}, {255, 60, 70, 255},  {58, 220, 255, 255}, {138, 255, 79, 255},
    {200, 80, 255, 255}, {255, 255, 255, 255}, {255, 245, 40, 255}, {255, 150, 25, 255}, {60, 90, 255, 255},
};
constexpr Colour32 ink = {235, 235, 225, 255};
constexpr Colour32 ink_below_centre = {255, 150, 200, 255};
constexpr int title_height = 24;
constexpr int title_scale = 2;
/// Small levels are magnified, but no further than this.
constexpr int fewest_rings_shown = 14;
constexpr float radians_per_column = 2 * std::numbers::pi_v<float> / column_count;

Colour32 colour_of(CELL_ID kind) {
    return cell_colours[static_cast<int>(kind)];
}

// A share of 1 replaces the colour and 0 keeps it. Alpha is left as it was.
void blend(Colour32& pixel, Colour32 colour, float share) {
    for (const auto channel : {&Colour32::r, &Colour32::g, &Colour32::b}) {
        pixel.*channel = static_cast<std::uint8_t>(std::lerp<float>(pixel.*channel, colour.*channel, share));
    }
}

// Walks back from the last editable cell to the outermost one in use, coins included. Ring 15 ends
// at radius 16, so adding 2 gives 17 and leaves one empty ring round it. An empty level stops at
// index 0 and gets the least size.
int rings_shown(const Level& level) {
    int index = level_index::editable_end - 1;
    while (index > 0 && level.cell(index) == CELL_ID::NONE) {
        --index;
    }
    return std::max(Utilities::ConvertIndexToLayer(index) + 2, fewest_rings_shown);
}

class DiscPainter {
public:
    // The disc fills the square below the title. With a side of 424, its centre is 224 down and
    // its radius 200, so it reaches from 24 to 424.
    DiscPainter(Bitmap& picture, IVec2 corner, int side, const Level& level)
        : picture_(picture),
          level_(level),
          corner_(corner),
          side_(side),
          centre_(Vec2(corner) + Vec2(side, side + title_height) / 2.0F),
          rings_(static_cast<float>(rings_shown(level))),
          ring_width_(static_cast<float>(side - title_height) / 2 / rings_) {}

    void draw_platforms() {
        // Four points spread over each pixel smooth the edges between cells.
        constexpr Vec2 samples[] = {{0.375F, 0.125F}, {0.875F, 0.375F}, {0.625F, 0.875F}, {0.125F, 0.625F}};
        for (int y = corner_.y; y < corner_.y + side_; ++y) {
            for (int x = corner_.x; x < corner_.x + side_; ++x) {
                // Sets the alpha, which `blend` doesn't touch. The colour itself is replaced by
                // the first sample.
                picture_.at(x, y) = ink;
                // The shares 1, 1/2, 1/3 and 1/4 keep a running mean, so the four samples end up
                // with equal weight.
                for (float taken = 1; const Vec2 sample : samples) {
                    blend(picture_.at(x, y), colour_of(platform_at(Vec2(x, y) + sample)), 1 / taken++);
                }
            }
        }
    }

    // Plays the stored taps again and joins the places of successive ticks, so the level must have
    // solutions.
    void draw_path() {
        constexpr float line_radius = 0.6F;
        constexpr float tap_radius = 3.0F;
        constexpr int dots_per_tick = 4;
        const Course course(level_);
        const Replay replay(course, stored_taps(level_, SolutionKind::taps));
        for (int tick = 1; tick <= replay.ticks(); ++tick) {
            const AttemptState& before = replay.states()[tick - 1];
            const AttemptState& now = replay.states()[tick];
            // Leaves out ticks that start beyond the rings shown. Those in which the warp count
            // changes are left out too, or a line would join the two places across the disc.
            if (place_of(before).ring > rings_ || now.counts.num_5warp != before.counts.num_5warp) {
                continue;
            }
            const Colour32 colour = now.player.height < 0 ? ink_below_centre : ink;
            const Vec2 from = point_of(place_of(before));
            const Vec2 step = (point_of(place_of(now)) - from) / float{dots_per_tick};
            // The dots lie at 0, 1/4, 1/2 and 3/4 of the way; the next tick starts with the end
            // point.
            for (float dot = 0; dot < dots_per_tick; ++dot) {
                draw_dot(from + step * dot, line_radius, colour);
            }
            if (now.tapsCompleted != before.tapsCompleted) {
                draw_dot(from, tap_radius, colour);
            }
        }
    }

    void draw_coins() {
        constexpr float radius_in_rings = 0.45F;
        for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
            if (level_.cell(index) == CELL_ID::COIN) {
                const int ring = Utilities::ConvertIndexToLayer(index);
                // The middle of the cell: segment 7 of a fine ring gives 7.5 / 2 = 3.75, halfway
                // through its half column.
                const float segment = static_cast<float>(Utilities::ConvertIndexToSegment(index)) + 0.5F;
                draw_dot(
                    point_of({static_cast<float>(ring) + 0.5F, Utilities::is_fine_layer(ring) ? segment / 2 : segment}),
                    radius_in_rings * ring_width_, colour_of(CELL_ID::COIN));
            }
        }
    }

    // The title is taken by value because stb_easy_font asks for a pointer to characters that
    // aren't const.
    void draw_title(std::string title) {
        struct Vertex {
            float x, y, z;
            std::uint32_t colour;
        };
        constexpr int corners = 4;
        constexpr std::size_t most_strokes_per_letter = 16;
        constexpr float margin = 3;
        // Each stroke is a rectangle of four vertices, laid out as the font library writes them.
        // It is told the size of the buffer and stops when that is full.
        std::vector<Vertex> vertices(title.size() * most_strokes_per_letter * corners);
        const int strokes = stb_easy_font_print(margin, margin, title.data(), nullptr, vertices.data(),
                                                static_cast<int>(vertices.size() * sizeof(Vertex)));
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const Vertex& first = vertices[stroke * corners];
            // Vertices 0 and 2 are opposite corners, which is enough to fill an upright rectangle.
            const Vertex& opposite = vertices[stroke * corners + 2];
            const IVec2 from = corner_ + title_scale * IVec2(first.x, first.y);
            const IVec2 to = corner_ + title_scale * IVec2(opposite.x, opposite.y);
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) {
                    put(x, y, ink, 1);
                }
            }
        }
    }

private:
    CELL_ID platform_at(Vec2 point) const {
        const Vec2 offset = point - centre_;
        const int ring = static_cast<int>(std::hypot(offset.x, offset.y) / ring_width_);
        // Swapping the arguments and negating y makes the angle 0 at the top and clockwise, as y
        // grows downwards. A point straight to the right gives a quarter turn, half column 16.
        // Angles on the left are negative, so they are rounded down and wrapped by `cell_at`.
        const int half_column = Utilities::floor_to_int(2 * std::atan2(offset.x, -offset.y) / radians_per_column);
        const CELL_ID kind = level_.cell(cell_at(ring, half_column));
        // Coins show as empty here, because `draw_coins` adds them later as round dots.
        return kind == CELL_ID::COIN ? CELL_ID::NONE : kind;
    }

    // The reverse of the mapping in `platform_at`, with the same zero and direction.
    Vec2 point_of(DiscPlace place) const {
        const float angle = place.column * radians_per_column;
        return centre_ + place.ring * ring_width_ * Vec2(std::sin(angle), -std::cos(angle));
    }

    // Clips to the square, so dots and long titles can't spill into a neighbouring picture.
    void put(int x, int y, Colour32 colour, float share) {
        if (x >= corner_.x && x < corner_.x + side_ && y >= corner_.y && y < corner_.y + side_) {
            blend(picture_.at(x, y), colour, share);
        }
    }

    void draw_dot(Vec2 centre, float radius, Colour32 colour) {
        const IVec2 from(centre - radius - 1.0F);
        const IVec2 to(centre + radius + 1.0F);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5F - centre;
                // Fades over one pixel at the rim: with radius 3, a pixel centre 2.5 away is
                // covered fully and one 3.5 away not at all.
                put(x, y, colour, std::clamp(radius + 0.5F - std::hypot(offset.x, offset.y), 0.0F, 1.0F));
            }
        }
    }

    Bitmap& picture_;
    const Level& level_;
    IVec2 corner_;
    int side_;
    Vec2 centre_;
    // Must stay declared before `ring_width_`, which is computed from it; members are initialised
    // in the order of declaration.
    float rings_;
    float ring_width_;
};

} // namespace

void draw_disc_picture(Bitmap& picture, IVec2 corner, int side, const Level& level, const std::string& title) {
    DiscPainter painter(picture, corner, side, level);
    painter.draw_platforms();
    if (level.has_solutions()) {
        painter.draw_path();
    }
    // Coins come after the path, so that its line doesn't hide them.
    painter.draw_coins();
    painter.draw_title(title);
}

} // namespace zuv
