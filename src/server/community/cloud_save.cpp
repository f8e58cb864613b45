/*
 * Keeps a player's level results and upload count in the database. A result is merged inside a
 * single upsert, so nothing has to be read first to find out which of two values is better. The
 * count lives in a row of its own per player, and the number handed to the merge is stamped on the
 * merged row.
 */
#include "server/community/cloud_save.h"

#include "protocol/keys.h"

#include <nlohmann/json.hpp>

namespace zuv::server {

namespace key = protocol::key;

void merge_cloud_result(soci::session& sql, std::int64_t player, const Cloud_Result& result, int increment) {
    const int taps_met = result.taps_met ? 1 : 0;
    const int time_met = result.time_met ? 1 : 0;
    const int played = result.played ? 1 : 0;
    const int taps_unlocked = result.taps_unlocked ? 1 : 0;
    const int time_unlocked = result.time_unlocked ? 1 : 0;
    // An absent best is bound as null. Without the indicator the filler 0 would be stored as a
    // real value, the lowest there is, and would win each later merge.
    soci::indicator has_taps = result.best_taps ? soci::i_ok : soci::i_null;
    soci::indicator has_time = result.best_time ? soci::i_ok : soci::i_null;
    int best_taps = result.best_taps.value_or(0);
    double best_time = result.best_time.value_or(0.0);
    // With 12 taps stored, an incoming 9 replaces them; an incoming null compares as unknown, so
    // the ELSE branch keeps the 12. Where nothing is stored, COALESCE takes the incoming value,
    // which may be null too. `increment` is overwritten even if no other column changes.
    sql << "INSERT INTO results (player_id, upload_id, taps_met, time_met, best_taps, best_time, liked, "
           "taps_unlocked, time_unlocked, played, increment) VALUES (:p, :u, :a, :b, :c, :d, :e, :f, :g, :h, :i) "
           "ON CONFLICT (player_id, upload_id) DO UPDATE SET "
           "taps_met = CASE WHEN excluded.taps_met > results.taps_met THEN excluded.taps_met ELSE results.taps_met "
           "END, "
           "time_met = CASE WHEN excluded.time_met > results.time_met THEN excluded.time_met ELSE results.time_met "
           "END, "
           "best_taps = CASE WHEN results.best_taps IS NULL OR excluded.best_taps < results.best_taps "
           "THEN COALESCE(excluded.best_taps, results.best_taps) ELSE results.best_taps END, "
           "best_time = CASE WHEN results.best_time IS NULL OR excluded.best_time < results.best_time "
           "THEN COALESCE(excluded.best_time, results.best_time) ELSE results.best_time END, "
           "liked = CASE WHEN excluded.liked > results.liked THEN excluded.liked ELSE results.liked END, "
           "taps_unlocked = CASE WHEN excluded.taps_unlocked > results.taps_unlocked THEN excluded.taps_unlocked "
           "ELSE results.taps_unlocked END, "
           "time_unlocked = CASE WHEN excluded.time_unlocked > results.time_unlocked THEN excluded.time_unlocked "
           "ELSE results.time_unlocked END, "
           "played = CASE WHEN excluded.played > results.played THEN excluded.played ELSE results.played END, "
           "increment = excluded.increment",
        soci::use(player), soci::use(result.upload_id), soci::use(taps_met), soci::use(time_met),
        soci::use(best_taps, has_taps), soci::use(best_time, has_time), soci::use(result.liked),
        soci::use(taps_unlocked), soci::use(time_unlocked), soci::use(played), soci::use(increment);
}

int next_cloud_increment(soci::session& sql, std::int64_t player) {
    // Makes sure that the row exists, since the update below would change nothing for a player's
    // first upload. An existing count is left alone.
    sql << "INSERT INTO cloud_saves (player_id) VALUES (:p) ON CONFLICT (player_id) DO NOTHING", soci::use(player);
    sql << "UPDATE cloud_saves SET increment = increment + 1 WHERE player_id = :p", soci::use(player);
    int increment = 0;
    sql << "SELECT increment FROM cloud_saves WHERE player_id = :p", soci::use(player), soci::into(increment);
    return increment;
}

} // namespace zuv::server
