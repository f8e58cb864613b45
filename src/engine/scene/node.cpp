/*
 * Keeps the tree of nodes: ownership, order, activity and the end of nodes and components. Parents
 * own their children and the world owns the roots, so a move starts by detaching the node from one
 * of those lists. Changes that call hooks first collect the components concerned and then call
 * them, since a hook may change the tree. What is destroyed goes to the world for burial rather
 * than being deleted here.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

namespace zuv {
namespace {

template <typename T>
std::unique_ptr<T> take_out(std::vector<std::unique_ptr<T>>& list, const T* item) {
    // The item must be in the list. The others keep their order.
    const auto place = std::ranges::find(list, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

} // namespace

Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), parent_(parent), active_in_hierarchy_(!parent || parent->active_in_hierarchy_) {}

void Node::destroy() {
    if (alive()) {
        // `end_tree` still works on this node after it is handed over, so burying must not delete
        // it at once.
        world().bury(detach());
        end_tree();
    }
}

void Node::destroy_children() {
    for (Node* child : children()) {
        child->destroy();
    }
}

std::unique_ptr<Node> Node::detach() {
    return take_out(parent_ ? parent_->children_ : world().scenes_, this);
}

void Node::expire_tree(std::vector<Component*>& expired) {
    expire();
    active_in_hierarchy_ = false;
    for (const auto& component : components_) {
        if (component->alive()) {
            component->expire();
            component->running_ = false;
            expired.push_back(component.get());
        }
    }
    for (const auto& child : children_) {
        child->expire_tree(expired);
    }
}

// Everything expires before any hook runs, so that no hook can reach a half-destroyed tree through a handle.
void Node::end_tree() {
    std::vector<Component*> expired;
    // A hook may add components or nodes to the dying tree, so this goes on until a pass finds
    // none alive. Each component is collected only while alive and gets one `on_destroy`.
    do {
        expired.clear();
        expire_tree(expired);
        for (Component* component : expired) {
            component->on_destroy();
        }
    } while (!expired.empty());
}

Node& Node::add_child(std::string name) {
    return *children_.emplace_back(new Node(std::move(name), this));
}

Node& Node::scene() {
    return parent_ ? parent_->scene() : *this;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy(children_.size());
    std::ranges::transform(children_, copy.begin(), &std::unique_ptr<Node>::get);
    return copy;
}

Node* Node::child(int index) const {
    return index >= 0 && index < child_count() ? children_[index].get() : nullptr;
}

Node* Node::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (Node* found = child->name_ == name ? child.get() : child->find(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::is_within(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void Node::set_parent(Node& parent, Keep keep) {
    if (!alive()) {
        return;
    }
    if (parent.is_within(*this)) {
        spdlog::error("The node '{}' cannot be moved below itself", name_);
        return;
    }
    // Worked out before the move, while the world values still come from the old parent. A world
    // scale of 6 below a parent scale of 2 becomes 3; where the parent's is 0, the old scale
    // stays.
    if (keep == Keep::world) {
        const Vec3 parent_scale = parent.world_scale();
        position_ = parent.to_local(world_position());
        rotation_ = glm::inverse(parent.world_rotation()) * world_rotation();
        scale_ = glm::mix(world_scale() / parent_scale, scale_, glm::equal(parent_scale, Vec3(0)));
    }
    // Detaching looks in the old parent's list, so it comes before `parent_` changes.
    parent.children_.push_back(detach());
    parent_ = &parent;
    invalidate_transform();
    update_activity();
}

int Node::sibling_index() const {
    if (!parent_ || !alive()) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::set_sibling_index(int index) {
    if (parent_ && alive()) {
        std::unique_ptr<Node> self = detach();
        auto& siblings = parent_->children_;
        // Clamped after detaching: of 4 siblings 3 are left, so any index from 3 up puts the node
        // last.
        siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->child_count()), std::move(self));
    }
}

void Node::move_to_front() {
    set_sibling_index(std::numeric_limits<int>::max());
}

void Node::set_active(bool active) {
    active_ = active;
    update_activity();
}

void Node::mark_activity(std::vector<Component*>& affected) {
    const bool in_hierarchy = alive() && active_ && (!parent_ || parent_->active_in_hierarchy_);
    // If this node does not change, nothing below it does, and the walk stops here.
    if (in_hierarchy == active_in_hierarchy_) {
        return;
    }
    active_in_hierarchy_ = in_hierarchy;
    for (const auto& component : components_) {
        affected.push_back(component.get());
    }
    for (const auto& child : children_) {
        child->mark_activity(affected);
    }
}

// The hooks run after the walk, because they may change the tree.
void Node::update_activity() {
    std::vector<Component*> affected;
    mark_activity(affected);
    for (Component* component : affected) {
        component->update_running();
    }
}

Layer Node::layer() const {
    return layer_ ? *layer_ : parent_ ? parent_->layer() : Layer{};
}

void Node::attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before the hooks, which may ask for the node. `on_create` comes before the first
    // `on_enable`.
    added.node_ = this;
    world().enlist(added, hooks);
    added.on_create();
    added.update_running();
}

void Node::release(Component& component) {
    // `Component::remove` still calls `on_destroy` on it afterwards, so it is not deleted here.
    world().bury(take_out(components_, &component));
}

} // namespace zuv
