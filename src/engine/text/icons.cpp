/*
 * Looks up icons by shaping their names with the icon font, whose ligatures turn a known name into
 * a single glyph. `icon` keeps every result, failures included, so an unknown name is logged only
 * on its first request. has_icon shapes the name each time and neither logs nor keeps anything.
 */
#include "engine/text/icons.h"

#include "engine/text/font.h"
#include "engine/text/fonts.h"

#include <hb.h>
#include <spdlog/spdlog.h>

#include <map>
#include <optional>
#include <string>

namespace zuv {
namespace {

/// The icons are drawn on a grid of this many units.
constexpr float natural_size = 24;

/// The font joins the letters of a name that it knows into one glyph.
std::optional<unsigned> find_glyph(std::string_view name) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), name.data(), static_cast<int>(name.size()), 0, -1);
    // Counted before shaping, which replaces the letters in the buffer with glyphs.
    const unsigned letters = hb_buffer_get_length(buffer.get());
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_shape(font_for(Typeface::icons).shaper(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* const glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // "play_arrow" goes in as 10 letters and comes out as 1 glyph. A one-letter name would also
    // give one glyph without any ligature, hence the second test. After shaping, `codepoint` holds
    // a glyph id.
    return count == 1 && letters > 1 ? std::optional(glyphs->codepoint) : std::nullopt;
}

Picture make_icon(std::string_view name) {
    const std::optional<unsigned> glyph = find_glyph(name);
    if (!glyph) {
        spdlog::warn("There is no icon named \"{}\"", name);
    }
    Picture picture = glyph ? font_for(Typeface::icons).em_square(*glyph) : Picture();
    // An unknown icon gets the size as well, so its empty picture measures the same as a real one.
    picture.size = Vec2(natural_size);
    return picture;
}

} // namespace

Picture icon(std::string_view name) {
    static std::map<std::string, Picture, std::less<>> icons;
    const auto known = icons.find(name);
    return known != icons.end() ? known->second : icons.emplace(name, make_icon(name)).first->second;
}

bool has_icon(std::string_view name) {
    return find_glyph(name).has_value();
}

} // namespace zuv
