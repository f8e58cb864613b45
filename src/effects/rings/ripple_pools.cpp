/*
 * Lends out rings by kind and takes them back when they end. The pool fills a list of idle rings
 * for each kind; a second component listens for coins joining the music and asks for a ring at
 * each coin's place. A request takes the front idle ring or makes one, sets its finished callback,
 * places it and starts it. That callback puts the ring at the back of its list and below the
 * pool's node again.
 */
#include "effects/rings/ripple_pools.h"

#include "effects/colours/colours.h"
#include "effects/colours/theme.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace zuv {
namespace {

/// The beat rings stand in front of the disc's centre; the last coin's ring in front of all else.
constexpr float final_ring_depth = -5;

// Run at every request, so a ring made under an earlier theme takes the present theme's colour. It
// writes into the ring's material, which suits these two kinds because their definitions give none
// to share; with a shared material, one ring would recolour the others.
void paint_for_theme(create_ripples& ring, COIN_TYPE type) {
    if (type == COIN_TYPE::KICK_EFFECT) {
        ring.line().material->colour = Colours::block_material(CELL_ID::NORMAL)->colour;
    } else if (type == COIN_TYPE::SNARE_EFFECT) {
        ring.line().material->colour = Colours::block_material(CELL_ID::TELEPORT)->colour;
    }
}

} // namespace

void ExtraEffectsPoolManager::on_create() {
    for (const CoinRipplePoolDefinition& definition : ripplePoolDefinitions) {
        for (int ring = 0; ring < definition.ripplesCount; ++ring) {
            dict[index(definition.coinType)].push_back(make(definition.coinType));
        }
    }
}

create_ripples* ExtraEffectsPoolManager::make(COIN_TYPE coinType) {
    // The first definition of a kind wins: were a kind listed twice, both entries would add rings,
    // but all with the first one's shape and material.
    const auto definition = std::ranges::find(ripplePoolDefinitions, coinType, &CoinRipplePoolDefinition::coinType);
    if (definition == ripplePoolDefinitions.end()) {
        return nullptr;
    }
    Node& node = this->node().add_child("Ring");
    // Idle rings must be inactive: a ring judges by this, at a reset, whether it was running and
    // has to be handed back.
    node.set_active(false);
    ++made_[index(coinType)];
    return &node.add<create_ripples>(definition->shape, definition->material
                                                            ? definition->material
                                                            : make_material(definition->colour, Blend::alpha));
}

create_ripples* ExtraEffectsPoolManager::GetRipples(COIN_TYPE coinType, Vec3 pos) {
    // The kind is used as an array index below, so MAX and anything beyond it is refused first.
    if (index(coinType) >= kinds) {
        return nullptr;
    }
    auto& idle = dict[index(coinType)];
    create_ripples* ring = nullptr;
    if (idle.empty()) {
        // The new ring is not listed here; it joins the idle ones when it ends. If a third
        // KICK_EFFECT ring is asked for while both others run, the pool owns three from then on.
        ring = make(coinType);
    } else {
        ring = idle.front();
        idle.erase(idle.begin());
    }
    if (!ring) {
        return nullptr;
    }
    ring->SetRipplesFinishedFunction([this, coinType](create_ripples& done) { OnRipplesFinished(done, coinType); });
    ring->node().set_world_position(coinType == COIN_TYPE::FINAL ? Vec3(pos.x, pos.y, final_ring_depth) : pos);
    // A ring used before may still carry a turn from the disc. Placement and rotation come before
    // Activate, which keeps them in world terms when it moves the ring to the disc.
    ring->node().set_rotation({1, 0, 0, 0});
    ring->Activate();
    ring->node().set_active(true);
    paint_for_theme(*ring, coinType);
    return ring;
}

