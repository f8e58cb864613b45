#include "ui/texts/text_table.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv {
namespace {

constexpr std::size_t cells_per_row = 19;
constexpr std::size_t english_column = 2;

} // namespace

TextTable::TextTable(std::string_view csv) {
    // By hand, as clang 14 cannot build views::split over libstdc++ 12; a comma at the end leaves an empty cell.
    while (!csv.empty()) {
        const std::size_t comma = csv.find(',');
        cells_.emplace_back(csv.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        csv.remove_prefix(comma + 1);
        if (csv.empty()) {
            cells_.emplace_back();
        }
    }
}

std::string_view TextTable::label(int row) const {
    // The line break that ends a row stands at the head of the next row's first cell.
    const std::string_view first = cell_at(row, 0);
    return first.substr(std::min(first.find_first_not_of("\r\n"), first.size()));
}

std::string_view TextTable::cell(int row, Text_Data::LANGUAGE_TYPES language) const {
    return cell_at(row, english_column + static_cast<std::size_t>(language));
}

std::string_view TextTable::text(int row, Text_Data::LANGUAGE_TYPES language) const {
    const std::string_view translated = cell(row, language);
    if (!translated.empty()) {
        return translated;
    }
    spdlog::warn("row {} of the localisation table has no text for {}", row,
                 Text_Data::LANGUAGES[static_cast<std::size_t>(language)]);
    return cell(row, Text_Data::LANGUAGE_TYPES::ENGLISH);
}

std::string_view TextTable::cell_at(int row, std::size_t column) const {
    const std::size_t index = static_cast<std::size_t>(row) * cells_per_row + column;
    return index < cells_.size() ? std::string_view(cells_[index]) : std::string_view();
}

} // namespace zuv
