#pragma once

#include "engine/math/colour.h"
#include "engine/math/vectors.h"
#include "engine/render/batch/clip_stack.h"
#include "engine/render/batch/draw_list.h"
#include "engine/render/batch/line_batching.h"
#include "engine/render/batch/mesh_batching.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/render/view.h"

#include <span>
#include <vector>

namespace zuv {

/// An upright rectangle of a texture in the plane z = 0, such as a glyph.
struct Quad {
    Box box;
    Box uv;
};

/// Collects what one camera sees into as few draw calls as it can, in the order given. It touches no driver.
class Painter {
public:
    explicit Painter(const View& view = View::flat({1280, 720})) { begin(view); }

    /// Forgets all that was drawn, but keeps the memory for the next picture.
    void begin(const View& view);

    /// From the space of what follows to the world.
    void set_transform(const Mat4& local_to_world);

    /// Fills the box, stretching a nine-slice picture only between its borders.
    void draw(const Picture& picture, const Box& box, Colour tint, Blend blend = Blend::alpha);
    void draw(const std::shared_ptr<Texture>& texture, std::span<const Quad> quads, Colour tint);
    void draw(const Mesh& mesh, const Material& material) { meshes_.add(mesh, material, transform_, list_); }
    void draw(const Stroke& stroke, const Material& material) {
        lines_.add(stroke, material, transform_, view_, list_);
    }

    /// Until the matching `pop_clip`, pictures and quads are cut to this box of the present transform. Clips nest.
    void push_clip(const Box& box);
    void pop_clip();

    const View& view() const { return view_; }
    const DrawList& list() const { return list_; }
    int draw_calls() const { return list_.draw_calls(); }

private:
    /// How the plane of the present transform lies on the screen around one point.
    struct Footprint {
        Vec2 pixels_per_unit;
        bool upright;
    };

    /// What the quads that follow are filled with.
    struct Fill {
        const std::shared_ptr<Texture>& texture;
        Colour32 colour;
        Blend blend;
    };

    Footprint footprint_at(Vec2 point) const;
    const std::shared_ptr<Texture>& texture_for_plain(float pixel_area) const;
    void draw_sliced(const Picture& picture, const Box& box, Vec2 pixels_per_unit, const Fill& fill);
    void draw_feathered(const Quad& quad, Vec2 pixels_per_unit, const Fill& fill);
    void add_quads(std::span<const Quad> quads, const Fill& fill);
    void add_upright(const Quad& quad, Colour32 colour, Batch& batch);
    void add_polygon(std::initializer_list<Vertex> corners, Batch& batch);

    View view_;
    Mat4 transform_{1};
    DrawList list_;
    ClipStack clips_;
    ClipRegion region_;
    MeshBatcher meshes_;
    LineBatcher lines_;
    std::vector<Vertex> polygon_;
};

} // namespace zuv
