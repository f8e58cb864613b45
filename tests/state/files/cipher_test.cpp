/*
 * Checks that text sealed by the helper opens again, that damaged text does not give the original,
 * and that other tools can read the result. The fixture loads the settings and derives the key
 * before its tests, because Encrypt() and Decrypt() take no key and work from that shared state.
 * One test leaves the helper aside and decrypts a real save file with the openssl command, which
 * pins the format on disk. The last one covers the box for the account secret, which keeps its own
 * key file in the data folder.
 */
#include "state/files/cipher.h"
#include "state/files/secret_box.h"
#include "state/records/general_record.h"
#include "state/saved_game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace zuv {
namespace {

class Cipher : public testing::Test {
protected:
    void SetUp() override {
        load_build_settings();
        EncryptionHelper::derive_key(build_settings.save_password, build_settings.save_salt);
    }
};

TEST_F(Cipher, PadsEveryTextToWholeBlocks) {
    const struct {
        std::string clear;
        // The text is encrypted as UTF-16, two bytes for each of these letters, and padding adds 1
        // to 16 bytes. So "abcdefg" is 14 bytes, padded to 16, which is 24 characters of base64,
        // while "abcdefgh" fills 16 bytes and needs a second block: 32 bytes, 44 characters. Forty
        // letters make 80 bytes, padded to 96, hence 128.
        std::size_t base64_length;
    } cases[] = {{"", 24}, {"abc", 24}, {"abcdefg", 24}, {"abcdefgh", 44}, {std::string(40, 'x'), 128}};
    for (const auto& [clear, length] : cases) {
        const std::string sealed = EncryptionHelper::Encrypt(clear);
        EXPECT_EQ(sealed.size(), length) << clear;
        EXPECT_EQ(EncryptionHelper::Decrypt(sealed), clear);
    }
    // One block of 16 bytes is five groups of three and one byte over, which base64 ends with two
    // equals signs.
    EXPECT_TRUE(EncryptionHelper::Encrypt("").ends_with("=="));
}

TEST_F(Cipher, IsTheSameEachTimeAndSurvivesPlusSignsTurnedToSpaces) {
    const std::string clear = "Zoë plays 雪 on the 🎵 disc, with accents: àéîõü";
    const std::string sealed = EncryptionHelper::Encrypt(clear);
    EXPECT_EQ(EncryptionHelper::Encrypt(clear), sealed);

    // Some length of text gives a cipher text with a plus sign in it.
    bool tried = false;
    for (int length = 1; !tried && length < 200; ++length) {
        std::string spaced = EncryptionHelper::Encrypt(std::string(length, 'q'));
        if (spaced.find('+') != std::string::npos) {
            std::ranges::replace(spaced, '+', ' ');
            EXPECT_EQ(EncryptionHelper::Decrypt(spaced), std::string(length, 'q'));
            tried = true;
        }
    }
    // Without this check the test would pass even if no length had given a plus sign and the
    // replacement had not been tried.
    EXPECT_TRUE(tried);
    EXPECT_EQ(EncryptionHelper::Decrypt(sealed), clear);
}

TEST_F(Cipher, RefusesWhatItDidNotMake) {
    const std::string sealed = EncryptionHelper::Encrypt("{\"world2\":1}");
    // The sealed text is 44 characters, for 32 bytes. Its first 20 stand for 15 bytes, and without
    // the last 4 it stands for 30, so neither is a whole number of blocks.
    for (const std::string& damaged :
         {std::string(), sealed.substr(0, 20), sealed.substr(0, sealed.size() - 4), std::string("not base64 at all!"),
          std::string(sealed.size(), 'A'), "AAAA" + sealed.substr(4)}) {
        const std::optional<std::string> clear = EncryptionHelper::Decrypt(damaged);
        // Damage need not give nullopt. New characters at the front change the first block, but
        // the padding sits at the end of the second, so decryption may still yield a text, which
        // must then differ from the original.
        EXPECT_TRUE(!clear || *clear != "{\"world2\":1}") << damaged;
    }
    // Without a whole block, or with padding that is wrong, there is no clear text at all.
    EXPECT_EQ(EncryptionHelper::Decrypt(sealed.substr(0, 20)), std::nullopt);
    EXPECT_EQ(EncryptionHelper::Decrypt(std::string(44, 'A')), std::nullopt);
}

// Returns what the command prints, or an empty string if the pipe cannot be opened. A line longer
// than the chunk arrives in several pieces, which are joined here.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> chunk{};
    while (pipe && std::fgets(chunk.data(), chunk.size(), pipe)) {
        output += chunk.data();
    }
    if (pipe) {
        pclose(pipe);
    }
    return output;
}

