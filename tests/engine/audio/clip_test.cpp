/*
 * Writes small sound files into the working directory and reads them back through ClipLibrary. The
 * tests cover the conversion to 16-bit samples, files that cannot be played, the listing of a
 * folder, and the cache, which hands out shared clips and drops those that are no longer held when
 * told to.
 */
#include "engine/audio/clip.h"
#include "engine/audio/wav_writer.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zuv {
namespace {

TEST(ClipLibrary, ReadsBackWhatWasWrittenOnce) {
    ASSERT_TRUE(write_wav("written.wav", std::array{0.5F, -0.25F, 2.0F, -2.0F}));
    ClipLibrary library(".");
    const AudioClip clip = library.load("written");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length(), 2);
    // 0.5 becomes 0.5 * 32768 = 16384; 2 and -2 are out of range and stop at the ends of the
    // 16-bit range. Four samples in two channels give the length of 2.
    EXPECT_THAT(clip->samples, testing::ElementsAre(16384, -8192, 32767, -32768));
    // The same pointer, so the second call did not read the file again.
    EXPECT_EQ(library.load("written"), clip);
}

TEST(ClipLibrary, GivesNothingForFilesItCannotPlay) {
    std::ofstream("garbled.wav") << "RIFF and then nothing of use";
    // A well-formed file, but with four channels.
    ASSERT_TRUE(write_wav("surround.wav", std::array<float, 4>{}, 4));
    ClipLibrary library(".");
    for (const char* name : {"missing", "garbled", "surround"}) {
        EXPECT_FALSE(library.load(name)) << name;
    }
}

TEST(ClipLibrary, NamesTheClipsOfAFolderAsItLoadsThem) {
    std::filesystem::create_directories("named/deeper");
    for (const char* file : {"named/b.wav", "named/a.wav", "named/notes.txt", "named/deeper/c.wav"}) {
        std::ofstream{file} << "RIFF";
    }
    const ClipLibrary library(".");
    // Sorted by name, without the text file and the deeper folder. The contents are not looked at:
    // these files hold nothing but a tag.
    EXPECT_THAT(library.names_in("named"), testing::ElementsAre("named/a", "named/b"));
    EXPECT_THAT(library.names_in("missing"), testing::IsEmpty());
}

TEST(ClipLibrary, ForgetsOnlyTheClipsOfOtherFoldersThatNobodyHolds) {
    for (const char* folder : {"bank 1", "bank 2", "bank 3"}) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(write_wav(std::string(folder) + "/bass.wav", std::array{0.5F}));
    }
    ClipLibrary library(".");
    const std::weak_ptr<const Clip> unheld = library.load("bank 1/bass");
    const AudioClip held = library.load("bank 2/bass");
    const std::weak_ptr<const Clip> kept = library.load("bank 3/bass");
    // The first prefix names the clips that may go, the second those to spare. So bank 1 goes,
    // bank 2 stays because `held` still owns it, and bank 3 stays though nobody holds it.
    library.forget_unused("bank ", "bank 3/");
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(library.load("bank 2/bass"), held);
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(library.load("bank 1/bass")) << "a forgotten clip is read again";
}

TEST(WavWriter, ReportsAFileItCannotWrite) {
    EXPECT_FALSE(write_wav("no such folder/sound.wav", {}));
}

} // namespace
} // namespace zuv
