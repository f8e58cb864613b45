#pragma once

#include "core/level/global_settings.h"
#include "state/levels/worlds.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zuv {

/// What the player has achieved on one built-in level.
struct IndividualSaveDataEntry {
    bool completed = false;
    bool tapsComplete = false;
    bool timeComplete = false;
    float timeRecord = 0; ///< Seconds.
    int tapsRecord = 0;
    bool tapsSolution = false;
    bool timeSolution = false;
    int times_completed = 0;
    int times_started = 0;

    bool operator==(const IndividualSaveDataEntry&) const = default;
};

struct GroupSaveDataEntry {
    std::array<IndividualSaveDataEntry, GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD> individuals;

    bool operator==(const GroupSaveDataEntry&) const = default;
};

/// The record of 3.dat and of the cloud's progress payload.
struct ProgressSaveEntry {
    std::array<GroupSaveDataEntry, world_count> offlineSaveData;
    int currencyCollected = 0; ///< The balance of bits.

    std::string json() const;
    /// Nothing if the text is not such a record. Worlds and levels that it lacks are unplayed.
    static std::optional<ProgressSaveEntry> from_json(std::string_view text);

    bool operator==(const ProgressSaveEntry&) const = default;
};

} // namespace zuv
