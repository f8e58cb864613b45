#include "ui/texts/text_table.h"

#include <memory>
#include <sstream>

#include <gmock/gmock.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace zuv {
namespace {

using enum Text_Data::LANGUAGE_TYPES;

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
    static std::ostringstream log;
    spdlog::default_logger()->sinks().push_back(std::make_shared<spdlog::sinks::ostream_sink_st>(log));
    const TextTable table(two_rows);

    table.text(1, FRENCH);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(table.text(1, GERMAN), "hello");
    EXPECT_THAT(log.str(), testing::ContainsRegex("row 1 .*deutsch"));
    EXPECT_EQ(table.text(739, GERMAN), "");
    EXPECT_THAT(log.str(), testing::HasSubstr("row 739"));
}

} // namespace
} // namespace zuv
