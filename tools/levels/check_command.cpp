/*
 * Checks level files and reports what is wrong with them, either for files named on the command
 * line or for the whole project. Checker gathers the faults as it goes instead of stopping at the
 * first, and conclude() turns them into one exception at the end. For the project, the levels are
 * searched again in parallel and the results are taken in the order in which they were queued, to
 * be compared with the files that ship.
 */
#include "levels/check_command.h"

#include "levels/design/design_file.h"
#include "levels/level_file.h"
#include "levels/level_maker.h"
#include "levels/listings.h"
#include "levels/parallel_work.h"
#include "levels/proof/likeness.h"
#include "levels/proof/set_faults.h"
#include "levels/route_report.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace zuv {
namespace {

namespace fs = std::filesystem;

class Checker {
public:
    explicit Checker(std::ostream& out) : out_(out) {}

    void check_files(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            const Slot slot = slot_of_file(file);
            if (const std::optional<Level> level = check_level(file, file, slot)) {
                out_ << file << ' ' << summary_of(*level, *slot.set) << '\n';
            }
        }
    }

    /// Each level is solved again, on all cores, to prove that its solutions and targets are the search's best.
    void check_project(const Project& project) {
        // Declared before the parallel work, and so destroyed after it, because the searches refer
        // to the designs in here.
        std::vector<std::vector<Design>> designs;
        std::vector<std::function<Level()>> searches;
        for (const LevelSet& set : level_sets()) {
            const fs::path file = project.design_file(set);
            designs.push_back(fs::exists(file) ? read_design_file(file, set) : std::vector<Design>{});
            for (Slot slot{&set, 1}; slot.number <= std::ssize(designs.back()); ++slot.number) {
                // The reference stays good while `designs` grows: the inner vectors are moved, but
                // their elements stay where they are. Slots count from 1 and the vector from 0.
                searches.emplace_back(
                    [slot, &drawn = designs.back()[slot.number - 1].level] { return make_level(drawn, slot).level; });
            }
        }
        ParallelWork<Level> searched(std::move(searches), usual_worker_count());
        // Runs on across the sets, so check_set has to take exactly one result for each design, in
        // the order of the queue.
        std::size_t next = 0;
        std::vector<SetOutline> outlines;
        for (std::size_t set = 0; set < designs.size(); ++set) {
            outlines.push_back(
                check_set(project, level_sets()[set], designs[set], [&] { return searched.take(next++); }));
        }
        // Needs the outlines of all the sets, so it waits until the loop is done.
        report("the sets", faults_across_sets(outlines));
        for (const Listing& listing : listings_of(project)) {
            if (!fs::exists(listing.file) || read_whole_file(listing.file) != listing.text) {
                report(listing.file.filename().string(), {"out of date; run make"});
            }
        }
    }

    /// Throws if anything was wrong.
    void conclude() const {
        // Throwing only here lets one run list every fault, while the message still names the
        // first.
        if (fault_count_ > 0) {
            throw std::runtime_error(fmt::format("{} faults; the first is {}", fault_count_, first_fault_));
        }
        out_ << fmt::format("{} levels proved\n", seen_.size());
    }

private:
    bool report(std::string_view subject, const Faults& faults) {
        for (const std::string& fault : faults) {
            const std::string line = fmt::format("{}: {}", subject, fault);
            out_ << line << '\n';
            // The count is raised for each fault, but only the first line is kept for conclude().
            if (fault_count_++ == 0) {
                first_fault_ = line;
            }
        }
        return faults.empty();
    }

    /// The level, if it has no faults of its own.
    std::optional<Level> check_level(const std::string& name, const fs::path& file, Slot slot) {
        const Level level = read_level_file(file);
        // The file is read a second time as plain text, to see that those values are the same as
        // the level's.
        const std::optional<std::vector<int>> values = read_level_text(read_whole_file(file));
        if (!values || !std::ranges::equal(*values, level.values())) {
            report(name, {"not 1,500 values that the game takes as they are"});
        }
        // Compared with every level seen so far, from other sets too, and added only afterwards,
        // so that it never meets itself. Each pair is compared once.
        const Likeness likeness(level);
        for (const auto& [other_name, other] : seen_) {
            if (likeness.is_like(other)) {
                report(name, {"too like " + other_name});
            }
        }
        seen_.emplace_back(name, likeness);
        // The solutions are looked at only when the layout has no faults, since && stops at the
        // first false.
        const bool is_sound = report(name, layout_faults(level, slot)) && report(name, solution_faults(level, slot));
        return is_sound ? std::optional(level) : std::nullopt;
    }

    /// The level, if it has no faults of its own.
    std::optional<Level> check_shipped_level(const Project& project, Slot slot, const Level& searched) {
        if (!fs::exists(project.level_file(slot))) {
            report(slot.name(), {"missing; run make"});
            return std::nullopt;
        }
        const std::optional<Level> level = check_level(slot.name(), project.level_file(slot), slot);
        // A level with faults of its own comes back empty and is not compared with the search as
        // well.
        if (level && searched != *level) {
            report(slot.name(), {"differs from what make finds for its design; run make"});
        }
        return level;
    }

    /// `next_searched` gives the design's levels in order, as `make` would write them. The outline has a curve only
    /// if every level passed.
    SetOutline check_set(const Project& project, const LevelSet& set, const std::vector<Design>& designs,
                         const std::function<Level()>& next_searched) {
        if (std::ssize(designs) < set.size) {
            report(set.name, {fmt::format("{} levels of {}", designs.size(), set.size)});
        }
        std::vector<Level> levels;
        for (Slot slot{&set, 1}; slot.number <= std::ssize(designs); ++slot.number) {
            // The searched level is taken before the call, so it is used up even when the file is
            // missing. Otherwise, with slot 3 missing, slot 4 would be compared with the result
            // for slot 3.
            if (const std::optional<Level> level = check_shipped_level(project, slot, next_searched())) {
                levels.push_back(*level);
            }
        }
        SetOutline outline{&set};
        for (const Design& design : designs) {
            outline.names.push_back(design.name);
        }
        // The set's rules are judged only on a full row of levels: with 40 designs and 39 levels
        // passed, there is no curve and no line for the set.
        if (!levels.empty() && levels.size() == designs.size()) {
            report(set.name, set_faults(set, levels));
            outline.curve = difficulty_curve(levels);
            // The width of 2 applies to each number of the curve, and the name is padded to 9, so
            // that the sets line up.
            out_ << fmt::format("{:9} difficulty {:2}\n", set.name, fmt::join(outline.curve, " "));
        }
        return outline;
    }

    std::ostream& out_;
    std::vector<std::pair<std::string, Likeness>> seen_;
    int fault_count_ = 0;
    std::string first_fault_;
};

} // namespace

void add_check_command(CLI::App& app, std::ostream& out) {
    // The option writes into this list and the callback reads it after this function has returned,
    // so the callback's shared pointer keeps it alive. `out` is held by reference and must outlive
    // the parsing.
    const auto files = std::make_shared<std::vector<std::string>>();
    CLI::App& command = *app.add_subcommand("check", "Prove levels: format, solutions, targets, leeway, daily options");
    command.add_option("FILE", *files, "Level texts (default: all that ship, and the rules of their sets)")
        ->type_name("");
    command.callback([files, &out] {
        Checker checker(out);
        if (files->empty()) {
            checker.check_project(Project::find());
        } else {
            checker.check_files(*files);
        }
        checker.conclude();
    });
}

} // namespace zuv
