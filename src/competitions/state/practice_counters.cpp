/*
 * Counts finished levels in three lists and pays a reward when a count reaches its mark. The
 * counters live in this file and are shared by the small accessors and by practice_rewards. A
 * rebuild of the lists has to call reset_counts first, then count_finished_level for the finished
 * levels; collect_due_reward then compares the totals with its table. Without the reset, new
 * totals would pile onto the old: five finished levels counted twice would read as ten.
 */
#include "competitions/state/practice_counters.h"

#include "state/remote/remote_variables.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"

namespace zuv {
namespace {

int collection_complete = 0;
int speedrun_practice_complete = 0;
int endurance_practice_complete = 0;

/// One list's reward: how many finished levels make it due (exactly that many), what it pays and whether it has
/// been taken in this competition.
struct ListReward {
    // References, so that an entry sees the counter, the amount and the flag as they stand when
    // the table is used.
    const int& finished;
    int due_at;
    const int& deltas;
    bool& taken;
    // Called with true once the reward is paid; `taken` itself is just read here.
    void (*take)(bool);
};

} // namespace

int FOCUS_collection::get_number_collection_complete() {
    return collection_complete;
}

void FOCUS_collection::add_up_collection_completed() {
    ++collection_complete;
}

void FOCUS_collection::reset_collection_count() {
    collection_complete = 0;
}

int FOCUS_speedrun::get_number_speedrun_practice_complete() {
    return speedrun_practice_complete;
}

void FOCUS_speedrun::add_up_speedrun_practice_completed() {
    ++speedrun_practice_complete;
}

void FOCUS_speedrun::reset_speedrun_practice_count() {
    speedrun_practice_complete = 0;
}

int FOCUS_first_to_finish::get_number_endurance_practice_complete() {
    return endurance_practice_complete;
}

void FOCUS_first_to_finish::add_up_endurance_practice_completed() {
    ++endurance_practice_complete;
}

void FOCUS_first_to_finish::reset_endurance_practice_count() {
    endurance_practice_complete = 0;
}

namespace practice_rewards {

void count_finished_level(MENUS::CURRENT_SUB page) {
    using MENUS::CURRENT_SUB;
    switch (page) {
    case CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE:
        FOCUS_speedrun::add_up_speedrun_practice_completed();
        break;
    case CURRENT_SUB::FOCUS_FIRST_TO_FINISH_PRACTICE:
        FOCUS_first_to_finish::add_up_endurance_practice_completed();
        break;
    case CURRENT_SUB::FOCUS_COLLECTIONS:
        FOCUS_collection::add_up_collection_completed();
        break;
    default:
        break;
    }
}

void reset_counts() {
    FOCUS_speedrun::reset_speedrun_practice_count();
    FOCUS_first_to_finish::reset_endurance_practice_count();
    FOCUS_collection::reset_collection_count();
}

// Pays at most one reward a call, in table order. With six speedrun levels and nine collection
// levels both due, the first call pays for the speedrun and returns; the collection has to wait
// for another call.
std::optional<int> collect_due_reward() {
    using namespace SaveDataManager;
    // The endurance practice pays at six finished levels, though its list holds nine: so it has always been paid.
    const ListReward rewards[] = {
        {speedrun_practice_complete, 6, RemoteVariables::FOCUS_REWARD_speedrun_training, COLLECTED_SPEEDRUN_PRACTICE,
         change_collected_speedrun_deltas_state},
        {endurance_practice_complete, 6, RemoteVariables::FOCUS_REWARD_endurance_training, COLLECTED_ENDURANCE_PRACTICE,
         change_collected_endurance_deltas_state},
        {collection_complete, 9, RemoteVariables::FOCUS_REWARD_collection, COLLECTED_COLLECTION,
         change_collected_collection_state},
    };
    for (const ListReward& reward : rewards) {
        if (reward.finished == reward.due_at && !reward.taken) {
            add_deltas(reward.deltas);
            reward.take(true);
            return reward.deltas;
        }
    }
    return std::nullopt;
}

} // namespace practice_rewards
} // namespace zuv
