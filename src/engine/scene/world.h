#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/time/game_time.h"

#include <functional>
#include <map>
#include <string>

namespace zuv {

/// All loaded scenes, their clocks and their routines. There is one world at a time (`world()`).
/// A scene is a root node with the scene's name, filled by a builder function.
class World final : public Object {
public:
    using SceneBuilder = std::function<void(Node& scene)>;
    enum class Load { single, additive };

    World();
    ~World() override;

    /// Gives a builder its name, so that any floor can load the scene.
    void define_scene(std::string name, SceneBuilder builder);
    /// Builds a defined scene at the end of the frame; `single` first destroys all others.
    void load_scene(std::string name, Load mode = Load::single);
    /// Destroys a scene at the end of the frame.
    void unload_scene(Node& scene);
    /// A load or unload waits for the end of the frame.
    bool scene_change_pending() const { return !scene_changes_.empty(); }
    /// An empty scene, at once.
    Node& add_scene(std::string name);
    Node* find_scene(std::string_view name) const;
    /// The scene that no load destroys. What should outlive its scene moves below it.
    Node& persistent() const { return *persistent_; }
    /// In the order of loading, the persistent one first.
    std::span<const std::unique_ptr<Node>> scenes() const { return scenes_; }

    GameTime& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }

    /// The passes of a frame, in the order in which the engine runs them.
    void run_step();
    void run_frame();
    void end_frame();

    /// Destroys every scene, the newest first.
    void clear();

private:
    friend class Node;

    /// The components that take part in one pass.
    class Pass {
    public:
        explicit Pass(void (Component::*hook)()) : hook_(hook) {}
        void add(Component& component) { joining_.push_back({component.order(), &component}); }
        void run();
        void drop_destroyed();

    private:
        struct Member {
            int order;
            Component* component;
        };
        void (Component::*hook_)();
        std::vector<Member> members_;
        std::vector<Member> joining_;
    };

    void enlist(Component& component, Component::Hooks hooks);
    void bury(std::unique_ptr<Node> node) { dead_nodes_.push_back(std::move(node)); }
    void bury(std::unique_ptr<Component> component) { dead_components_.push_back(std::move(component)); }
    void start_components();
    void build_scene(const std::string& name, Load mode);
    void destroy_loaded_scenes();
    void free_destroyed();

    GameTime time_;
    Scheduler scheduler_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Node>> scenes_;
    Node* persistent_ = nullptr;
    std::vector<std::function<void()>> scene_changes_;
    /// Frames until the heap that the last scene change freed is handed back, in a frame with little else to do.
    int frames_to_trim_ = 0;

    std::vector<Component*> unstarted_;
    Pass steps_{&Component::on_step};
    Pass frames_{&Component::on_frame};
    Pass late_frames_{&Component::on_late_frame};
    std::vector<std::unique_ptr<Node>> dead_nodes_;
    std::vector<std::unique_ptr<Component>> dead_components_;
};

World& world();

} // namespace zuv
