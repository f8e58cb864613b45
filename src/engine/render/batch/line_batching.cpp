/*
 * Turns a stroke into a ribbon in three passes: points become legs, legs become cuts across the
 * line, and each cut becomes four vertices joined to the next cut by quads. legs_ and sections_
 * are working memory that each call refills, so the passes must run in this order and one batcher
 * serves one call at a time. Widths enter only in the last pass; until then a side is measured for
 * a half width of 1.
 */
#include "engine/render/batch/line_batching.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

/// The widest turn, in radians, that is mitred; a wider one is rounded in steps of at most this.
constexpr float mitre_turn = 0.55F;
/// Points closer on the screen than this many pixels count as one: the direction between them is mostly noise.
constexpr float shortest_leg = 0.01F;
// From one edge to the other: clear, full colour, full colour, clear.
constexpr std::uint32_t section_vertices = 4;

} // namespace

void LineBatcher::add(const Stroke& stroke, const Material& material, const Mat4& local_to_world, const View& view,
                      DrawList& list) {
    const float widest = std::max(stroke.start_width, stroke.end_width);
    if (stroke.points.empty() || widest <= 0 || material.colour.a <= 0) {
        return;
    }
    find_legs(stroke, local_to_world, view);
    // A single point, or points that all fall together on the screen, leave no leg, and
    // find_sections needs at least one.
    if (legs_.empty()) {
        return;
    }
    find_sections(stroke.loop, view);

    const std::uint32_t first = list.next_index();
    for (const Section& section : sections_) {
        const float width = std::lerp(stroke.start_width, stroke.end_width, section.share);
        const float pixel = view.pixel_at(section.centre);
        // A line thinner than a pixel grows fainter in place of thinner.
        const float strength = widest < pixel ? widest / pixel : 1;
        const Colour32 colour = to_bytes(material.colour.with_alpha(material.colour.a * strength * section.opacity));
        // The fade is centred on the true edge. With a width of 5 and a pixel of 1, the core
        // reaches 2 and the fade runs from there to 3, half gone at 2.5. Below one pixel the core
        // is 0 and the two fades meet in the middle.
        const float core = std::max(width - pixel, 0.0F) / 2;
        const Vec2 bottom = material.picture.uv.at({section.share, 0});
        const Vec2 top = material.picture.uv.at({section.share, 1});

        Vertex* vertex = list.add_vertices(section_vertices);
        vertex[0] = {section.centre - section.side * (core + pixel), bottom, colour.with_alpha(0)};
        vertex[1] = {section.centre - section.side * core, bottom, colour};
        vertex[2] = {section.centre + section.side * core, top, colour};
        vertex[3] = {section.centre + section.side * (core + pixel), top, colour.with_alpha(0)};
    }

    Batch& batch = list.batch(material.picture.texture, Batch::Kind::blended, material.blend);
    for (std::uint32_t index = first; index + section_vertices < list.next_index(); ++index) {
        // Every fourth step would join the last vertex of one cut to the first of the next. Two
        // cuts, vertices 0 to 7, give quads from 0, 1 and 2; index 3 is skipped.
        if ((index - first) % section_vertices != section_vertices - 1) {
            batch.add_quad(index, index + 1, index + section_vertices + 1, index + section_vertices);
        }
    }
}

void LineBatcher::find_legs(const Stroke& stroke, const Mat4& local_to_world, const View& view) {
    legs_.clear();
    Vec3 from = transform_point(local_to_world, stroke.points.front());
    const std::size_t count = stroke.points.size();
    // A loop takes one more step, which wraps round to the first point.
    for (std::size_t index = 1; index < count + (stroke.loop ? 1 : 0); ++index) {
        const Vec3 to = transform_point(local_to_world, stroke.points[index % count]);
        // Parallel to the screen, so that a line along a face does not dip into it.
        const Vec3 across = glm::cross(to - from, glm::normalize(view.towards_eye(from)));
        const Vec3 side = across - view.forward * glm::dot(across, view.forward);
        // The length of side shrinks as a leg turns towards the eye, so a long leg seen end on is
        // dropped as well. from moves only when a leg is kept: many tiny steps add up until they
        // make one, and each leg starts where the last kept one ended.
        if (glm::length(side) > shortest_leg * view.pixel_at(from)) {
            legs_.push_back({from, to, glm::normalize(side)});
            from = to;
        }
    }
}

void LineBatcher::find_sections(bool loop, const View& view) {
    const Leg& first = legs_.front();
    const Leg& last = legs_.back();
    const auto pixel_along = [&view](const Leg& leg) {
        return glm::normalize(leg.to - leg.from) * view.pixel_at(leg.from);
    };
    float length = 0;
    for (const Leg& leg : legs_) {
        length += glm::distance(leg.from, leg.to);
    }

    sections_.clear();
    if (loop) {
        add_joint(last, first, 0, view);
        // Keeps only the joint's final cut. The whole corner is added at the end of the loop and
        // finishes on this same cut, so the ribbon closes without blending the corner twice.
        sections_.erase(sections_.begin(), sections_.end() - 1);
    } else {
        // A clear cut one pixel beyond the end makes the line fade out lengthwise too.
        sections_.push_back({first.from - pixel_along(first), first.side, 0, 0});
        sections_.push_back({first.from, first.side, 0});
    }
    float covered = 0;
    for (std::size_t index = 1; index < legs_.size(); ++index) {
        covered += glm::distance(legs_[index - 1].from, legs_[index - 1].to);
        // The share is measured by length, not by number of points, so width and texture run
        // evenly. Kept legs have a length above zero, and so has the divisor.
        add_joint(legs_[index - 1], legs_[index], covered / length, view);
    }
    if (loop) {
        add_joint(last, first, 1, view);
    } else {
        sections_.push_back({last.to, last.side, 1});
        sections_.push_back({last.to + pixel_along(last), last.side, 1, 0});
    }
}

void LineBatcher::add_joint(const Leg& before, const Leg& after, float share, const View& view) {
    const Vec3 axis = view.forward;
    const float agreement = glm::dot(before.side, after.side);
    // Both sides are unit vectors square to the view direction, so the turn is a signed angle
    // about it.
    const float turn = std::atan2(glm::dot(glm::cross(before.side, after.side), axis), agreement);
    if (std::abs(turn) <= mitre_turn && agreement > 0) {
        // The mitre is longer than 1 by just enough to keep both legs at full width: a turn of 0.5
        // gives 1 / cos(0.25), about 1.03.
        sections_.push_back({after.from, (before.side + after.side) / (1 + agreement), share});
        return;
    }
    // A right angle, 1.57 / 0.55, rounds up to 3 steps of 30 degrees and so 4 cuts about one
    // centre. The minimum of 1 keeps the division below from zero when the turn is 0.
    const float steps = std::max(std::ceil(std::abs(turn) / mitre_turn), 1.0F);
    for (float step = 0; step < steps; ++step) {
        sections_.push_back({after.from, glm::angleAxis(turn * step / steps, axis) * before.side, share});
    }
    // The exact side of the next leg, free of the rotation's rounding.
    sections_.push_back({after.from, after.side, share});
}

} // namespace zuv
