#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// Says which cameras see a node. The game names the values, from 0 to 31.
enum class Layer : std::uint8_t {};

/// A place in a scene: a transform, ordered children and the components that give it looks and behaviour.
class Node final : public Object {
public:
    /// What stays the same when a node changes its parent.
    enum class Keep { local, world };

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    /// Destroys this node and all below it. Handles are empty and the parent has lost it at once, but plain
    /// references stay good until the end of the frame, so the caller may be one of its own components.
    void destroy();
    void destroy_children();

    // The tree.

    Node& add_child(std::string name = {});
    /// Null for the root of a scene.
    Node* parent() const { return parent_; }
    /// The root of the scene that holds this node.
    Node& scene();
    /// A copy of the list, so the loop over it may add, move and destroy children.
    std::vector<Node*> children() const;
    /// The list itself, for loops that change nothing.
    std::span<const std::unique_ptr<Node>> children_view() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    /// Null when there is no such child.
    Node* child(int index) const;
    /// The first node of that name below this one, depth first.
    Node* find(std::string_view name) const;
    bool is_within(const Node& ancestor) const;

    /// Makes this the last child of `parent`.
    void set_parent(Node& parent, Keep keep = Keep::local);
    int sibling_index() const;
    /// Later siblings are drawn over earlier ones on a canvas. The index is held within the list.
    void set_sibling_index(int index);
    void move_to_front();

    // Switches.

    bool active() const { return active_; }
    /// An inactive node and all below it are neither run nor drawn.
    void set_active(bool active);
    bool active_in_hierarchy() const { return active_in_hierarchy_; }

    /// A node without a layer of its own has its parent's; the root's is 0.
    std::optional<Layer> own_layer() const { return layer_; }
    Layer layer() const;
    void set_layer(Layer layer) { layer_ = layer; }

    // The transform, relative to the parent unless the name says world.

    Vec3 position() const { return position_; }
    void set_position(Vec3 position);
    /// Keeps the depth.
    void set_position(float x, float y) { set_position({x, y, position_.z}); }
    Quat rotation() const { return rotation_; }
    void set_rotation(Quat rotation);
    /// The turn about z, from 0 up to 360.
    float angle() const;
    void set_angle(float degrees) { set_rotation(euler_rotation({0, 0, degrees})); }
    Vec3 scale() const { return scale_; }
    void set_scale(Vec3 scale);
    void set_scale(float scale) { set_scale(Vec3(scale)); }

    const Mat4& local_to_world() const;
    Vec3 to_world(Vec3 local_point) const { return transform_point(local_to_world(), local_point); }
    /// The origin if the node is scaled to nothing.
    Vec3 to_local(Vec3 world_point) const;
    Vec3 world_position() const { return local_to_world()[3]; }
    void set_world_position(Vec3 position);
    Quat world_rotation() const;
    void set_world_rotation(Quat rotation);
    /// Turns the node's z axis towards a point of the world, with y as near to `up` as can be.
    void look_at(Vec3 target, Vec3 up = {0, 1, 0});

    // Components.

    template <std::derived_from<Component> T, typename... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), Component::hooks_of<T>());
        return added;
    }

    /// The first component of that type, or null.
    template <typename T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    T& get_or_add() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }

    /// On this node or the nearest above it.
    template <typename T>
    T* get_above() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->get_above<T>();
    }

    /// On this node or below it, depth first.
    template <typename T>
    T* get_below() const {
        T* found = get<T>();
        for (auto next = children_.begin(); !found && next != children_.end(); ++next) {
            found = (*next)->get_below<T>();
        }
        return found;
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

private:
    friend class Component;
    friend class World;

    Node(std::string name, Node* parent);

    void attach(std::unique_ptr<Component> component, Component::Hooks hooks);
    void release(Component& component);
    std::unique_ptr<Node> detach();
    void expire_tree(std::vector<Component*>& expired);
    void end_tree();
    void mark_activity(std::vector<Component*>& affected);
    void update_activity();
    void invalidate_transform();
    Vec3 world_scale() const;

    std::string name_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::optional<Layer> layer_;
    bool active_ = true;
    bool active_in_hierarchy_;

    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 local_to_world_{1};
    mutable bool transform_stale_ = true;
};

} // namespace zuv
