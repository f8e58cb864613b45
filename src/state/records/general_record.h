#pragma once

#include "state/records/fields.h"

#include <string>
#include <string_view>

/// The record of 0.dat and of the cloud's general payload. It has no struct: its fields point into the store.
namespace zuv::GENERAL_DATA_CLASS {

inline constexpr char editor_slots_key[] = "editor_saved_slot";
/// The last two members: the competition's played levels, packed into texts.
inline constexpr char competition_ids_key[] = "olympus_lvls_played";
inline constexpr char competition_details_key[] = "olympus_played_details";

/// All members before those two, in order.
const Fields& fields();
/// Those of them that the older save system kept as preferences, under the same keys.
const Fields& legacy_fields();

/// The JSON of the store as it is now.
std::string prepare_general_data_to_SAVE();
/// Whether the next function would take this text.
bool is_valid(std::string_view text);
/// Replaces all that the record carries. False, with the store as it was, if the text is no such record.
[[nodiscard]] bool get_general_data_to_LOAD(std::string_view text);

} // namespace zuv::GENERAL_DATA_CLASS
