#include "engine/text/fonts.h"

#include "engine/text/font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuv {
namespace {

struct Family {
    const char* name;
    const char* package;
    int texels_per_em;
};

constexpr Family manrope{"Manrope", "fonts-manrope", 96};
// Every regional face holds the forms of all regions, and the language of a text chooses between them. Its glyphs come
// by the hundred, so they are kept smaller.
constexpr Family noto_cjk{"Noto Sans CJK JP", "fonts-noto-cjk", 72};
constexpr Family noto_emoji{"Noto Color Emoji", "fonts-noto-color-emoji", 0};
constexpr Family material_icons{"Material Icons", "fonts-material-design-icons-iconfont", 120};

struct Face {
    Typeface typeface;
    /// It stands in for the lighter weights that have no face of their own.
    Weight up_to;
    Family family;
    const char* style;
};

constexpr Face faces[] = {
    {Typeface::latin, Weight::light, manrope, "Light"},
    {Typeface::latin, Weight::regular, manrope, "Regular"},
    {Typeface::latin, Weight::medium, manrope, "Medium"},
    {Typeface::latin, Weight::bold, manrope, "Bold"},
    {Typeface::east_asian, Weight::medium, noto_cjk, "Regular"},
    {Typeface::east_asian, Weight::bold, noto_cjk, "Bold"},
    {Typeface::emoji, Weight::bold, noto_emoji, "Regular"},
    {Typeface::icons, Weight::bold, material_icons, "Regular"},
};

struct FontFile {
    std::string path;
    int index = 0;
};

/// The first of a font's values for that property, which is its proper one.
std::string_view property(const FcPattern* font, const char* name) {
    FcChar8* value = nullptr;
    return FcPatternGetString(font, name, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

FontFile find_file(std::span<FcPattern* const> installed, const Face& face) {
    for (const FcPattern* font : installed) {
        const std::string_view path = property(font, FC_FILE);
        // Web fonts are compressed, so they cannot be mapped.
        const bool web_font = path.ends_with(".woff") || path.ends_with(".woff2");
        if (property(font, FC_FAMILY) == face.family.name && property(font, FC_STYLE) == face.style && !web_font) {
            FontFile file{std::string(path)};
            FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
            return file;
        }
    }
    throw std::runtime_error(fmt::format("the font {} {} is missing; it is in the Debian package {}", face.family.name,
                                         face.style, face.family.package));
}

std::vector<FontFile> find_files() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const FcFontSet* const set = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    const auto installed = set != nullptr ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>();
    std::vector<FontFile> files;
    for (const Face& face : faces) {
        files.push_back(find_file(installed, face));
    }
    return files;
}

const std::vector<FontFile>& font_files() {
    static const std::vector<FontFile> files = find_files();
    return files;
}

} // namespace

void require_fonts() {
    font_files();
}

Font& font_for(Typeface typeface, Weight weight) {
    static std::array<std::optional<Font>, std::size(faces)> fonts;
    std::size_t face = 0;
    while (faces[face].typeface != typeface || faces[face].up_to < weight) {
        ++face;
    }
    if (!fonts[face]) {
        const FontFile& file = font_files()[face];
        fonts[face].emplace(file.path, file.index, faces[face].family.texels_per_em);
    }
    return *fonts[face];
}

} // namespace zuv
