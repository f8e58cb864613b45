#pragma once

#include <string>

/// The level files of a competition run, fetched one after another before the run's first level opens. Each file's
/// text is kept in the run's slot that the counter names, and only then does the counter move on, so a failed file
/// stops the chain with the texts before it kept.
namespace zuv::FOCUS_speedrun {

/// The slot of the next file to fetch, 0 to 5; the run's start sets it to 0.
inline int SPEEDRUN_level_num_download = 0;
/// Keeps a fetched text in the slot being fetched; the last slot's text starts the run.
void collate_speedrun_level_binaries(const std::string& level_text);

} // namespace zuv::FOCUS_speedrun

namespace zuv::FOCUS_first_to_finish {

/// The slot of the next file to fetch, 0 to 8; the run's start sets it to 0.
inline int ENDURANCE_level_num_download = 0;
void collate_endurance_level_binaries(const std::string& level_text);

} // namespace zuv::FOCUS_first_to_finish

namespace zuv::Explore_Manager {

/// Fetches the speedrun's file of the counter's slot and, on success, each following one.
void download_all_speedrun_levels();
void download_all_endurance_levels();

} // namespace zuv::Explore_Manager
