/*
 * Copies one language of the localisation table into the global text fields. The field list is
 * expanded from text_rows.h into name, pointer and row, and bind_texts walks those bindings to
 * write each field. The credits and one desktop text are put together afterwards.
 */
#include "ui/texts/text_binding.h"

#include "ui/texts/text_table.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace zuv {
namespace {

// Marks an array entry without a row of its own: it gets no binding, so bind_texts leaves it out
// of its loop.
constexpr int no_row = 0;

/// The easy achievement for pressing the rate button, which the desktop edition calls the review button.
constexpr std::size_t rating_achievement = 9;

struct Credit {
    int heading_row;
    std::string_view names;
};

constexpr Credit credits[] = {
    {264, "Zuv"},
    {265, "Zuv"},
    {266, "Zuv"},
    {267, "Manrope, Noto Sans CJK"},
    {268, "Material Icons, Noto Color Emoji"},
    {269, "SDL, OpenGL ES, GLM, stb"},
    {270, "FreeType, HarfBuzz, Fontconfig, libunibreak"},
    {476, "libcurl, libmicrohttpd, OpenSSL, SOCI, SQLite"},
    {271, "JSON for Modern C++, fmt, spdlog, CLI11"},
    {272, "Zuv"},
};

std::string compose_credits(const TextTable& table, Text_Data::LANGUAGE_TYPES language) {
    std::string text;
    for (const Credit& credit : credits) {
        text +=
            fmt::format("{}{}\n{}", text.empty() ? "" : "\n\n", table.text(credit.heading_row, language), credit.names);
    }
    return text;
}

// Length is deduced from the field alone. A shorter list of rows is filled up with zeros, which
// count as no_row, and a longer one does not compile.
template <std::size_t Length>
void add_entries(std::vector<TextBinding>& bindings, std::string_view name, std::array<std::string, Length>& entries,
                 const std::array<int, Length>& rows) {
    for (std::size_t i = 0; i < Length; ++i) {
        if (rows[i] != no_row) {
            bindings.push_back({fmt::format("{}[{}]", name, i), &entries[i], rows[i]});
        }
    }
}

void add_field(std::vector<TextBinding>& bindings, const char* name, std::string& field, int row) {
    bindings.push_back({name, &field, row});
}

} // namespace

std::vector<TextBinding> text_bindings() {
    std::vector<TextBinding> bindings;
#define ZUV_TEXT(field, row) add_field(bindings, #field, Text_Data::field, row);
#define ZUV_TEXT_ARRAY(field, length, ...) add_entries(bindings, #field, Text_Data::field, {__VA_ARGS__});
#include "ui/texts/text_rows.h"
#undef ZUV_TEXT
#undef ZUV_TEXT_ARRAY
    return bindings;
}

void bind_texts(const TextTable& table, Text_Data::LANGUAGE_TYPES language, bool desktop_edition) {
    for (const TextBinding& binding : text_bindings()) {
        *binding.field = table.text(binding.row, language);
    }
    // Composed from the table directly, as the credits mix translated headings with fixed names.
    Text_Data::SETUP_credits_details = compose_credits(table, language);
    // Must follow the loop, which fills the text copied here and would otherwise write over the
    // replaced entry.
    if (desktop_edition) {
        Text_Data::ACHIEVEMENTS_easy_details_[rating_achievement] = Text_Data::SETUP_review;
    }
}

} // namespace zuv
