#pragma once

#include "engine/scene/signal.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace zuv {

/// One worker thread that replaces files whole (`replace_file`), so that the main thread need not wait for a large
/// one, such as a picture. Files are written in the order given. Each result is handed to its function at the start of
/// a frame, unless the function's owner has gone by then. What is still queued at the end is written before the
/// worker is joined.
class FileWriter {
public:
    using Done = std::function<void(std::error_code)>;

    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    void write(const Object& owner, std::filesystem::path path, std::string bytes, Done done);
    bool busy() const { return unanswered_ > 0; }

    /// Hands over the results of the files written so far. With `wait`, first waits until all are written.
    void poll(bool wait);

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        Callback<std::error_code> done;
        std::error_code result;
    };

    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::vector<Job> written_;
    std::size_t unwritten_ = 0;  ///< Queued or being written, under the lock.
    std::size_t unanswered_ = 0; ///< Not yet handed over, on the main thread.
    bool stopping_ = false;
    std::thread worker_; ///< Started with the first file.
};

/// The running engine's.
FileWriter& file_writer();

} // namespace zuv
