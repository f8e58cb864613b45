/*
 * Reads recipe text into a RecipeBook. The first word of a line either opens a block (an
 * instrument or a clip), sets the folder, or names a setting of the open block, which is looked up
 * in a table of functions that take the remaining words from left to right. An instrument is
 * filled in directly in the book, while clips are gathered as members and stored only when
 * finish_block runs, at the next block or the file's end. Mistakes are thrown wherever they are
 * noticed, and RecipeBook::read puts the file and line in front.
 */
#include "synth/recipe_book.h"

#include "synth/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace zuv::synth {
namespace {

constexpr double shortest = 0.0005;
constexpr double longest = 30;

// Returns a reference into the table, so the table must outlive its use. `what` ends the message,
// as in "'x' is not a wave".
template <typename Table>
const auto& look_up(const Table& table, const std::string& word, std::string_view what) {
    const auto found = table.find(word);
    if (found == table.end()) {
        throw std::runtime_error(fmt::format("'{}' is not {}", word, what));
    }
    return found->second;
}

/// What each keyword does with the words after it.
template <typename Subject>
using Keywords = std::map<std::string, void (*)(Subject&, Words&)>;

// Never zero, because the player divides by attack, decay, release and sweep times.
double duration(Words& words) {
    return words.number(shortest, longest);
}

template <typename Strength>
std::vector<double> series(Strength strength_of) {
    std::vector<double> harmonics;
    for (int number = 1; number <= 48; ++number) {
        harmonics.push_back(strength_of(number));
    }
    return harmonics;
}

// In a triangle and a square, n % 2 drops the even harmonics. The triangle's signs alternate as
// well: 1, 0, -1/9, 0, 1/25. The empty list is what the player takes for noise.
const std::map<std::string, std::vector<double>> waves{
    {"sine", {1}},
    {"triangle", series([](int n) { return n % 2 * (n % 4 == 1 ? 1.0 : -1.0) / (n * n); })},
    {"square", series([](int n) { return n % 2 * 1.0 / n; })},
    {"saw", series([](int n) { return 1.0 / n; })},
    {"noise", {}},
};

// Takes at least one number, since an empty list would turn the instrument into noise. The
// clearing removes the default fundamental.
void read_harmonics(Instrument& instrument, Words& words) {
    instrument.harmonics.clear();
    do {
        instrument.harmonics.push_back(words.number(0, 1));
    } while (!words.empty());
}

// "4x" is four times the note's frequency, so 1760 Hz for a note at 440 Hz. Anything else is read
// as a fixed pitch, such as "A4" or "2500Hz".
Cutoff read_cutoff(Words& words) {
    const std::string word = words.take();
    if (word.ends_with('x')) {
        return {parse_number(word.substr(0, word.size() - 1), 0.1, 100), true};
    }
    return {parse_pitch(word), false};
}

template <FilterKind kind>
void read_filter(Instrument& instrument, Words& words) {
    // Braces evaluate their values from left to right, which makes the words on the line match the
    // order of the fields. Arguments in parentheses would have no such order. The same holds for
    // the other settings that read several values.
    instrument.filters.push_back(
        {kind, read_cutoff(words), read_cutoff(words), duration(words), words.number(0.3, 20)});
}

// A repeated setting replaces the earlier one, except for filters: each line adds another, and the
// sound passes through them in the order of the lines.
const Keywords<Instrument> instrument_settings{
    {"wave", [](Instrument& it, Words& w) { it.harmonics = look_up(waves, w.take(), "a wave"); }},
    {"harmonics", read_harmonics},
    {"envelope",
     [](Instrument& it, Words& w) {
         it.envelope = {duration(w), duration(w), w.number(0, 1), duration(w)};
     }},
    {"fm",
     [](Instrument& it, Words& w) {
         it.fm = {w.number(0.5, 20), w.number(0, 10), duration(w)};
     }},
    {"lowpass", read_filter<FilterKind::lowpass>},
    {"bandpass", read_filter<FilterKind::bandpass>},
    {"highpass", read_filter<FilterKind::highpass>},
    {"bend",
     [](Instrument& it, Words& w) {
         it.bend = {w.number(-48, 48), duration(w)};
     }},
    {"vibrato",
     [](Instrument& it, Words& w) {
         // The depth is in cents, so 100 is a semitone either way.
         it.vibrato = {w.number(0, 50), w.number(0, 100)};
     }},
    {"tremolo",
     [](Instrument& it, Words& w) {
         it.tremolo = {w.number(0, 50), w.number(0, 1)};
     }},
    {"drive", [](Instrument& it, Words& w) { it.drive = w.number(0, 10); }},
    {"chorus", [](Instrument& it, Words& w) { it.chorus_cents = w.number(0, 50); }},
};

/// One "play" line: a chord, or a run when its notes are some time apart.
struct Phrase {
    // Serves as a pattern: read_phrase copies it once for each pitch.
    Note note;
    double apart = 0;
};

// These words also end the list of pitches in read_phrase, so an option must not be spelled like a
// pitch.
const Keywords<Phrase> phrase_options{
    {"at", [](Phrase& it, Words& w) { it.note.start = w.number(0, longest); }},
    {"for", [](Phrase& it, Words& w) { it.note.held = duration(w); }},
    {"every", [](Phrase& it, Words& w) { it.apart = duration(w); }},
    {"gain", [](Phrase& it, Words& w) { it.note.gain_db = w.number(-60, 20); }},
    {"pan", [](Phrase& it, Words& w) { it.note.pan = w.number(-1, 1); }},
};

/// A clip being read. Each line applies to every member of a family.
struct Member {
    Recipe recipe;
    // What '*' stands for. Empty for a clip that is not in a family.
    std::optional<double> own_note;
    double octaves_above_first = 0;
};

void read_loudness(Member& member, Words& words) {
    member.recipe.loudness_db = words.number(-60, 0);
    if (!words.empty()) {
        // With "-20 -3", a member two octaves above the first gets -26 dB.
        member.recipe.loudness_db += words.number(-12, 12) * member.octaves_above_first;
    }
}

const Keywords<Member> clip_settings{
    {"length", [](Member& it, Words& w) { it.recipe.length = duration(w); }},
    {"loop", [](Member& it, Words&) { it.recipe.loop = true; }},
    {"loudness", read_loudness},
    {"echo",
     [](Member& it, Words& w) {
         // The level stays below 1, so that the repeats die away and ring_time comes out finite.
         it.recipe.echo = {w.number(0, 0.8), duration(w)};
     }},
    {"room",
     [](Member& it, Words& w) {
         it.recipe.room = {w.number(0, 2), duration(w)};
     }},
};

double frequency_of(const std::string& word, const Member& member) {
    if (word != "*") {
        return parse_pitch(word);
    }
    if (!member.own_note) {
        throw std::runtime_error("'*' needs a family of clips");
    }
    return *member.own_note;
}

void read_phrase(Member& member, const Instrument& instrument, Words& words) {
    std::vector<double> frequencies;
    do {
        frequencies.push_back(frequency_of(words.take(), member));
    } while (!words.empty() && !phrase_options.contains(words.peek()));

    // Without "for", a note is held for the clip's length as read so far, so "length" has to stand
    // above such a "play" line. The instrument is copied into the note, which then no longer
    // depends on the book.
    Phrase phrase{.note = {.instrument = instrument, .held = member.recipe.length}};
    while (!words.empty()) {
        look_up(phrase_options, words.take(), "an option of 'play'")(phrase, words);
    }
    // With "at 1 every 0.5", three pitches start at 1, 1.5 and 2 seconds. Without "every" they all
    // start together.
    for (const double frequency : frequencies) {
        phrase.note.frequency = frequency;
        member.recipe.notes.push_back(phrase.note);
        phrase.note.start += phrase.apart;
    }
}

void expect_end(const Words& words) {
    if (!words.empty()) {
        throw std::runtime_error(fmt::format("'{}' is one word too many", words.peek()));
    }
}

/// Reads one file into a book, line by line.
class Reader {
public:
    explicit Reader(RecipeBook& book) : book_(book) {}

