#pragma once

#include "core/events/events.h"
#include "effects/rings/create_ripples.h"

#include <array>
#include <vector>

namespace zuv {

using COIN_TYPE = CoinAddedToTrackEvent::COIN_TYPE;

/// Idle rings of each kind, made ahead of play and reused. A kind's pool grows when all of its rings run.
class ExtraEffectsPoolManager final : public Component {
public:
    /// How the rings of a kind look, and how many are made ahead.
    struct CoinRipplePoolDefinition {
        COIN_TYPE coinType;
        int ripplesCount;
        RippleShape shape;
        /// Shared by all rings of the kind; null for a material of each ring's own, coloured as it is taken.
        std::shared_ptr<Material> material;
        Colour colour;
    };

    explicit ExtraEffectsPoolManager(std::vector<CoinRipplePoolDefinition> definitions)
        : ripplePoolDefinitions(std::move(definitions)) {}

    /// A running ring at `pos` in the world, or null for a kind without a definition.
    create_ripples* GetRipples(COIN_TYPE coinType, Vec3 pos);
    /// Rings made so far of that kind, idle or running.
    int made(COIN_TYPE coinType) const { return made_[index(coinType)]; }

    void on_create() override;

private:
    static std::size_t index(COIN_TYPE type) { return static_cast<std::size_t>(type); }
    create_ripples* make(COIN_TYPE coinType);
    void OnRipplesFinished(create_ripples& ring, COIN_TYPE coinType);

    std::vector<CoinRipplePoolDefinition> ripplePoolDefinitions;
    static constexpr std::size_t kinds = static_cast<std::size_t>(COIN_TYPE::MAX);
    /// A few rings each, served from the front. A queue would creep through memory as rings go round it.
    std::array<std::vector<create_ripples*>, kinds> dict;
    std::array<int, kinds> made_{};
};

/// Shows each note that joins the music, and the beats of the celebration, as rings.
class ExtraEffectsManager final : public Component {
public:
    explicit ExtraEffectsManager(ExtraEffectsPoolManager& pool) : poolManager(pool) {}

    void on_create() override;

private:
    void CoinAddedToTrack(const CoinAddedToTrackEvent& evt) const;

    ExtraEffectsPoolManager& poolManager;
};

/// The seven kinds of ring, below `parent`.
ExtraEffectsPoolManager& add_ring_pools(Node& parent);

} // namespace zuv
