#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace zuv {

/// One worker for each core, or a given number.
inline unsigned usual_worker_count() {
    return std::max(1U, std::thread::hardware_concurrency());
}

/// Pieces of work done on several threads at once, whose results are taken in order, each as soon as it is ready.
template <class Result>
class ParallelWork {
public:
    ParallelWork(std::vector<std::function<Result()>> work, unsigned threads) {
        for (std::function<Result()>& piece : work) {
            results_.push_back(tasks_.emplace_back(std::move(piece)).get_future());
        }
        for (unsigned worker = 0; worker < threads; ++worker) {
            workers_.emplace_back([this] {
                for (std::size_t task = next_++; task < tasks_.size(); task = next_++) {
                    tasks_[task]();
                }
            });
        }
    }

    std::size_t size() const { return results_.size(); }
    /// Waits for a piece's result. Each is taken once.
    Result take(std::size_t index) { return results_[index].get(); }

private:
    std::vector<std::packaged_task<Result()>> tasks_;
    std::vector<std::future<Result>> results_;
    std::atomic<std::size_t> next_ = 0;
    /// Last, so that the workers are joined before the tasks go.
    std::vector<std::jthread> workers_;
};

} // namespace zuv