    void read_line(Words words) {
        const std::string keyword = words.take();
        if (keyword == "folder") {
            // Applies to clips begun after this line and leaves the open block open. Each file has
            // its own Reader, so the folder doesn't carry over to the next file.
            folder_ = words.rest() + '/';
        } else if (keyword == "instrument") {
            // Must come first: it stores the waiting clips and resets instrument_, so that at most
            // one kind of block is open.
            finish_block();
            begin_instrument(words);
        } else if (keyword == "clip") {
            finish_block();
            begin_clip(words);
        } else if (instrument_ != nullptr) {
            look_up(instrument_settings, keyword, "a setting of an instrument")(*instrument_, words);
            expect_end(words);
        } else if (!members_.empty()) {
            for (Member& member : members_) {
                read_clip_setting(member, keyword, words);
            }
        } else {
            throw std::runtime_error("a setting needs an instrument or a clip above it");
        }
    }

    // Checks wait until here because the settings of a clip may come in several lines. A mistake
    // found here is therefore reported at the line that ends the block, not at the clip's own.
    void finish_block() {
        for (const Member& member : members_) {
            const Recipe& recipe = member.recipe;
            if (recipe.length == 0 || recipe.notes.empty()) {
                throw std::runtime_error(
                    fmt::format("the clip '{}' needs a length and something to play", recipe.name));
            }
            // Looks through the whole book, so names must differ across files and within a family
            // too.
            if (std::ranges::count(book_.recipes, recipe.name, &Recipe::name) > 0) {
                throw std::runtime_error(fmt::format("there are two clips named '{}'", recipe.name));
            }
            book_.recipes.push_back(recipe);
        }
        members_.clear();
        instrument_ = nullptr;
    }

private:
    void begin_instrument(Words& words) {
        // An existing entry is left as it was, and `entry` then points to it.
        const auto [entry, is_new] = book_.instruments.try_emplace(words.take());
        if (!is_new) {
            throw std::runtime_error(fmt::format("there are two instruments named '{}'", entry->first));
        }
        // Later insertions into a std::map don't move its entries, so this pointer stays valid.
        instrument_ = &entry->second;
        expect_end(words);
    }

