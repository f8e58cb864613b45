/*
 * Parses a small table held in memory and checks where its cells are cut and how a missing text
 * falls back and is logged.
 */
#include "support/log_capture.h"
#include "ui/texts/text_table.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using enum Text_Data::LANGUAGE_TYPES;

// Quotes, a trailing space and the line break inside the Italian text are cell content and are
// returned unchanged.
constexpr char two_rows[] = ",,,,,,,,,,,,,,,,,,,\r\n"
                            "greeting,1,hello,\"salut\" ,,ciao\nciao,,,,,안녕,,,,,,,,,\n";

TEST(TextTable, CutsAtCommasAndNowhereElse) {
    const TextTable table(two_rows);
    EXPECT_EQ(table.label(1), "greeting");
    EXPECT_EQ(table.text(1, FRENCH), "\"salut\" ");
    EXPECT_EQ(table.text(1, ITALIAN), "ciao\nciao");
    EXPECT_EQ(table.text(1, KOREAN), "안녕");
}

TEST(TextTable, AMissingCellFallsBackToEnglishAndIsLogged) {
    const LogCapture log;
    const TextTable table(two_rows);

    // A filled cell logs nothing, so the later log entries come from the missing German text and
    // from row 739, which lies beyond this table and yields an empty string.
    table.text(1, FRENCH);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(table.text(1, GERMAN), "hello");
    EXPECT_THAT(log.text(), testing::ContainsRegex("row 1 .*deutsch"));
    EXPECT_EQ(table.text(739, GERMAN), "");
    EXPECT_THAT(log.text(), testing::HasSubstr("row 739"));
}

} // namespace
} // namespace zuv
