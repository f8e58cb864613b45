/*
 * Records life-cycle hooks as text and compares whole sequences, so a missing, doubled or
 * misplaced call shows. A Probe notes its name and the hook in the shared list, then runs the
 * extra set for that hook, which is how a test destroys nodes or changes scenes from inside one.
 * Taking the calls empties the list, so an expectation covers just what happened since the last
 * one. Further tests cover handles, scene changes and nodes that get a new parent.
 */
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> take_calls() {
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    explicit Probe(std::string name, int place = 0) : name_(std::move(name)), place_(place) {}

    /// Run at the end of the hook of that name.
    std::map<std::string, std::function<void()>> extras;

private:
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void on_start() override { note("start"); }
    void on_step() override { note("step"); }
    void on_frame() override { note("frame"); }
    void on_late_frame() override { note("late"); }
    void on_destroy() override { note("destroy"); }
    int order() const override { return place_; }

    void note(const std::string& hook) {
        // Recorded before the extra runs, so whatever the extra sets off comes later in the list.
        calls.push_back(name_ + " " + hook);
        if (extras.contains(hook)) {
            extras[hook]();
        }
    }

    std::string name_;
    int place_;
};

TEST(LifeCycle, HooksRunByOrderAndThenByAge) {
    TestEngine test;
    test.scene.add<Probe>("b");
    test.scene.add_child().add<Probe>("c");
    // Added last but with place -1: creating and enabling follow the order of adding, while the
    // hooks of the frame put it first and leave b and c, equal at 0, in order of age.
    test.scene.add<Probe>("a", -1);
    EXPECT_THAT(take_calls(), ElementsAre("b create", "b enable", "c create", "c enable", "a create", "a enable"));

    test.frames();
    EXPECT_THAT(take_calls(), ElementsAre("a start", "b start", "c start", "a step", "b step", "c step", "a frame",
                                          "b frame", "c frame", "a late", "b late", "c late"));
}

TEST(LifeCycle, AnInactiveTreeWaitsAndStartsOnce) {
    TestEngine test;
    Node& parent = test.scene.add_child();
    parent.set_active(false);
    parent.add_child().add<Probe>("a");
    test.frames();
    EXPECT_THAT(take_calls(), ElementsAre("a create"));

    parent.set_active(true);
    test.frames();
    // The second frame holds two steps. This fits frames of 1/60 s and steps of 0.01 s: one step
    // is due after the first frame and three after the second.
    EXPECT_THAT(take_calls(), ElementsAre("a enable", "a start", "a step", "a step", "a frame", "a late"));

    // Both switches act at once, with no frame between them, and no second start follows. A scale
    // of 0 then stops the steps but not the frame hooks.
    parent.set_active(false);
    parent.set_active(true);
    game_time().set_scale(0);
    test.frames();
    EXPECT_THAT(take_calls(), ElementsAre("a disable", "a enable", "a frame", "a late"));
}

TEST(LifeCycle, AHookMayDestroyItsOwnTreeAndGoOnUsingIt) {
    TestEngine test;
    Node& panel = test.scene.add_child();
    auto& first = panel.add_child().add<Probe>("a");
    const Ref<Probe> second = panel.add_child().add<Probe>("b");
    // The destroy hook of b has not run yet, but handles to it are already empty.
    first.extras["destroy"] = [&] { EXPECT_FALSE(second); };
    first.extras["step"] = [&] {
        panel.destroy();
        // Destroying twice must not run the destroy hooks twice.
        panel.destroy();
        EXPECT_EQ(test.scene.child_count(), 0);
        // A component added to a destroyed tree is created but never enabled, and still gets its
        // destroy hook.
        panel.add_child().add<Probe>("late-comer");
    };
    take_calls();

    test.frames(2);
    EXPECT_THAT(take_calls(), ElementsAre("a start", "b start", "a step", "a destroy", "b destroy", "late-comer create",
                                          "late-comer destroy"));
}

TEST(LifeCycle, AStaleHandleNeverMeetsANewObject) {
    TestEngine test;
    const Ref<Node> old = test.scene.add_child();
    old->destroy();
    // Gives the engine a frame end at which to release the old node, so the new one may take its
    // place.
    test.frames();
    const Ref<Node> fresh = test.scene.add_child();
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
}

TEST(Scenes, LoadsAndUnloadsWaitForTheEndOfTheFrame) {
    TestEngine test;
    world().define_scene("Next", [](Node& scene) { scene.add<Probe>("next"); });
    world().define_scene("Extra", [](Node&) {});
    const Ref<Node> survivor = test.scene.add_child();
    // Moved out of the scene before that is unloaded, so it must outlive it.
    survivor->set_parent(world().persistent());
    test.scene.add<Probe>("a").extras["frame"] = [&] {
        // The three requests only queue up: "a late" still runs after them, and "a destroy" comes
        // before "next create".
        world().load_scene("Next");
        world().unload_scene(test.scene);
        world().load_scene("Extra", World::Load::additive);
    };
    take_calls();

    test.frames();
    EXPECT_THAT(take_calls(), ElementsAre("a start", "a step", "a frame", "a late", "a destroy", "next create",
                                          "next enable", "next start"));
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(world().find_scene("Extra"));

    world().unload_scene(*world().find_scene("Next"));
    test.frames();
    // Drops the calls made by the unloading itself; the frame after it must bring none.
    take_calls();
    test.frames();
    EXPECT_THAT(take_calls(), IsEmpty());
}

TEST(Nodes, ANewParentKeepsLocalOrWorldValues) {
    TestEngine test;
    Node& turned = test.scene.add_child();
    turned.set_position({10, 0, 0});
    turned.set_angle(90);
    turned.set_scale(2);
    Node& moved = test.scene.add_child();
    moved.set_position({4, 0, 0});
    Node& leaf = moved.add_child();
    leaf.set_position({1, 0, 0});
    const auto leaf_is_at = [&](Vec3 place) { return glm::distance(leaf.world_position(), place) < 1e-4F; };
    EXPECT_TRUE(leaf_is_at({5, 0, 0}));

    // Keeps the local values by default. The leaf is 5 along the x axis of its new grandparent,
    // which doubles that to 10, turns it by 90 degrees to (0, 10) and adds its own (10, 0).
    moved.set_parent(turned);
    EXPECT_TRUE(leaf_is_at({10, 10, 0}));

    moved.set_parent(test.scene, Node::Keep::world);
    EXPECT_TRUE(leaf_is_at({10, 10, 0}));
    EXPECT_NEAR(moved.angle(), 90, 1e-3);

    // The leaf is a child of the moved node, so this would close a loop; the call is refused and
    // the parent stays.
    moved.set_parent(leaf);
    EXPECT_EQ(moved.parent(), &test.scene);
}

} // namespace
} // namespace zuv
