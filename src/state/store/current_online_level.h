#pragma once

#include <string>
#include <vector>

/// The community level that was chosen last. None of this is saved.
namespace zuv::SaveDataManager {

inline std::string CURRENT_ONLINE_LEVEL_UPLOAD_ID;
inline std::string CURRENT_ONLINE_LEVEL_NAME;
/// The downloaded level text.
inline std::string CURRENT_ONLINE_LEVEL_KEY;
inline std::string CURRENT_ONLINE_LEVEL_PLAYER_NAME;
inline std::string ONLINE_LEVEL_UPLOAD_DATE;
inline float CURRENT_ONLINE_CREATOR_QUALITY = 0;
/// Its likes.
inline int CURRENT_ONLINE_LEVEL_RATING = 0;
inline int CURRENT_ONLINE_LEVEL_TIMES_COMPLETED = 0;
inline int CURRENT_ONLINE_LEVEL_TIMES_STARTED = 0;
inline int CURRENT_ONLINE_LEVEL_DIFFICULTY = 0;
inline int CURRENT_ONLINE_LEVEL_PERFECT_TAPS = 0;
inline float CURRENT_ONLINE_LEVEL_PERFECT_TIME = 0;
inline int CURRENT_ONLINE_LEVEL_HAVE_I_LIKED = 0;
inline int CURRENT_ONLINE_LEVEL_OLYMPUS_STATE = 0;
inline int ONLINE_LEVEL_VERIFIED_VERSION = 0;

// Its leaderboard.
inline std::vector<std::string> CURRENT_PLAYERS_COMPLETED;
inline std::vector<std::string> CURRENT_PLAYERS_LIKED;
inline std::vector<int> CURRENT_PLAYERS_TIME;
inline std::vector<int> CURRENT_PLAYERS_TAPS;
inline std::vector<int> CURRENT_PLAYERS_REACTIONS;
inline int REACTION_MODE = 0;

// The play that has just finished.
inline float CURRENT_ONLINE_LEVEL_BEST_TIME = 0;
inline int CURRENT_ONLINE_LEVEL_BEST_TAPS = 0;
inline bool CURRENT_ONLINE_TAPS_COMPLETED = false;
inline bool CURRENT_ONLINE_TIME_COMPLETED = false;

} // namespace zuv::SaveDataManager
