/*
 * Starts the engine with a French locale and checks that index 0 follows it without storing a
 * preference, while an explicit choice changes the texts and is stored.
 */
#include "engine/storage/preferences.h"
#include "support/test_engine.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace Text_Data;

TEST(Language, FollowsTheDeviceUntilThePlayerChooses) {
    TestEngine game({.locale = "fr_CA"});
    SET_UP_ALL_TEXT(0);
    EXPECT_EQ(QUESTION_YES, "oui");
    EXPECT_FALSE(preferences().has("language"));

    UPDATE_LANGUAGE(5);
    EXPECT_EQ(QUESTION_YES, "ja");
    EXPECT_EQ(preferences().get_int("language"), 5);

    // Index 10 names no language, so the German chosen above stays.
    SET_UP_ALL_TEXT(10);
    EXPECT_EQ(CURRENT_LANGUAGE, LANGUAGE_TYPES::GERMAN);
}

} // namespace
} // namespace zuv
