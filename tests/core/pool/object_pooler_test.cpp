/*
 * Takes copies from a small pool until it runs out, then checks when a copy is free again and what
 * becomes of a destroyed one.
 */
#include "core/pool/object_pooler.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(ObjectPool, HandsOutTheOldestFreeCopyAndGrowsOnlyWhereItMay) {
    TestEngine test;
    auto& pool = test.scene.add<OBJECT_POOLER>();
    pool.itemsToPool = {{"fixed", [](Node&) {}, 2, false}, {"growing", [](Node&) {}, 1, true}};
    test.frames();
    const auto take = [&](std::string_view tag) {
        Node* copy = pool.GetPooledObject(tag);
        if (copy) {
            // The pool does not activate what it hands out; a copy left inactive would be handed
            // out again.
            copy->set_active(true);
        }
        return copy;
    };

    Node* first = take("fixed");
    EXPECT_NE(take("fixed"), first);
    EXPECT_EQ(take("fixed"), nullptr);
    EXPECT_EQ(take("unknown"), nullptr);
    take("growing");
    take("growing");
    EXPECT_EQ(pool.num_objects_active("growing"), 2);

    Node& hidden = test.scene.add_child();
    hidden.set_active(false);
    // The copy itself is still active, but under a hidden parent it counts as free.
    first->set_parent(hidden);
    EXPECT_EQ(pool.GetPooledObject("fixed"), first);
    // The copy goes with its parent. The pool must forget it, and being fixed in size, it makes no
    // replacement.
    hidden.destroy();
    EXPECT_EQ(pool.GetPooledObject("fixed"), nullptr);
}

} // namespace
} // namespace zuv
