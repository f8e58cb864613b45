#pragma once

#include "engine/storage/preferences.h"
#include "state/checked_index.h"
#include "state/files/save_files.h"
#include "state/saturating.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// What most of the store's operations are made of.
namespace zuv::SaveDataManager {

// These three change a value of 0.dat and mark that file.

template <typename T>
void set_and_mark(T& variable, std::type_identity_t<T> value) {
    variable = std::move(value);
    SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
}

/// Does nothing for an index outside the table.
template <typename Table>
void set_entry_and_mark(Table& table, int index, typename Table::value_type value) {
    if (auto* entry = entry_at(table, index)) {
        set_and_mark(*entry, std::move(value));
    }
}

inline void add_and_mark(int& counter, std::int64_t amount = 1) {
    set_and_mark(counter, saturate(counter + amount));
}

// These two read a preference, and write the fallback if it is absent.

inline int preference_or_set(std::string_view key, int fallback) {
    const int value = preferences().get_int(key, fallback);
    preferences().set_int(key, value);
    return value;
}

inline std::string preference_or_set(std::string_view key, std::string fallback) {
    std::string value = preferences().get_text(key, std::move(fallback));
    preferences().set_text(key, value);
    return value;
}

} // namespace zuv::SaveDataManager
