/*
 * Holds the loaded scenes and drives the passes of a frame: components are started, their hooks
 * run by order, then the routines waiting for that phase resume. Scene loads and unloads are
 * queued and carried out in end_frame(). Destroyed nodes and components keep their memory until
 * free_destroyed(), because the passes and the list of unstarted components refer to them by raw
 * pointer.
 */
#include "engine/scene/world.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zuv {
namespace {

World* current = nullptr;

/// The frame that builds a scene is busy, and the next may take a picture of it.
constexpr int frames_before_trimming = 3;

/// A scene leaves many small holes in the heap, which the allocator keeps until it is asked to hand them back.
void give_back_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

World& world() {
    assert(current);
    return *current;
}

GameTime& game_time() {
    return world().time();
}

World::World() {
    assert(!current);
    current = this;
    persistent_ = &add_scene("Persistent");
}

World::~World() {
    // clear() itself comes back through world(), in stop_routines(), so current may be reset only
    // afterwards.
    clear();
    current = nullptr;
}

void World::define_scene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void World::load_scene(std::string name, Load mode) {
    scene_changes_.emplace_back([this, name = std::move(name), mode] { build_scene(name, mode); });
}

void World::unload_scene(Node& scene) {
    // The weak handle reads as empty if the scene is destroyed before the end of the frame.
    scene_changes_.emplace_back([this, doomed = Ref<Node>(scene)] {
        if (doomed && doomed != persistent_) {
            doomed->destroy();
        }
    });
}

Node& World::add_scene(std::string name) {
    return *scenes_.emplace_back(new Node(std::move(name), nullptr));
}

Node* World::find_scene(std::string_view name) const {
    const auto found = std::ranges::find_if(scenes_, [name](const auto& scene) { return scene->name() == name; });
    return found == scenes_.end() ? nullptr : found->get();
}

void World::build_scene(const std::string& name, Load mode) {
    const auto builder = builders_.find(name);
    // Checked before anything is destroyed, so an unknown name leaves the loaded scenes standing.
    if (builder == builders_.end()) {
        spdlog::error("There is no scene named '{}'", name);
        return;
    }
    if (mode == Load::single) {
        destroy_loaded_scenes();
    }
    builder->second(add_scene(name));
}

void World::destroy_loaded_scenes() {
    // The persistent scene was added first and stays at index 0. The loop counts on destroy()
    // taking the scene out of scenes_.
    while (scenes_.size() > 1) {
        scenes_.back()->destroy();
    }
}

void World::clear() {
    // A last hook may still ask for a manager, which then has to go as well.
    while (scenes_.size() > 1 || persistent_->child_count() > 0 || !persistent_->components().empty()) {
        destroy_loaded_scenes();
        // With no children left the index is one below zero, for which child() has to return null
        // so that the components get their turn.
        if (Node* newest = persistent_->child(persistent_->child_count() - 1)) {
            newest->destroy();
        } else if (!persistent_->components().empty()) {
            persistent_->components().back()->remove();
        }
        free_destroyed();
    }
    // The persistent node itself stays alive, so its routines would not end by losing their owner.
    stop_routines(*persistent_);
    scene_changes_.clear();
    free_destroyed();
}

void World::run_step() {
    start_components();
    steps_.run();
    scheduler_.resume(Wait::Phase::step);
}

void World::run_frame() {
    start_components();
    frames_.run();
    scheduler_.resume(Wait::Phase::frame);
    // Starts what the frame hooks and routines have just made, so that it takes part in the late
    // pass of this same frame.
    start_components();
    late_frames_.run();
}

void World::end_frame() {
    scheduler_.resume(Wait::Phase::frame_end);
    // The queue is emptied first, so a change that asks for another load puts it off to the next
    // frame instead of growing the list being walked.
    for (const auto& change : std::exchange(scene_changes_, {})) {
        change();
        frames_to_trim_ = frames_before_trimming;
    }
    // No picture shows a component that has not started.
    start_components();
    free_destroyed();
    // The count already drops in the frame of the change: 3 becomes 2 there, then 1, and the heap
    // is trimmed at the end of the second frame after it.
    if (frames_to_trim_ > 0 && --frames_to_trim_ == 0) {
        give_back_freed_memory();
    }
}

void World::enlist(Component& component, Component::Hooks hooks) {
    // A component without a start hook counts as started, or the passes would skip it for good.
    component.started_ = !hooks.start;
    if (hooks.start) {
        unstarted_.push_back(&component);
    }
    if (hooks.step) {
        steps_.add(component);
    }
    if (hooks.frame) {
        frames_.add(component);
    }
    if (hooks.late_frame) {
        late_frames_.add(component);
    }
}

void World::start_components() {
    // Round after round, because a start may make or activate other components.
    const auto ready = [](const Component* component) { return component->running_ && !component->started_; };
    while (std::ranges::any_of(unstarted_, ready)) {
        // A copy, because on_start() may enlist components and so reallocate unstarted_.
        std::vector<Component*> round = unstarted_;
        std::ranges::stable_sort(round, {}, &Component::order);
        for (Component* component : round) {
            // Asked again, since an earlier start in this round may have switched the component
            // off.
            if (ready(component)) {
                component->started_ = true;
                component->on_start();
            }
        }
        std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
    }
}

void World::free_destroyed() {
    // Whatever was added below a node after its destruction goes with it. Its hooks may lengthen the list.
    for (std::size_t index = 0; index < dead_nodes_.size(); ++index) {
        dead_nodes_[index]->end_tree();
    }
    // Comes before the early return, because routines also finish in frames in which no node or
    // component dies.
    scheduler_.drop_finished();
    if (dead_nodes_.empty() && dead_components_.empty()) {
        return;
    }
    // The raw pointers have to leave the lists before the components they point to are freed
    // below.
    std::erase_if(unstarted_, [](const Component* component) { return !component->alive(); });
    for (Pass* pass : {&steps_, &frames_, &late_frames_}) {
        pass->drop_destroyed();
    }
    dead_components_.clear();
    dead_nodes_.clear();
}

void World::Pass::run() {
    // Newcomers wait in joining_, so a hook that adds components cannot disturb the walk over
    // members_. They join at the next run, and the stable sort keeps equal orders in the sequence
    // of joining.
    if (!joining_.empty()) {
        members_.insert(members_.end(), joining_.begin(), joining_.end());
        joining_.clear();
        std::ranges::stable_sort(members_, {}, &Member::order);
    }
    for (const Member& member : members_) {
        // Tested right before the call, since a hook earlier in the pass may have stopped this
        // component.
        if (member.component->running_ && member.component->started_) {
            (member.component->*hook_)();
        }
    }
}

void World::Pass::drop_destroyed() {
    for (auto* list : {&members_, &joining_}) {
        std::erase_if(*list, [](const Member& member) { return !member.component->alive(); });
    }
}

} // namespace zuv
