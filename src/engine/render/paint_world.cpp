/*
 * Walks the active nodes of the world's scenes, gathers what is to be drawn, sorts it and hands it
 * to the painter. Cameras filter by layer and sort by order and depth; overlays use a flat view
 * and sort by order alone. `begin` must come first, since it empties the painter and sets the view
 * that depths are measured in.
 */
#include "engine/render/paint_world.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace zuv {
namespace {

/// A `dynamic_cast` that asks once for each class: asking for every component of every picture takes too long.
template <typename T>
T* quick_cast(Component& component) {
    // Each T has its own map, keyed by the component's actual class rather than by the object.
    static std::unordered_map<const std::type_info*, bool> is_one;
    const auto [known, is_new] = is_one.try_emplace(&typeid(component));
    if (is_new) {
        known->second = dynamic_cast<T*>(&component) != nullptr;
    }
    // The static cast relies on the earlier `dynamic_cast` for the same class, and compiles only
    // while T does not inherit `Component` virtually.
    return known->second ? static_cast<T*>(&component) : nullptr;
}

/// Calls `found` with each running T at or below the node and its layer, in the order of the tree.
template <typename T, typename Found>
void find_running(const Node& node, Layer layer, const Found& found) {
    // An inactive node hides its whole subtree.
    if (!node.active()) {
        return;
    }
    // A node without a layer of its own takes its parent's. The layer is passed by value, so
    // siblings do not affect each other.
    layer = node.own_layer().value_or(layer);
    for (const auto& component : node.components()) {
        if (T* match = component->running() ? quick_cast<T>(*component) : nullptr) {
            found(*match, layer);
        }
    }
    for (const auto& child : node.children_view()) {
        find_running<T>(*child, layer, found);
    }
}

template <typename T, typename Found>
void find_running(const Found& found) {
    for (const auto& scene : world().scenes()) {
        find_running<T>(*scene, Layer{}, found);
    }
}

} // namespace

void paint_camera(Painter& painter, const Camera& camera, IVec2 size) {
    paint_camera(painter, camera, camera.view(size));
}

void paint_camera(Painter& painter, const Camera& camera, const View& view) {
    struct Entry {
        std::pair<int, float> place;
        Drawable* drawable;
    };
    painter.begin(view);
    std::vector<Entry> entries;
    find_running<Drawable>([&](Drawable& drawable, Layer layer) {
        if (camera.sees(layer)) {
            const float depth = painter.view().depth_of(drawable.node().world_position());
            // The depth is negated so that, within one sorting order, greater depths come first:
            // 10 sorts as -10, ahead of 4 as -4.
            entries.push_back({{drawable.sorting_order, -depth}, &drawable});
        }
    });
    // A stable sort leaves equal entries in the order of the tree.
    std::ranges::stable_sort(entries, {}, &Entry::place);
    for (const Entry& entry : entries) {
        // Set anew for each drawable, because a draw may replace it, as a line in world space
        // does.
        painter.set_transform(entry.drawable->node().local_to_world());
        entry.drawable->draw(painter);
    }
}

void paint_overlays(Painter& painter, IVec2 size) {
    painter.begin(View::flat(size));
    std::vector<Overlay*> overlays;
    find_running<Overlay>([&](Overlay& overlay, Layer) { overlays.push_back(&overlay); });
    std::ranges::stable_sort(overlays, {}, &Overlay::sorting_order);
    for (Overlay* overlay : overlays) {
        painter.set_transform(overlay->node().local_to_world());
        overlay->draw(painter);
    }
}

} // namespace zuv
