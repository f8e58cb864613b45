/*
 * Checks three kinds of manager: one that must already be in a scene, one that is made on first
 * request, and one that is made by its own build function. The hard case is a request that arrives
 * while a manager is still being created, directly or through another manager. Failures show as a
 * null instance and a line in the log.
 */
#include "engine/scene/singleton.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using testing::HasSubstr;

struct Referee : SceneSingleton<Referee> {};

struct Treasurer : Singleton<Treasurer> {
    // Asks for the instance from inside its own creation; it must get itself and not start a
    // second one.
    void on_create() override { seen_while_created = Instance(); }
    Treasurer* seen_while_created = nullptr;
};

struct Ledger;

/// Start-up in small: the store's first access binds the texts, which ask the store for the language.
struct Store : Singleton<Store> {
    void on_create() override;
    Ledger* ledger = nullptr;
};

struct Ledger : ResourcesSingleton<Ledger> {
    static void build(Node& node) { node.add<Ledger>(); }
    // When the store's creation leads here, the store is not finished: its own ledger pointer is
    // still null, so this hook may keep the address but not rely on that field.
    void on_create() override { store = Store::Instance(); }
    Store* store = nullptr;
};

// Defined down here because Ledger must be a complete type before its instance can be asked for.
void Store::on_create() {
    ledger = Ledger::Instance();
}

struct Painted : ResourcesSingleton<Painted> {
    static void build(Node& node) { node.add<Painted>(); }
};

struct Unpainted : ResourcesSingleton<Unpainted> {
    static void build(Node&) {}
};

TEST(Singletons, ASceneManagerIsTheOldestAliveAndIsNeverMade) {
    TestEngine test;
    const LogCapture log;
    // Looking is silent about an absent manager, while asking for the instance logs an error; both
    // give null.
    EXPECT_EQ(Referee::find(), nullptr);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(Referee::Instance(), nullptr);
    EXPECT_THAT(log.text(), HasSubstr("An instance of Referee should be present in the scene!"));

    auto& first = test.scene.add<Referee>();
    auto& second = test.scene.add<Referee>();
    EXPECT_EQ(Referee::Instance(), &first);
    first.remove();
    EXPECT_EQ(Referee::Instance(), &second);
}

TEST(Singletons, APersistentManagerIsMadeOnceAndMayAskForItselfMeanwhile) {
    TestEngine test;
    const Ref<Treasurer> made = Treasurer::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->seen_while_created, made.get());
    EXPECT_EQ(made->node().name(), "(singleton) Treasurer");

    world().define_scene("Next", [](Node&) {});
    world().load_scene("Next");
    test.frames();
    ASSERT_TRUE(made);
    EXPECT_EQ(Treasurer::Instance(), made.get());
}

TEST(Singletons, ManagersThatAskForEachOtherWhileTheyAreMadeGetEachOther) {
    TestEngine test;
    Store* store = Store::Instance();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->ledger, nullptr);
    EXPECT_EQ(store->ledger->store, store);
    EXPECT_EQ(Ledger::Instance(), store->ledger);
    // One node for each of the two managers, so neither was made twice on the way round.
    EXPECT_EQ(world().persistent().child_count(), 2);
}

TEST(Singletons, OneFoundInASceneDiesWithItAndIsNotMadeAgain) {
    TestEngine test;
    const LogCapture log;
    auto& placed = test.scene.add<Treasurer>();
    EXPECT_EQ(Treasurer::Instance(), &placed);
    // Unlike one made on request, this one belongs to the scene and goes with it. Later requests
    // get null and a log line instead of a replacement.
    test.scene.destroy();
    EXPECT_EQ(Treasurer::Instance(), nullptr);
    EXPECT_THAT(log.text(), HasSubstr("'Treasurer' already destroyed"));
}

TEST(Singletons, ATemplateMakesItsManagerOrIsReported) {
    const TestEngine test;
    const LogCapture log;
    ASSERT_NE(Painted::Instance(), nullptr);
    EXPECT_TRUE(Painted::Instance()->node().is_within(world().persistent()));
    // Its build function adds no component, so there is nothing to return and the log names the
    // type.
    EXPECT_EQ(Unpainted::Instance(), nullptr);
    EXPECT_THAT(log.text(), HasSubstr("Unpainted"));
}

} // namespace
} // namespace zuv
