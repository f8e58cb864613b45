/*
 * Reads short recipe texts from memory and checks the notes worked out for a family of clips, then
 * the message for each kind of mistake. Some mistakes come to light when the text is read, others
 * when the clip is rendered.
 */
#include "synth/recipe_book.h"
#include "synth/render.h"

#include <gmock/gmock.h>

#include <sstream>

namespace zuv::synth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Recipe> read(const std::string& clips) {
    std::istringstream text("instrument flute # the default sine\n" + clips);
    RecipeBook book;
    book.read(text, "tune.txt");
    return book.recipes;
}

TEST(RecipeBook, AFamilyGivesEachMemberItsNoteAndLoudness) {
    const auto recipes = read("folder two words\nclip tone A3 A5\nlength 2\nloudness -20 -3\n"
                              "play flute * F#4 at 0.5 every 0.25");
    ASSERT_EQ(recipes.size(), 2);
    const Recipe& upper = recipes[1];
    EXPECT_EQ(upper.name, "two words/tone_1");
    // The second loudness figure is a change per octave: A5 is two octaves above A3, so -20 + 2 *
    // -3 = -26.
    EXPECT_EQ(upper.loudness_db, -26);
    ASSERT_EQ(upper.notes.size(), 2);
    EXPECT_EQ(upper.notes[0].frequency, 880);
    EXPECT_NEAR(upper.notes[1].frequency, 369.99, 0.01);
    // The first note starts at 0.5 and the next 0.25 later. Neither is told how long to sound, so
    // they are held for the clip's length of 2.
    EXPECT_EQ(upper.notes[1].start, 0.75);
    EXPECT_EQ(upper.notes[1].held, 2);
}

TEST(RecipeBook, AMistakeIsNamedWithItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"wave wobbly", "tune.txt:2: 'wobbly' is not a wave"},
        {"envelope 0.1 0.1", "tune.txt:2: the line ends too soon"},
        {"drive 1 2", "tune.txt:2: '2' is one word too many"},
        {"drive nan", "tune.txt:2: 'nan' is not a number"},
        {"instrument flute", "tune.txt:2: there are two instruments"},
        {"clip a\nlength 1\nplay flute H4", "tune.txt:4: 'H4' is not a note"},
        {"clip a\nlength 1\nplay oboe A4", "tune.txt:4: 'oboe' is not an instrument"},
        {"clip a\nlength 1\nplay flute *", "tune.txt:4: '*' needs a family"},
        {"clip a\nplay flute A4", "the clip 'a' needs a length"},
        {"clip a\nlength 1\nplay flute A4\nclip a\nlength 1\nplay flute A4", "there are two clips named 'a'"},
        {"clip a\nlength 1\nplay flute A4 at 2", "the clip 'a' is silent"},
        {"clip a\nlength 1\nloudness 0\nplay flute A4", "the clip 'a' is too loud"},
    };
    for (const auto& mistake : mistakes) {
        // Where there is no clip, at(0) would throw std::out_of_range, which is not a
        // runtime_error. A mistake that slips through reading therefore still fails the test.
        EXPECT_THAT([&] { render(read(mistake.first).at(0)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace zuv::synth