    // "clip bell" makes one clip named bell. "clip bell C4 C5" makes bell_0 and bell_1, at 0 and 1
    // octaves above the first; even a single pitch makes a family.
    void begin_clip(Words& words) {
        const std::string name = folder_ + words.take();
        if (words.empty()) {
            members_.push_back({.recipe = {name}});
        }
        while (!words.empty()) {
            const double note = parse_pitch(words.take());
            // members_ was emptied before this call, so a non-empty list holds only members with a
            // note of their own.
            const double first = members_.empty() ? note : *members_.front().own_note;
            members_.push_back({{fmt::format("{}_{}", name, members_.size())}, note, std::log2(note / first)});
        }
    }

    // Takes the words by value, so that every member reads the line from the same place.
    void read_clip_setting(Member& member, const std::string& keyword, Words words) const {
        if (keyword == "play") {
            read_phrase(member, look_up(book_.instruments, words.take(), "an instrument"), words);
        } else {
            look_up(clip_settings, keyword, "a setting of a clip")(member, words);
        }
        expect_end(words);
    }

    RecipeBook& book_;
    std::string folder_;
    Instrument* instrument_ = nullptr;
    std::vector<Member> members_;
};

} // namespace

void RecipeBook::read(std::istream& text, const std::string& file_name) {
    Reader reader(*this);
    int line_number = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++line_number;
            // Blank lines and comments are skipped but still counted.
            if (const Words words(line); !words.empty()) {
                reader.read_line(words);
            }
        }
        // No keyword follows the last block, so it is closed here.
        reader.finish_block();
    } catch (const std::runtime_error& mistake) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file_name, line_number, mistake.what()));
    }
}

} // namespace zuv::synth
