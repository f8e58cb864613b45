/*
 * Keeps a queue of file writes that callers fill and one worker thread empties, with a single
 * mutex over the queue, the busy flag and the outcomes. One condition variable wakes both the
 * worker and those who wait for it to be idle, which is why every change notifies all.
 */
#include "state/files/background_writer.h"

#include "engine/storage/files.h"

#include <algorithm>
#include <utility>

namespace zuv {

void BackgroundWriter::write(const std::filesystem::path& file, Contents contents) {
    const std::scoped_lock lock(mutex_);
    // The waiting job keeps its place in the queue. One that the worker has already taken is no
    // longer found here, so the new contents are queued and written after it.
    if (const auto waiting = std::ranges::find(jobs_, file, &Job::file); waiting != jobs_.end()) {
        waiting->contents = std::move(contents);
    } else {
        jobs_.push_back({file, std::move(contents)});
    }
    changed_.notify_all();
}

void BackgroundWriter::wait_until_idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool BackgroundWriter::idle() {
    const std::scoped_lock lock(mutex_);
    return jobs_.empty() && !busy_;
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::take_outcomes() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(outcomes_, {});
}

void BackgroundWriter::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while jobs are left, so the loop ends only
    // once the queue is empty.
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released: the queue may be empty now, and `idle` would otherwise
        // report true in the middle of a write.
        busy_ = true;

        lock.unlock();
        const std::string bytes = job.contents();
        const std::error_code error =
            bytes.empty() ? make_error_code(std::errc::invalid_argument) : replace_file(job.file, bytes);
        lock.lock();

        busy_ = false;
        outcomes_.push_back({job.file, error});
        changed_.notify_all();
    }
}

} // namespace zuv