// Two digits a byte keep the leading zero, so 10 becomes "0a" and the salt keeps its length.
std::string hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

TEST(SaveCipher, TheOpensslCommandReadsTheGeneralFileWithTheSettings) {
    const TemporaryFolder folder;
    { const SavedGame game(folder.path()); }

    // The key and the IV come from one derivation of 48 bytes. With the colons and line ends
    // removed that is 96 hex digits: the first 64 are the 32-byte key and the other 32 the IV.
    const std::string derived =
        run(fmt::format("openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt hexsalt:{} "
                        "-kdfopt iter:1000 PBKDF2 | tr -d ':\\n'",
                        build_settings.save_password, hex(build_settings.save_salt)));
    ASSERT_EQ(derived.size(), 96U) << derived;
    const std::string clear = run(fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -base64 -A -in {} | "
                                              "iconv -f UTF-16LE -t UTF-8",
                                              derived.substr(0, 64), derived.substr(64), (folder / "0.dat").string()));

    // The ordered parser keeps the members as they stand in the file, so the comparison below also
    // fixes their order.
    const auto record = nlohmann::ordered_json::parse(clear);
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) {
        keys.push_back(key);
    }
    std::vector<std::string> expected;
    for (const Field& field : GENERAL_DATA_CLASS::fields()) {
        expected.push_back(field.key);
    }
    // The two competition members are not among fields() and come last. With 377 fields before
    // them the total is 379, and index 376 is the last field.
    expected.insert(expected.end(),
                    {GENERAL_DATA_CLASS::competition_ids_key, GENERAL_DATA_CLASS::competition_details_key});
    EXPECT_EQ(keys, expected);
    ASSERT_EQ(keys.size(), 379U);
    EXPECT_EQ(keys.front(), "ads_showing");
    EXPECT_EQ(keys[12], "world2");
    EXPECT_EQ(keys[376], "editor_saved_slot");
    EXPECT_EQ(record["olympus_lvls_played"], "Aw==|");
    // Spelt as other builds spell them.
    for (const char* key : {"tutorial_num_coin_pallette_butt_pressed", "stats_num_levels_100_likes", "best_ultimate",
                            "tutorial_number_since_last_retry", "following_slot_30", "inst_replay_14"}) {
        EXPECT_TRUE(record.contains(key)) << key;
    }
    EXPECT_EQ(record["palette4"], 1);
    EXPECT_EQ(record["palette5"], 0);
}

TEST(AccountSecret, IsSealedUnderAPrivateRandomKeyWithAFreshIv) {
    const TemporaryFolder folder;
    const TestEngine engine({.data_folder = folder.path()});
    const SecretBox box;
    const std::optional<std::string> first = box.seal("hunter2 ünïcode");
    const std::optional<std::string> second = box.seal("hunter2 ünïcode");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(box.open(*first), "hunter2 ünïcode");
    EXPECT_EQ(first->find("hunter2"), std::string::npos);

    struct stat key_file {};
    ASSERT_EQ(stat((folder / "account.key").c_str(), &key_file), 0);
    // The mask drops the file type and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(key_file.st_mode & 0777, 0600U);
    EXPECT_EQ(key_file.st_size, 32);

    // A changed byte anywhere, or another installation's key, opens nothing.
    std::string altered = *first;
    // The swap has to change the character whatever it was, so an 'A' becomes 'B' and anything
    // else becomes 'A'.
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(box.open(altered), std::nullopt);
    box.delete_key();
    EXPECT_EQ(box.open(*first), std::nullopt);
}

} // namespace
} // namespace zuv
