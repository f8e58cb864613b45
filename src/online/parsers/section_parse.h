#pragma once

#include "online/sections/section_data.h"

#include <spdlog/spdlog.h>

#include <optional>
#include <string_view>
#include <vector>

namespace zuv::GameServiceManager {

/// A field that a record cannot be read without.
template <typename Record>
struct RequiredInt {
    std::string_view key;
    int Record::*member;
};

/// Reads the fields in order; false at the first one missing, whose key goes to `missing`.
template <typename Record, std::size_t N>
bool read_required(const ScriptData& data, const RequiredInt<Record> (&fields)[N], Record& record,
                   std::string_view& missing) {
    for (const RequiredInt<Record>& field : fields) {
        const std::optional<int> value = data.int32(field.key);
        if (!value) {
            missing = field.key;
            return false;
        }
        record.*field.member = *value;
    }
    return true;
}

/// Reads every record of the section's stored list aside with `read` (which names the missing field and gives no
/// record for one it cannot read), and replaces `list` only once all have been read.
template <typename Record, typename Read>
bool parse_section(protocol::ONLINE_LEVEL_MODE mode, std::optional<std::vector<Record>>& list, Read read) {
    const auto& stored = onlineLevelData[static_cast<int>(mode)];
    const std::string_view name = protocol::section_keys[static_cast<int>(mode)];
    if (!stored) {
        spdlog::warn("No list of {} to read", name);
        return false;
    }
    std::vector<Record> parsed;
    parsed.reserve(stored->size());
    for (const ScriptData& data : *stored) {
        std::string_view missing;
        std::optional<Record> record = read(data, missing);
        if (!record) {
            spdlog::error("Record {} of {} lacks {}; the list stays as it was", parsed.size(), name, missing);
            return false;
        }
        parsed.push_back(std::move(*record));
    }
    list = std::move(parsed);
    return true;
}

} // namespace zuv::GameServiceManager