void ExtraEffectsPoolManager::OnRipplesFinished(create_ripples& ring, COIN_TYPE coinType) {
    auto& idle = dict[index(coinType)];
    // A ring listed twice would be handed to two requests at once, and the second would restart it
    // while it runs.
    if (std::ranges::find(idle, &ring) == idle.end()) {
        idle.push_back(&ring);
    }
    ring.node().set_parent(node());
}

void ExtraEffectsManager::on_create() {
    EventsManager::AddListener<CoinAddedToTrackEvent>(
        *this, [this](const CoinAddedToTrackEvent& evt) { CoinAddedToTrack(evt); });
}

void ExtraEffectsManager::CoinAddedToTrack(const CoinAddedToTrackEvent& evt) const {
    // The result can be null for a kind without a definition; such a coin then shows no ring.
    poolManager.GetRipples(evt.coinType, evt.pos);
    // A note that falls on a snare or a chord also rings as a plain note.
    if (evt.coinType == COIN_TYPE::SNARE || evt.coinType == COIN_TYPE::PAD_PULSE) {
        poolManager.GetRipples(COIN_TYPE::NORMAL, evt.pos);
    }
}

// Fields a shape leaves out keep the defaults of RippleShape. Shapes with 46 points 8 degrees
// apart put the last point at 45 * 8 = 360 degrees, on top of the first, so the line closes
// exactly. Width sets how long a ring lasts: KICK_EFFECT starts at 1.2, loses 0.04 a frame and
// ends after 30 frames, half a second at 60 frames a second.
ExtraEffectsPoolManager& add_ring_pools(Node& parent) {
    using Definition = ExtraEffectsPoolManager::CoinRipplePoolDefinition;
    const auto coin_light = Colours::coin_burst_material();
    const Colour white = Colours::pure_white.with_alpha(0.85F);
    // Beat rings sweep out across the whole disc; note rings stay round their coin.
    std::vector<Definition> definitions = {
        {COIN_TYPE::NORMAL, 6, {}, coin_light, {}},
        {COIN_TYPE::SNARE,
         3,
         {.initial_line_width = 1, .ripple_radius_acc = 0.3F, .lineWidthReductionRate = 0.05F},
         nullptr,
         white},
        {COIN_TYPE::PAD_PULSE,
         3,
         {.initial_line_width = 0.8F,
          .ripple_radius_acc = 0.35F,
          .decellerationRate = 0.004F,
          .lineWidthReductionRate = 0.03F},
         nullptr,
         white.with_alpha(0.6F)},
        {COIN_TYPE::FINAL,
         1,
         {.max_trails = 46,
          .rotation_offset = 8,
          .initial_line_width = 1.2F,
          .ripple_radius_acc = 0.5F,
          .decellerationRate = 0.01F,
          .lineWidthReductionRate = 0.05F},
         coin_light,
         {}},
        {COIN_TYPE::KICK_EFFECT,
         2,
         {.max_trails = 46,
          .rotation_offset = 8,
          .initial_line_width = 1.2F,
          .ripple_radius = 1,
          .ripple_radius_acc = 1,
          .decellerationRate = 0.02F,
          .lineWidthReductionRate = 0.04F},
         nullptr,
         {}},
        {COIN_TYPE::SNARE_EFFECT,
         2,
         {.max_trails = 46,
          .rotation_offset = 8,
          .initial_line_width = 0.6F,
          .ripple_radius = 1,
          .ripple_radius_acc = 0.7F,
          .decellerationRate = 0.01F,
          .lineWidthReductionRate = 0.02F},
         nullptr,
         {}},
        {COIN_TYPE::FIREWORK,
         4,
         {.initial_line_width = 1, .ripple_radius_acc = 0.5F, .lineWidthReductionRate = 0.05F},
         nullptr,
         white},
    };
    Node& node = parent.add_child("Rings");
    auto& pool = node.add<ExtraEffectsPoolManager>(std::move(definitions));
    // Keeps a reference to the pool, so the two sit on one node and share its lifetime.
    node.add<ExtraEffectsManager>(pool);
    return pool;
}

} // namespace zuv
