/*
 * Turns glyphs of a font file into pictures by way of HarfBuzz. Plain fonts have each outline
 * traced into texels and made into a distance field, while fonts with PNG glyphs have the image
 * decoded instead. `glyph` keeps its results by id; em_square draws anew on each call, so callers
 * should keep what it returns. Three units are in play: the font's own, texels for drawing, and
 * ems for the boxes handed out.
 */
#include "engine/text/font.h"

#include <hb-ot.h>
#include <hb.h>

namespace zuv {
namespace {

/// The texels around a glyph in which its distance field fades out.
constexpr int margin = static_cast<int>(Picture::distance_range);

// The font holds a reference to its face and the face one to the file, so dropping ours here
// leaves the font as sole owner of the chain. A file that cannot be opened gives an empty blob,
// not null, and so a font without glyphs.
hb_font_t* open_font(const std::string& path, int index) {
    hb_blob_t* const file = hb_blob_create_from_file(path.c_str());
    hb_face_t* const face = hb_face_create(file, index);
    hb_font_t* const font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return font;
}

/// Takes down a glyph as the font draws it.
struct Tracer {
    float scale = 1;
    Outline outline;

    static void move(hb_draw_funcs_t*, void* self, hb_draw_state_t*, float x, float y, void*) {
        auto& [scale, outline] = *static_cast<Tracer*>(self);
        outline.move_to(scale * Vec2(x, y));
    }
    static void line(hb_draw_funcs_t*, void* self, hb_draw_state_t*, float x, float y, void*) {
        auto& [scale, outline] = *static_cast<Tracer*>(self);
        outline.line_to(scale * Vec2(x, y));
    }
    static void curve(hb_draw_funcs_t*, void* self, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
                      float y, void*) {
        auto& [scale, outline] = *static_cast<Tracer*>(self);
        outline.curve_to(scale * Vec2(x1, y1), scale * Vec2(x2, y2), scale * Vec2(x, y));
    }

    /// HarfBuzz closes each contour with a line and turns quadratic curves into cubic ones.
    static hb_draw_funcs_t* functions() {
        // Built once and shared by all fonts, since the table holds no state of a glyph; that
        // comes in through `self`.
        static const std::shared_ptr<hb_draw_funcs_t> table = [] {
            hb_draw_funcs_t* const functions = hb_draw_funcs_create();
            hb_draw_funcs_set_move_to_func(functions, move, nullptr, nullptr);
            hb_draw_funcs_set_line_to_func(functions, line, nullptr, nullptr);
            hb_draw_funcs_set_cubic_to_func(functions, curve, nullptr, nullptr);
            return std::shared_ptr<hb_draw_funcs_t>(functions, hb_draw_funcs_destroy);
        }();
        return table.get();
    }
};

Picture picture_of(const Outline& outline, IVec2 corner, IVec2 texels) {
    return Picture::from_distance_field(texels, outline.distance_field(corner, texels));
}

} // namespace

// font_ must stay declared before ems_per_unit_, whose value is read through it. A new HarfBuzz
// font is scaled to its units per em, so with 1000 of them a length of 500 is half an em.
Font::Font(const std::string& path, int index, int texels_per_em)
    : font_(open_font(path, index), hb_font_destroy),
      ems_per_unit_(1 / static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper())))),
      texels_per_em_(texels_per_em) {}

bool Font::has(char32_t code) const {
    hb_codepoint_t id = 0;
    return hb_font_get_nominal_glyph(shaper(), code, &id) != 0;
}

const Glyph& Font::glyph(unsigned id) {
    // The entry is made empty first, so a glyph that turns out to have no picture is remembered
    // too and not tried again. References to map entries survive later insertions, so the returned
    // one stays valid while the font lives.
    const auto [entry, is_new] = glyphs_.try_emplace(id);
    // What a font shows for an accent that it lacks would only hide the letter.
    constexpr unsigned unknown_glyph = 0;
    if (is_new && id != unknown_glyph) {
        // The question is put to the whole face: in a font with PNG images, no glyph falls back to
        // its outline.
        entry->second = hb_ot_color_has_png(hb_font_get_face(shaper())) != 0 ? coloured_glyph(id) : outline_glyph(id);
    }
    return entry->second;
}

Picture Font::em_square(unsigned id) const {
    const int side = texels_per_em_ + 2 * margin;
    // The field starts a margin below and left of the pen, so that edges can fade beyond the em
    // square.
    Picture picture = picture_of(outline(id), IVec2(-margin), IVec2(side));
    const Vec2 inset(static_cast<float>(margin) / static_cast<float>(side));
    // The texture coordinates are narrowed to the em square itself. With 120 texels per em and a
    // margin of 4, the side would be 128 and the inset 4/128 at each edge.
    picture.uv = {picture.uv.at(inset), picture.uv.at(1.0F - inset)};
    picture.margin = margin;
    return picture;
}

Outline Font::outline(unsigned id) const {
    // With 1000 units and 96 texels per em the scale is 0.096, so a letter 700 units high is
    // traced 67.2 texels high.
    Tracer tracer{.scale = ems_per_unit_ * static_cast<float>(texels_per_em_)};
    hb_font_get_glyph_shape(shaper(), id, Tracer::functions(), &tracer);
    // A member of a local variable is not moved on return by itself, so without this the outline
    // would be copied.
    return std::move(tracer.outline);
}

Glyph Font::outline_glyph(unsigned id) const {
    const Outline shape = outline(id);
    if (shape.empty()) {
        return {};
    }
    const Box ink = shape.bounds();
    // Rounding outwards keeps all ink inside whole texels. With a margin of 4, ink from 3.4 to
    // 60.2 gives -1 to 65, a picture 66 texels wide.
    const IVec2 low = IVec2(glm::floor(ink.min)) - margin;
    const IVec2 high = IVec2(glm::ceil(ink.max)) + margin;
    const auto em = static_cast<float>(texels_per_em_);
    return {.picture = picture_of(shape, low, high - low), .box = {Vec2(low) / em, Vec2(high) / em}};
}

Glyph Font::coloured_glyph(unsigned id) const {
    hb_blob_t* const png = hb_ot_color_glyph_reference_png(shaper(), id);
    unsigned length = 0;
    const char* const bytes = hb_blob_get_data(png, &length);
    const std::optional<Bitmap> bitmap = decode_image({bytes, length});
    // `bytes` points into the blob, so it may be released only after decoding.
    hb_blob_destroy(png);

    hb_glyph_extents_t extents{};
    if (!bitmap || hb_font_get_glyph_extents(shaper(), id, &extents) == 0) {
        return {};
    }
    // HarfBuzz measures from the top edge with y upwards, so the height is normally negative: a
    // bearing of 950 and a height of -1185 put the bottom at -235. These are font units, which is
    // why texels_per_em_, 0 for the emoji font, plays no part.
    const Vec2 lower_left(extents.x_bearing, extents.y_bearing + extents.height);
    const Vec2 upper_right(extents.x_bearing + extents.width, extents.y_bearing);
    return {.picture = Picture::from_small_bitmap(*bitmap),
            .box = {lower_left * ems_per_unit_, upper_right * ems_per_unit_},
            .coloured = true};
}

} // namespace zuv
