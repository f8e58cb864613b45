/*
 * Checks that placeholder numbers pick the argument, so order and repeats are free, and that
 * inserted values are not scanned again.
 */
#include "ui/texts/fill_text.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(FillText, FillsPlaceholdersInAnyOrder) {
    EXPECT_EQ(fill_text("{1}的{0} ({0})", 7, "Mia"), "Mia的7 (7)");
}

TEST(FillText, NeverReadsAValueAsAFormat) {
    EXPECT_EQ(fill_text("{0} by {1}", "{1} %s {", std::string("{0}")), "{1} %s { by {0}");
}

TEST(FillText, LeavesBrokenPlaceholdersAsWritten) {
    // "{1}" is well formed, but with a single argument only index 0 exists, so it stays.
    for (const char* text : {"", "{", "}", "{}", "{0", "{x}", "{1}", "{00}", "{0:>9}"}) {
        EXPECT_EQ(fill_text(text, "value"), text);
    }
}

} // namespace
} // namespace zuv
