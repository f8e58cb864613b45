/*
 * Writes files one after another on a background thread and hands the results to callbacks on the
 * thread that calls poll(). The mutex guards both job lists, unwritten_ and stopping_; unanswered_
 * is used without it, so write() and poll() belong on one thread.
 */
#include "engine/storage/file_writer.h"

#include "engine/storage/files.h"

namespace zuv {

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void FileWriter::write(const Object& owner, std::filesystem::path path, std::string bytes, Done done) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::move(path), std::move(bytes), {owner, std::move(done)}, {}});
        ++unwritten_;
    }
    ++unanswered_;
    if (!worker_.joinable()) {
        worker_ = std::thread(&FileWriter::work, this);
    }
    changed_.notify_all();
}

void FileWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Waking with nothing to do means stopping; jobs still queued at destruction are written
        // first.
        if (waiting_.empty()) {
            return;
        }
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked during the slow disk work, so write() and poll() need not wait for it.
        lock.unlock();
        job.result = replace_file(job.path, job.bytes);
        job.bytes = {};
        lock.lock();
        // The job's function is destroyed on the main thread, which its captures belong to.
        written_.push_back(std::move(job));
        --unwritten_;
        changed_.notify_all();
    }
}

void FileWriter::poll(bool wait) {
    if (unanswered_ == 0) {
        return;
    }
    std::vector<Job> written;
    {
        std::unique_lock lock(mutex_);
        if (wait) {
            changed_.wait(lock, [this] { return unwritten_ == 0; });
        }
        // Swapped out so that callbacks run without the lock and may call write() themselves.
        written.swap(written_);
    }
    unanswered_ -= written.size();
    for (const Job& job : written) {
        job.done(job.result);
    }
}

} // namespace zuv
