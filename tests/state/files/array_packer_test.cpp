#include "engine/storage/preferences.h"
#include "state/files/array_packer.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace PrefsArrayPacker;
using Texts = std::vector<std::string>;

TEST(PackedTexts, GoThereAndBack) {
    const Texts cases[] = {
        {}, {"a", "", "bc"}, {"one|two", "|", "||x"}, {std::string(255, 'z')}, {"Zoë", "雪", "🎵 two units"},
    };
    for (const Texts& texts : cases) {
        const std::string packed = set_string_array(texts);
        EXPECT_EQ(get_string_array(packed), texts) << packed;
    }
    EXPECT_EQ(set_string_array(Texts()), "Aw==|");
}

TEST(PackedTexts, RefuseWhatTheyCannotHoldAndReadDamageAsNothing) {
    const LogCapture log;
    EXPECT_EQ(set_string_array(Texts{"fine", std::string(256, 'z')}), "");

    const struct {
        std::string packed;
        Texts texts;
    } cases[] = {
        {"", {}},
        {"Aw|", {}}, // the bar too early
        {"no bar at all", {}},
        {"A?==|abc", {}},               // a header that is no Base64
        {"AQI=|ab", {}},                // an integer array's type
        {"AwIC|abc", {}},               // two texts of two, and three characters
        {"AwIC|abcdefg", {"ab", "cd"}}, // the rest is ignored
    };
    for (const auto& [packed, texts] : cases) {
        EXPECT_EQ(get_string_array(packed), texts) << packed;
    }
    EXPECT_THAT(log.text(), testing::HasSubstr("Corrupt preference file for"));
}

TEST(PackedPreferences, ReadTheirKindOrNothing) {
    const TestEngine engine;
    EXPECT_TRUE(GetBool("never", true));
    EXPECT_FALSE(GetBool("never", false));
    EXPECT_TRUE(SetBool("switch", true));
    EXPECT_TRUE(GetBool("switch", false));
    SetBool("switch", false);
    EXPECT_FALSE(GetBool("switch", true));

    EXPECT_TRUE(SetStringArray("names", Texts{"x", "yz"}));
    EXPECT_EQ(GetStringArray("names"), (Texts{"x", "yz"}));
    EXPECT_FALSE(SetStringArray("names", Texts{std::string(300, 'q')}));
    EXPECT_EQ(GetStringArray("names"), (Texts{"x", "yz"}));
    EXPECT_EQ(GetStringArray("absent"), Texts());

    {
        const LogCapture log;
        EXPECT_EQ(GetIntArray("LEVEL_EDITOR_TEMP_SAVE"), std::vector<int>());
        EXPECT_EQ(log.text(), "");
    }
    // 1, then 7 and -2 as four little-endian bytes each.
    preferences().set_text("ints", "AQcAAAD+////");
    EXPECT_EQ(GetIntArray("ints"), (std::vector<int>{7, -2}));
    for (const char* damaged : {"AQcAAA==", "AwcAAAA=", "%%%%"}) {
        preferences().set_text("ints", damaged);
        EXPECT_EQ(GetIntArray("ints"), std::vector<int>()) << damaged;
    }
}

} // namespace
} // namespace zuv
