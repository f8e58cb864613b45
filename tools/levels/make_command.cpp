/*
 * Expands the targets into jobs, one for each design, runs them on worker threads and writes a
 * level text for each. Reports are printed in job order, whichever finishes first. When all jobs
 * are done the listings are rebuilt from the files on disk, and only then does a failed level make
 * the command throw.
 */
#include "levels/make_command.h"

#include "levels/design/design_file.h"
#include "levels/design/notation.h"
#include "levels/level_file.h"
#include "levels/level_maker.h"
#include "levels/listings.h"
#include "levels/parallel_work.h"
#include "levels/route_report.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace zuv {
namespace {

// No targets means every set that has a design file.
struct MakeOptions {
    std::vector<std::string> targets;
    bool changed = false;
    bool route = false;
    bool map = false;
    unsigned threads = usual_worker_count();
};

struct Job {
    Slot slot;
    Design design;
};

// An empty report without failure stands for a level whose earlier solutions were kept.
struct JobResult {
    std::string report;
    bool failed = false;
};

/// Adds the levels of "world-1", or the one of "world-1/03".
void add_jobs(const Project& project, std::string_view target, std::vector<Job>& jobs) {
    const std::size_t slash = target.find('/');
    const LevelSet* const set = find_level_set(target.substr(0, slash));
    if (set == nullptr) {
        throw std::runtime_error(
            fmt::format("{} is neither a set such as world-1 nor a level such as world-1/03", target));
    }
    const std::vector<Design> designs = read_design_file(project.design_file(*set), *set);
    const int count = static_cast<int>(designs.size());
    // 0 stands for the whole set, which works because levels are numbered from 1. For "world-1/03"
    // the slash is at 7 and `only` becomes 3.
    const int only = slash == target.npos ? 0 : read_number(target.substr(slash + 1), 1, count);
    for (int number = 1; number <= count; ++number) {
        const auto is_this = [&](const Job& job) { return job.slot.set == set && job.slot.number == number; };
        // Targets may overlap, and the first mention decides the place: "world-1/03 world-1" makes
        // level 3, then 1, 2, 4 and so on. Two jobs for one slot would write the same file from
        // two threads.
        if ((only == 0 || number == only) && std::ranges::none_of(jobs, is_this)) {
            jobs.push_back({{set, number}, designs[number - 1]});
        }
    }
}

std::vector<Job> jobs_for(const Project& project, const std::vector<std::string>& targets) {
    std::vector<Job> jobs;
    for (const std::string& target : targets) {
        add_jobs(project, target, jobs);
    }
    for (const LevelSet& set : level_sets()) {
        // The sets are walked only when no target was given, in the order of the table.
        if (targets.empty() && std::filesystem::exists(project.design_file(set))) {
            add_jobs(project, set.name, jobs);
        }
    }
    return jobs;
}

/// A level with faults is written too, so that its sheet shows it. `check` refuses it.
JobResult run_job(const Project& project, const Job& job, const MakeOptions& options) {
    const std::filesystem::path file = project.level_file(job.slot);
    std::optional<MadeLevel> kept;
    if (options.changed && std::filesystem::exists(file)) {
        // Gives nothing if the cells differ or the earlier solutions no longer pass, and then the
        // level is solved afresh below.
        kept = remake_level(job.design.level, job.slot, read_level_file(file));
    }
    const MadeLevel made = kept ? *kept : make_level(job.design.level, job.slot);
    // Written even when the solutions were kept, since the design's theme or daily options may
    // have changed.
    write_whole_file(file, made.level.text() + '\n');
    if (kept) {
        return {};
    }

    const bool failed = !made.faults.empty();
    std::string report = fmt::format("{} {:12} {}{}\n", job.slot.name(), job.design.name,
                                     failed ? fmt::format("FAILED: {}", fmt::join(made.faults, "; "))
                                            : summary_of(made.level, *job.slot.set),
                                     made.remark.empty() ? "" : "; " + made.remark);
    // A map is printed together with its route, even if only the map was asked for.
    report += options.route || options.map ? route_of(made.level, made.route) : "";
    report += options.map ? map_of(made.level, made.route) : "";
    return {report, failed};
}

/// Works on several levels at once, and reports them in order. Gives the number that failed.
int run_jobs(const Project& project, const std::vector<Job>& jobs, const MakeOptions& options, std::ostream& out) {
    std::vector<std::function<JobResult()>> work;
    for (const Job& job : jobs) {
        // The pieces hold references to `jobs`, `project` and `options`. These outlive the
        // workers, because `results` joins its threads before this function returns.
        work.emplace_back([&] { return run_job(project, job, options); });
    }
    ParallelWork<JobResult> results(std::move(work), options.threads);
    int failures = 0;
    for (std::size_t index = 0; index < results.size(); ++index) {
        // Waits for this piece even if later ones are ready. An exception thrown in a job comes
        // out here, and the remaining pieces still run before the workers are joined.
        const JobResult result = results.take(index);
        out << result.report << std::flush;
        failures += result.failed ? 1 : 0;
    }
    return failures;
}

void make(const MakeOptions& options, std::ostream& out) {
    const Project project = Project::find();
    const std::vector<Job> jobs = jobs_for(project, options.targets);
    const int failures = run_jobs(project, jobs, options, out);
    // Has to follow the jobs, as the catalogue replays the level texts they write. It covers all
    // sets, not just the targets, and happens even if some levels failed.
    for (const Listing& listing : listings_of(project)) {
        write_whole_file(listing.file, listing.text);
    }
    if (failures > 0) {
        throw std::runtime_error(fmt::format("{} of {} levels failed", failures, jobs.size()));
    }
    out << fmt::format("{} levels made\n", jobs.size());
}

} // namespace

void add_make_command(CLI::App& app, std::ostream& out) {
    // The range below starts at 1, because without a worker no piece would run and take() would
    // wait for ever.
    constexpr unsigned most_threads = 256;
    // CLI11 fills the fields and runs the callback while parsing, after this function has
    // returned. The callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<MakeOptions>();
    CLI::App& command = *app.add_subcommand("make", "Rebuild data/levels/ from designs/");
    command.add_option("LEVELS", options->targets, "Sets or levels, such as world-1 or daily-0/07 (default: all)")
        ->type_name("");
    command.add_flag("-c,--changed", options->changed, "Solve and report only levels whose cells have changed");
    command.add_flag("-r,--route", options->route, "Print each level's route");
    command.add_flag("-m,--map", options->map, "Print each level's route, and its disc unrolled");
    command.add_option("-j,--threads", options->threads, "Levels to work on at once (default: one for each core)")
        ->check(CLI::Range(1U, most_threads).description(""))
        ->type_name("N");
    command.callback([options, &out] { make(*options, out); });
}

} // namespace zuv
