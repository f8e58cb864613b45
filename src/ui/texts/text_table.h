#pragma once

#include "ui/texts/text_data.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// The localisation table: one text cut at every comma, with no quoting, and counted off in rows of 19 cells.
class TextTable {
public:
    explicit TextTable(std::string_view csv);

    /// The row's first cell, which tells whoever edits the table what the row is for.
    std::string_view label(int row) const;

    /// Exactly what the table holds; empty where it has no such cell.
    std::string_view cell(int row, Text_Data::LANGUAGE_TYPES language) const;

    /// The text to show: where the cell is missing, the English one, with a warning in the log.
    std::string_view text(int row, Text_Data::LANGUAGE_TYPES language) const;

private:
    std::string_view cell_at(int row, std::size_t column) const;

    std::vector<std::string> cells_;
};

} // namespace zuv
