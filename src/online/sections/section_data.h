#pragma once

#include "online/service/reply.h"
#include "protocol/sections.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The community data sections as the service last answered them, before the parsers turn them into lists.
namespace zuv::GameServiceManager {

using protocol::ONLINE_LEVEL_MODE;

/// The last list that each section answered; absent until its first good answer, and kept through a bad one.
inline std::array<std::optional<std::vector<ScriptData>>, protocol::section_count> onlineLevelData;

inline constexpr int NUMBER_EXPLORE_SECTIONS = 14;
inline constexpr int NUMBER_FOCUS_SECTIONS = 6;
inline constexpr ONLINE_LEVEL_MODE focus_start_index = ONLINE_LEVEL_MODE::SPEEDRUN_DATA;

/// The followed creators that a FOLLOWING request names: slot k + 1 for follow slot k; 0 and 31 stay unused.
inline std::array<std::string, 32> search_creator_name_;

/// One section request of a fetch, shared by its answer and the routine that waits for it.
struct LevelDownloadStatus {
    bool completed = false;
    bool success = false;
    /// The answer's errors as JSON text, when it failed.
    std::string error;
};

/// What the section's request carries, in the order the service reads them.
Attributes section_attributes(ONLINE_LEVEL_MODE mode);

/// Sends the request of one section; its answer fills the section's slot and completes `status`. An answer of an
/// explore section with `counts_progress` also moves the busy indicator's percentage on.
void RequestLevels(ONLINE_LEVEL_MODE mode, std::shared_ptr<LevelDownloadStatus> status, bool counts_progress);

/// An answer of a section: a list of records under the section's key replaces its slot; anything else (errors, no
/// such key, a key that holds no list of records) fails `status` and leaves the slot as it was.
void OnLevelResponseReceived(const Reply& reply, ONLINE_LEVEL_MODE mode, LevelDownloadStatus& status,
                             bool counts_progress);

/// The busy text after that many explore sections have answered.
std::string explore_progress_text(int answered);

} // namespace zuv::GameServiceManager
