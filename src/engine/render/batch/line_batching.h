#pragma once

#include "engine/render/batch/draw_list.h"
#include "engine/render/view.h"

#include <span>
#include <vector>

namespace zuv {

/// The shape of a thick line.
struct Stroke {
    std::span<const Vec3> points;
    /// In world units.
    float start_width = 1;
    float end_width = 1;
    bool loop = false;
};

/// Adds thick lines to a draw list as ribbons that face the viewer and fade out over a pixel on every side.
/// Gentle bends are mitred and sharp ones are round.
class LineBatcher {
public:
    void add(const Stroke& stroke, const Material& material, const Mat4& local_to_world, const View& view,
             DrawList& list);

private:
    /// A cut across the ribbon.
    struct Section {
        Vec3 centre;
        /// To the edge of a line whose half width is 1.
        Vec3 side;
        /// How far along the line it lies, from 0 to 1.
        float share;
        float opacity = 1;
    };

    /// A straight piece, as it is seen.
    struct Leg {
        Vec3 from;
        Vec3 to;
        Vec3 side;
    };

    void find_legs(const Stroke& stroke, const Mat4& local_to_world, const View& view);
    void find_sections(bool loop, const View& view);
    void add_joint(const Leg& before, const Leg& after, float share, const View& view);

    std::vector<Leg> legs_;
    std::vector<Section> sections_;
};

} // namespace zuv
