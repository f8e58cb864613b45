/*
 * Checks how ScriptData reads JSON that may lack a key or hold another type than expected. Each
 * typed read gives either the value or nullopt, and text that does not parse to a record becomes
 * an empty record, so callers can read on without handling a parse error.
 */
#include "online/service/reply.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace zuv {
namespace {

TEST(ScriptData, GivesNoValueForAMissingOrMistypedKey) {
    const ScriptData data = ScriptData::parse(R"({"name":"Ann","count":7,"big":5000000000,"ratio":0.5,"on":true,
        "names":["a","b"],"mixed":["a",1],"numbers":[1,2],"inner":{"x":1},"rows":[{"y":2}],"bad_rows":[{"y":2},3]})");
    EXPECT_EQ(data.text("name"), "Ann");
    EXPECT_EQ(data.text("count"), std::nullopt);
    EXPECT_EQ(data.int32("count"), 7);
    EXPECT_EQ(data.int32("name"), std::nullopt);
    EXPECT_EQ(data.int32("big"), std::nullopt) << "a 32-bit read must not wrap";
    EXPECT_EQ(data.int64("big"), 5'000'000'000);
    // A fraction is not cut down to 0; an integer read takes whole numbers only.
    EXPECT_EQ(data.int32("ratio"), std::nullopt);
    EXPECT_EQ(data.number("ratio"), 0.5F);
    EXPECT_EQ(data.flag("on"), true);
    EXPECT_EQ(data.flag("count"), std::nullopt);
    EXPECT_EQ(data.texts("names"), (std::vector<std::string>{"a", "b"}));
    // One element of the wrong type makes the whole list missing, rather than shortening it.
    EXPECT_EQ(data.texts("mixed"), std::nullopt);
    EXPECT_EQ(data.ints("numbers"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(data.record("inner")->int32("x"), 1);
    EXPECT_EQ(data.records("rows")->at(0).int32("y"), 2);
    EXPECT_EQ(data.records("bad_rows"), std::nullopt);
    EXPECT_EQ(data.text("absent"), std::nullopt);
}

// A number that no float can hold reads as missing, never as an infinity.
TEST(ScriptData, ANumberBeyondAFloatReadsAsMissing) {
    // The largest float is about 3.4028e38, so 3.4e38 still fits while 1e39 does not, though a
    // double holds both.
    const ScriptData data = ScriptData::parse(R"({"top":3.4e38,"over":1e39,"under":-1e39,"count":7})");
    EXPECT_EQ(data.number("top"), 3.4e38F);
    EXPECT_EQ(data.number("over"), std::nullopt);
    EXPECT_EQ(data.number("under"), std::nullopt);
    EXPECT_EQ(data.number("count"), 7.0F);
    // JSON text has no spelling for infinity or NaN, so these values are built directly instead of
    // parsed.
    const ScriptData odd = ScriptData::of(nlohmann::json{{"inf", std::numeric_limits<double>::infinity()},
                                                         {"nan", std::numeric_limits<double>::quiet_NaN()}});
    EXPECT_EQ(odd.number("inf"), std::nullopt);
    EXPECT_EQ(odd.number("nan"), std::nullopt);
}

TEST(ScriptData, ReadsTextThatIsNoRecordAsAnEmptyRecord) {
    for (const char* text : {"", "[1,2]", "\"text\"", "{\"cut\":", "null"}) {
        const ScriptData data = ScriptData::parse(text);
        EXPECT_TRUE(data.empty()) << text;
        EXPECT_EQ(data.int32("cut"), std::nullopt) << text;
    }
}

} // namespace
} // namespace zuv
