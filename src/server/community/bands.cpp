/*
 * Builds the SQL text that sorts a level row `l` into a band and turns that band into a weight.
 * The thresholds go into the text as numbers, so an expression keeps the values it was built with.
 */
#include "server/community/bands.h"

#include "server/community/level_records.h"
#include "server/settings/stored_settings.h"

namespace zuv::server {

Band_Thresholds band_thresholds(soci::session& sql) {
    return {setting_integer(sql, "ONLINE_LEVEL_MEDIUM_THRESHOLD"), setting_integer(sql, "ONLINE_LEVEL_HARD_THRESHOLD"),
            setting_integer(sql, "ONLINE_LEVEL_HARDER_THRESHOLD"),
            setting_integer(sql, "ONLINE_LEVEL_EXTREME_THRESHOLD")};
}

std::string band_sql(const Band_Thresholds& thresholds) {
    const std::string difficulty = difficulty_sql("l.");
    // The first branch that holds wins, so each needs just an upper bound, and the thresholds must
    // rise. With the defaults, a difficulty of 52 fails `< 52` and lands in band 3.
    return "(CASE WHEN l.taps_target = 0 THEN 0 WHEN " + difficulty + " < " + std::to_string(thresholds.medium) +
           " THEN 1 WHEN " + difficulty + " < " + std::to_string(thresholds.hard) + " THEN 2 WHEN " + difficulty +
           " < " + std::to_string(thresholds.harder) + " THEN 3 WHEN " + difficulty + " < " +
           std::to_string(thresholds.extreme) + " THEN 4 ELSE 5 END)";
}

std::string weight_sql(const Band_Thresholds& thresholds) {
    std::string weight = "(CASE " + band_sql(thresholds);
    for (int band = 0; band < band_count; ++band) {
        weight += " WHEN " + std::to_string(band) + " THEN " + std::to_string(band_weights[band]);
    }
    return weight + " END)";
}

} // namespace zuv::server
