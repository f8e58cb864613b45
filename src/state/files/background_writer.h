#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace zuv {

/// Replaces files on a thread of its own, in the order given, so that a frame never waits for the disk.
class BackgroundWriter {
public:
    /// Called on that thread: it must own all that it reads. An empty result counts as a failure.
    using Contents = std::function<std::string()>;

    struct Outcome {
        std::filesystem::path file;
        std::error_code error;
    };

    /// A write of the same file that has not begun yet takes the new contents instead.
    void write(const std::filesystem::path& file, Contents contents);
    void wait_until_idle();
    /// No write is waiting or running: every outcome so far can be taken.
    bool idle();
    /// Of the writes that have ended since the last call, the oldest first.
    std::vector<Outcome> take_outcomes();

private:
    struct Job {
        std::filesystem::path file;
        Contents contents;
    };

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    std::vector<Outcome> outcomes_;
    /// The last member, so that it finishes the jobs while the others are still there.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

} // namespace zuv
