/*
 * Checks the event bus by letting listeners write into one shared string, so the order of calls
 * and any call left out show in a single comparison. A Listener signs itself up for Ping in its
 * constructor, and its reaction can then change the bus from inside a running raise. Panel repeats
 * the case of destruction with components.
 */
#include "engine/scene/events.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

struct Ping {};
struct Pong {};

struct Listener : Object {
    Listener(char letter, std::string& record) : name(letter), heard(record) {
        EventsManager::AddListener(this, &Listener::on_ping);
    }

    void on_ping(const Ping&) {
        heard += name;
        reaction();
    }
    void on_ping_too(const Ping&) { heard += '+'; }

    char name;
    std::string& heard;
    std::function<void()> reaction = [] {};
};

TEST(Events, AListenerIsAnObjectAndAMethod) {
    std::string heard;
    Listener a('a', heard);
    const Listener b('b', heard);
    // The constructor has already added this pair of object and method, so adding it again changes
    // nothing: Ping gives "ab+", not "aab+".
    EventsManager::AddListener(&a, &Listener::on_ping);
    EventsManager::AddListener(&a, &Listener::on_ping_too);
    EventsManager::Raise(Ping{});
    EventsManager::Raise(Pong{});
    EXPECT_EQ(heard, "ab+");

    EventsManager::RemoveListener(&a, &Listener::on_ping);
    // Removing a pair that is no longer there does nothing.
    EventsManager::RemoveListener(&a, &Listener::on_ping);
    EventsManager::Raise(Ping{});
    EXPECT_EQ(heard, "ab+b+");
}

TEST(Events, ARaiseKeepsItsListButSkipsTheDestroyed) {
    std::string heard;
    Listener a('a', heard);
    Listener removed('r', heard);
    auto destroyed = std::make_unique<Listener>('d', heard);
    std::unique_ptr<Listener> added;
    EventsManager::AddListener<Pong>(a, [&] { heard += '!'; });
    // Runs while the first Ping is going out. The removed listener is still called, the destroyed
    // one is not, the new one has to wait for the next raise, and the nested Pong is heard at
    // once, hence "a!r".
    a.reaction = [&] {
        EventsManager::RemoveListener(&a, &Listener::on_ping);
        EventsManager::RemoveListener(&removed, &Listener::on_ping);
        destroyed.reset();
        added = std::make_unique<Listener>('n', heard);
        EventsManager::Raise(Pong{});
    };
    EventsManager::Raise(Ping{});
    EXPECT_EQ(heard, "a!r");
    EventsManager::Raise(Ping{});
    EXPECT_EQ(heard, "a!rn");
}

/// A component keeps its memory until the end of the frame, so only the bus itself can keep a destroyed one from
/// hearing.
struct Panel : Component {
    void on_create() override { EventsManager::AddListener(this, &Panel::on_ping); }
    void on_ping(const Ping&) {
        ++heard;
        if (doomed) {
            doomed->node().destroy();
        }
    }

    int heard = 0;
    Ref<Panel> doomed;
};

TEST(Events, AListenerDestroyedDuringARaiseIsNotCalled) {
    TestEngine test;
    auto& first = test.scene.add_child().add<Panel>();
    auto& second = test.scene.add_child().add<Panel>();
    // The first panel was registered earlier, so it destroys the second one's node before the
    // raise gets there.
    first.doomed = second;
    EventsManager::Raise(Ping{});
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 0);
}

} // namespace
} // namespace zuv
