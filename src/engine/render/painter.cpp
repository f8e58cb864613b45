/*
 * Turns pictures and quads into world-space vertices and indices, grouped in batches by texture
 * and blend. A picture takes one of three ways: sliced for borders and distance fields, plain
 * quads for crisp upright boxes, or a feathered rim for the rest. Changes to the transform or the
 * clips refresh `region_`, the clip area in the space of the present transform, and the methods
 * that add geometry cut against it before they transform.
 */
#include "engine/render/painter.h"

#include "engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zuv {
namespace {

/// Beyond this a shape's edge would fade out over more texels than its field reaches.
constexpr float most_texels_per_pixel = 8;
/// A plain box that covers more of the screen than this share gets a batch of its own, with a far quicker shader.
constexpr float large_share = 0.25F;
/// Upright boxes of at least this many pixels each way have crisp edges, so that neighbours join without a seam.
constexpr float thinnest_crisp = 2;
// An axis may drift by one pixel in a thousand and still count as upright.
constexpr float upright_slope = 1e-3F;

/// Corner 0 to 3, going round.
constexpr std::array<Vec2, 4> corner_shares{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Vertex corner_of(const Quad& quad, std::size_t corner, Colour32 colour) {
    // The remainder lets a caller ask for corner 4 and get corner 0, which closes a loop around
    // the box.
    const Vec2 share = corner_shares[corner % corner_shares.size()];
    return {Vec3(quad.box.at(share), 0), quad.uv.at(share), colour};
}

/// The part of a quad within a box inside it.
Quad part_of(const Quad& quad, const Box& part) {
    // Texture coordinates follow the position evenly: a box from 0 to 10 with uv 0 to 1, cut to 2
    // to 6, keeps uv 0.2 to 0.6. The quad must have a size, as it is the divisor.
    const auto uv_at = [&quad](Vec2 point) { return quad.uv.at((point - quad.box.min) / quad.box.size()); };
    return {part, {uv_at(part.min), uv_at(part.max)}};
}

Vec2 texels_of(const Picture& picture) {
    // A mirrored region has a negative size, hence the absolute value.
    return glm::abs(picture.uv.size()) * Vec2(picture.texture->size());
}

/// The resolution of a shape that suits this many pixels.
const Picture& level_for(const Picture& picture, Vec2 pixels) {
    // Steps down while either axis has over 8 texels to a pixel. At 20 pixels the limit is 160, so
    // a level of 256 texels gives way to one of 64. The coarsest level has no `coarser` and ends
    // the recursion.
    const bool too_fine =
        picture.coarser && glm::any(glm::greaterThan(texels_of(picture), pixels * most_texels_per_pixel));
    return too_fine ? level_for(*picture.coarser, pixels) : picture;
}

} // namespace

void Painter::begin(const View& view) {
    view_ = view;
    meshes_.set_view(view);
    list_.clear();
    // Clips go before the transform is set, so that the region found there carries nothing over
    // from the last picture.
    clips_.clear();
    set_transform(Mat4(1));
}

void Painter::set_transform(const Mat4& local_to_world) {
    transform_ = local_to_world;
    // The region is kept in local space, so it goes stale whenever the transform changes, even if
    // the clips do not.
    clips_.find_region(transform_, region_);
}

void Painter::push_clip(const Box& box) {
    clips_.push(box, transform_);
    clips_.find_region(transform_, region_);
}

void Painter::pop_clip() {
    clips_.pop();
    clips_.find_region(transform_, region_);
}

void Painter::draw(const Picture& picture, const Box& box, Colour tint, Blend blend) {
    const Footprint footprint = footprint_at(box.centre());
    const Vec2 pixels = box.size() * footprint.pixels_per_unit;
    // Written as a negation so that NaN sizes are turned away too.
    if (!(pixels.x > 0 && pixels.y > 0) || tint.a <= 0) {
        return;
    }
    const Fill fill{picture.texture ? picture.texture : texture_for_plain(pixels.x * pixels.y), to_bytes(tint), blend};
    // Without a texture of its own the box gives its corners one and the same uv, a single solid
    // spot of the atlas, and so can share a batch with shapes.
    const Quad quad{box, picture.texture ? picture.uv : Box{Atlas::solid_uv, Atlas::solid_uv}};
    // A distance field goes this way even without a border, because it needs a fitting resolution
    // and room for its fading edge.
    if (picture.texture && (picture.border > 0 || picture.texture->format() == Texture::Format::distance)) {
        draw_sliced(picture, box, footprint.pixels_per_unit, fill);
    } else if (footprint.upright && std::min(pixels.x, pixels.y) >= thinnest_crisp) {
        add_quads({&quad, 1}, fill);
    } else {
        draw_feathered(quad, footprint.pixels_per_unit, fill);
    }
}

void Painter::draw(const std::shared_ptr<Texture>& texture, std::span<const Quad> quads, Colour tint) {
    if (!quads.empty() && tint.a > 0) {
        add_quads(quads, {texture, to_bytes(tint), Blend::alpha});
    }
}

Painter::Footprint Painter::footprint_at(Vec2 point) const {
    const Vec4 centre = view_.world_to_clip * (transform_ * Vec4(point, 0, 1));
    // The centre of a box that reaches into view may itself lie beside or behind the camera.
    const float depth = std::max(std::abs(centre.w), 1e-3F);
    const auto on_screen = [&](int axis) {
        const Vec4 step = view_.world_to_clip * transform_[axis];
        // The change of the screen position per local unit, with the perspective divide included.
        // The halving is there because clip space spans 2 across the view: a step of 0.01 at depth
        // 1 on 800 pixels is 4 pixels.
        return (Vec2(step) - Vec2(centre) * (step.w / depth)) * view_.size / (2 * depth);
    };
    const Vec2 right = on_screen(0);
    const Vec2 up = on_screen(1);
    // Comparing products in place of quotients avoids a division by zero when an axis vanishes on
    // the screen.
    return {{glm::length(right), glm::length(up)},
            std::abs(right.y) <= upright_slope * std::abs(right.x) && std::abs(up.x) <= upright_slope * std::abs(up.y)};
}

const std::shared_ptr<Texture>& Painter::texture_for_plain(float pixel_area) const {
    static const std::shared_ptr<Texture> none;
    // In a view of 1280 by 720 the limit is 230400 pixels, so a box of 500 by 500 gets no texture.
    if (pixel_area > large_share * view_.size.x * view_.size.y) {
        return none;
    }
    return Atlas::of_distances().newest_page();
}

void Painter::draw_sliced(const Picture& picture, const Box& box, Vec2 pixels_per_unit, const Fill& fill) {
    // Borders that do not fit shrink together, so that round corners stay round.
    const float border = std::min({picture.border, box.size().x / 2, box.size().y / 2});
    // The size the whole picture would have at the scale of its border. With a size of 64, a
    // border of 16 and a box 20 high, the border shrinks to 10 and this becomes 40.
    const Vec2 unstretched = border > 0 ? picture.size * (border / picture.border) : box.size();
    const Picture& level = level_for(picture, unstretched * pixels_per_unit);
    const Vec2 uv_per_unit = level.uv.size() / unstretched;
    // Turns the margin from texels into units: 6 texels on a level of 64 that spans 40 units are
    // 3.75 units.
    const Vec2 margin = level.margin * unstretched / texels_of(level);

    const auto inset = [&](Vec2 by) {
        // Box and uv move together, so a negative inset grows the quad into the field around the
        // shape.
        return Quad{{box.min + by, box.max - by}, {level.uv.min + by * uv_per_unit, level.uv.max - by * uv_per_unit}};
    };
    const Quad outer = inset(-margin);
    // A coarser level brings its own texture, so the caller's fill cannot be used as it is.
    const Fill level_fill{level.texture, fill.colour, fill.blend};
    if (border <= 0) {
        add_quads({&outer, 1}, level_fill);
        return;
    }
    const Quad inner = inset(Vec2(border));
    // Four lines on each axis bound three columns and three rows. Index 5 is column 2, row 1: the
    // right piece of the middle row.
    const std::array places{outer.box.min, inner.box.min, inner.box.max, outer.box.max};
    const std::array uvs{outer.uv.min, inner.uv.min, inner.uv.max, outer.uv.max};
    std::array<Quad, 9> slices;
    for (std::size_t index = 0; index < slices.size(); ++index) {
        const auto cell = [x = index % 3, y = index / 3](const std::array<Vec2, 4>& lines) {
            return Box{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
        };
        slices[index] = {cell(places), cell(uvs)};
    }
    add_quads(slices, level_fill);
}

void Painter::draw_feathered(const Quad& quad, Vec2 pixels_per_unit, const Fill& fill) {
    // A box thinner than a pixel grows fainter in place of thinner.
    const Vec2 pixel = 1.0F / pixels_per_unit;
    // A box a quarter of a pixel wide is drawn with a quarter of its alpha.
    const Vec2 strength = glm::min(quad.box.size() * pixels_per_unit, 1.0F);
    const Colour colour = fill.colour;
    const Colour32 inside = to_bytes(colour.with_alpha(colour.a * strength.x * strength.y));
    const Colour32 outside = inside.with_alpha(0);
    // The inner box loses half a pixel on each side and the outer one adds a pixel to that, so the
    // fade is centred on the true edge: 10 pixels become 9 solid ones within 11.
    const Quad inner = part_of(quad, Box::around(quad.box.centre(), glm::max(quad.box.size() - pixel, 0.0F)));
    const Quad outer{{inner.box.min - pixel, inner.box.max + pixel}, quad.uv};

    Batch& batch = list_.batch(fill.texture, Batch::Kind::blended, fill.blend);
    add_polygon({corner_of(inner, 0, inside), corner_of(inner, 1, inside), corner_of(inner, 2, inside),
                 corner_of(inner, 3, inside)},
                batch);
    for (std::size_t side = 0; side < corner_shares.size(); ++side) {
        add_polygon({corner_of(inner, side, inside), corner_of(outer, side, outside),
                     corner_of(outer, side + 1, outside), corner_of(inner, side + 1, inside)},
                    batch);
    }
}

void Painter::add_quads(std::span<const Quad> quads, const Fill& fill) {
    Batch& batch = list_.batch(fill.texture, Batch::Kind::blended, fill.blend);
    const Colour32 colour = fill.colour;
    if (clips_.empty()) {
        for (const Quad& quad : quads) {
            add_upright(quad, colour, batch);
        }
        return;
    }
    for (const Quad& quad : quads) {
        // The quad and the region are both in local space, so this cut holds for rotated nodes as
        // well.
        const Box kept = quad.box.intersection(region_.box);
        if (kept.empty()) {
            continue;
        }
        if (region_.slanted.empty()) {
            // A quad that is not cut keeps its exact uv in place of a recomputed one.
            add_upright(kept == quad.box ? quad : part_of(quad, kept), colour, batch);
        } else {
            add_polygon({corner_of(quad, 0, colour), corner_of(quad, 1, colour), corner_of(quad, 2, colour),
                         corner_of(quad, 3, colour)},
                        batch);
        }
    }
}

void Painter::add_upright(const Quad& quad, Colour32 colour, Batch& batch) {
    const auto [box, uv] = quad;
    // The translation goes into left and right only, so each corner sum contains it once. The z
    // column is left out because quads lie at z = 0.
    const Vec4 left = transform_[0] * box.min.x + transform_[3];
    const Vec4 right = transform_[0] * box.max.x + transform_[3];
    const Vec4 bottom = transform_[1] * box.min.y;
    const Vec4 top = transform_[1] * box.max.y;

    // Must be read before the vertices are added, since adding them moves it on.
    const std::uint32_t first = list_.next_index();
    Vertex* corner = list_.add_vertices(4);
    corner[0] = {left + bottom, uv.min, colour};
    corner[1] = {right + bottom, {uv.max.x, uv.min.y}, colour};
    corner[2] = {right + top, uv.max, colour};
    corner[3] = {left + top, {uv.min.x, uv.max.y}, colour};
    batch.add_quad(first, first + 1, first + 2, first + 3);
}

void Painter::add_polygon(std::initializer_list<Vertex> corners, Batch& batch) {
    // A member holds the corners so that its memory is reused from one polygon to the next.
    polygon_ = corners;
    if (!clips_.empty()) {
        // The cut comes before the transform because the region is in local space. It may leave
        // more corners than came in, or none.
        region_.cut(polygon_);
    }
    const std::uint32_t first = list_.next_index();
    std::ranges::transform(polygon_, list_.add_vertices(polygon_.size()), [this](const Vertex& corner) {
        return Vertex{transform_point(transform_, corner.position), corner.uv, corner.colour};
    });
    // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than three
    // give nothing. It needs a convex outline.
    for (std::uint32_t last = first + 2; last < list_.next_index(); ++last) {
        std::ranges::copy(std::array{first, last - 1, last}, batch.indices.extend(3));
    }
}

} // namespace zuv
