/*
 * Turns the events of play into bursts and grades the fireworks at the end of a level. The manager
 * listens for three events: a reset restores the shared firework state, a death sprays sparks, and
 * reaching the coin target starts the show. Each burst takes a container from the pool, fills in
 * its `Setup` and lets it make its sparks. When firework sparks burn out they may call back into
 * `subsequent_end_of_level_fireworks`, which makes the next burst, so the show feeds itself until
 * the falling chance or a reset ends it.
 */
#include "effects/particles/player_particles.h"

#include "core/disc/level_generator.h"
#include "core/disc/level_schematic_manager.h"
#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/game/score.h"
#include "core/level/global_settings.h"
#include "core/pool/object_pooler.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "effects/particles/particle_container.h"
#include "effects/particles/spark.h"
#include "music/sound_effects.h"
#include "state/levels/worlds.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"

namespace zuv {
namespace {

// An index into `LevelGenerator::shape_effects_type`. spark.cpp has its own copy, and the two must
// agree.
constexpr int bigger_fireworks = 3;

/// Made ahead; each pool may grow when a show is busier.
constexpr int containers_ahead = 8;
constexpr int glitch_containers_ahead = 2;
// Enough for five full bursts: the count is drawn below 30, so a burst has at most 29 sparks, and
// five make 145.
constexpr int sparks_ahead = 160;

struct Targets {
    bool taps = false;
    bool time = false;
};

/// Those that the stored record of the level says were met before.
Targets met_before() {
    using namespace SaveDataManager;
    switch (GameManager::GAME_MODE) {
    case GAMEMODE::OFFLINE: {
        const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
        return {entry.tapsComplete, entry.timeComplete};
    }
    case GAMEMODE::ONLINE: {
        const std::string& id = CURRENT_ONLINE_LEVEL_UPLOAD_ID;
        // A level never played has no record to look up, so the question comes before the index is
        // fetched.
        if (!check_if_level_played_before(PlayedList::community, id)) {
            return {};
        }
        const Online_level_data_class entry_online =
            get_online_level_data(PlayedList::community, get_level_index(PlayedList::community, id));
        return {entry_online.taps_complete, entry_online.time_complete};
    }
    default: // The editor's test play counts both.
        // As a result a chained firework in a test play is graded as all met, whatever the play
        // achieved.
        return {true, true};
    }
}

} // namespace

void player_particles::reset_particles() {
    firework_multiplier = 0.8F;
    firework_quantity_probability = 1;
    // Firework sparks still in flight see this on their next frame and go out without chaining.
    make_all_particles_inactive = true;
}

void player_particles::on_create() {
    reset_particles();
    EventsManager::AddListener<ResetEvent>(*this, [] { reset_particles(); });
    // The spray starts on the vertical axis, at the height where the player died.
    EventsManager::AddListener<OnPlayerDeath>(
        *this, [this](const OnPlayerDeath& evt) { create_explosion(0, evt.playerPos.y, ParticleKind::death_spray); });
    EventsManager::AddListener<CoinTargetReachedEvent>(*this, [this] { end_of_level_fireworks(); });
}

float player_particles::disc_tilt() {
    const auto* disc = LevelSchematicManager::find();
    return disc ? disc->node().rotation().z : 0;
}

void player_particles::create_explosion(float player_x, float player_y, ParticleKind type) {
    OBJECT_POOLER* pool = OBJECT_POOLER::SharedInstance.get();
    Node* container = pool ? pool->GetPooledObject(pool_tags::container) : nullptr;
    // Fireworks take the shared multiplier, 0.8 after a reset. The value is set before the pool's
    // answer is tested, so it changes even when no container is free.
    if (is_firework(type)) {
        speed_multiplier = firework_multiplier;
    } else if (type == ParticleKind::death_spray) {
        speed_multiplier = 0.5F;
    }
    if (!container) {
        return;
    }
    container->set_active(true);
    // The level's switch enlarges fireworks only. A death spray keeps the smaller set-up.
    const bool bigger = is_firework(type) && LevelGenerator::shape_effects_type[bigger_fireworks];
    auto& burst = *container->get<PARTICLES_player_manager>();
    if (bigger) {
        // Scales of 7 to 15 instead of 0.5 to 7, and twice the speed: 1.6 instead of 0.8.
        burst.set_up({type, 7, 15, speed_multiplier * 2, 12, 30, 0.5F, 20, player_x, player_y});
    } else {
        burst.set_up({type, 0.5F, 7, speed_multiplier, 12, 30, 0.5F, 10, player_x, player_y});
    }
    // The burst takes the disc's tilt at this moment. Its node is not turned again if the disc
    // moves later.
    burst.create_fragments(disc_tilt(), type);
}

void player_particles::create_glitch_win_effects(bool /*floor*/) {
    OBJECT_POOLER* pool = OBJECT_POOLER::SharedInstance.get();
    Node* container = pool ? pool->GetPooledObject(pool_tags::glitch_container) : nullptr;
    if (!container) {
        return;
    }
    container->set_active(true);
    auto& burst = *container->get<PARTICLES_player_manager>();
    // Speed 0 and position 0, 0 keep the bar in the centre, and equal scale limits leave its size
    // nothing to chance.
    burst.set_up({ParticleKind::glitch_bar, 20, 20, 0, 1, 1, 0.5F, 20, 0, 0});
    burst.create_fragments(disc_tilt(), ParticleKind::glitch_bar);
}

bool player_particles::completed_before() const {
    switch (GameManager::GAME_MODE) {
    case GAMEMODE::OFFLINE: // The record is stored after the celebration, so this is an earlier play.
        return SaveDataManager::GetDataForCurrentLevel().completed;
    case GAMEMODE::ONLINE:
        return SaveDataManager::check_if_level_played_before(PlayedList::community,
                                                             SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    default:
        // In the editor there is no record, so the field keeps what it had, which is false from
        // the start.
        return level_completed;
    }
}

void player_particles::end_of_level_fireworks() {
    // Must be settled first, as the first entry of `shows` reads it.
    level_completed = completed_before();
    const bool shows[] = {
        // A solution being shown earns no fireworks, unless the level was won before.
        (!Solution_Manager::solution_playback_taps && !Solution_Manager::solution_playback_time) || level_completed,
        DAILY_challenges::daily_challenge_gamemode,
        GlobalSettings::VIDEO_RECORDING,
    };
    // Each true entry adds a burst: an ordinary win gives one, a daily challenge won while
    // recording gives three.
    for (const bool burst : shows) {
        if (burst) {
            // Cleared before the sparks have their first frame, or they would vanish at once.
            make_all_particles_inactive = false;
            create_explosion(0, node().world_position().y, ParticleKind::firework);
        }
    }
}

void player_particles::subsequent_end_of_level_fireworks(float parent_x, float parent_y) {
    // The same tests as the stored result, so that the fireworks never disagree with it.
    const bool taps_now = IndividualMainGameLevelEntry::GetTapsComplete(ScoreManager::TapsCompleted());
    const bool time_now = IndividualMainGameLevelEntry::GetTimeComplete(ScoreManager::Timer());
    this_x = parent_x;
    this_y = parent_y;
    const Targets before = met_before();
    // A target counts once, whether met now or earlier: taps met now and time met in an older play
    // give 2.
    const int met = (taps_now || before.taps ? 1 : 0) + (time_now || before.time ? 1 : 0);
    // Without a burst there are no new sparks, so this branch of the chain ends here, and
    // silently.
    if (met == 0) {
        return;
    }
    create_explosion(parent_x, parent_y, met == 2 ? ParticleKind::firework_all_met : ParticleKind::firework);
    EventsManager::Raise(CoinAddedToTrackEvent{CoinAddedToTrackEvent::COIN_TYPE::FIREWORK, {this_x, this_y, 0}});
    // The sound is optional. The burst and its event do not depend on a sound manager being in the
    // scene.
    if (auto* sounds = OneShotSoundEffectManager::find()) {
        if (met == 2) {
            sounds->play_firework_all_complete();
        } else {
            sounds->play_firework_sound();
        }
    }
}

void add_particles(Node& scene, OBJECT_POOLER& pool) {
    const auto item = [](const char* tag, int ahead, auto make) { return ObjectPoolItem{tag, make, ahead, true}; };
    // Both container pools make the same component. Separate tags keep fireworks from using up the
    // containers of the glitch bars.
    const auto burst = [](Node& node) { node.add<PARTICLES_player_manager>(); };
    pool.itemsToPool.push_back(item(pool_tags::container, containers_ahead, burst));
    pool.itemsToPool.push_back(item(pool_tags::glitch_container, glitch_containers_ahead, burst));
    pool.itemsToPool.push_back(
        item(pool_tags::spark, sparks_ahead, [](Node& node) { node.add<PARTICLES_behaviour>(); }));
    // Adding the component is what brings in its event listeners, through `on_create`.
    scene.add_child("Particles").add<player_particles>();
}

} // namespace zuv
