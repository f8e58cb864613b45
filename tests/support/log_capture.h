#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <sstream>

namespace zuv {

/// Collects the log's warnings and errors, or from a lower level on, for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(spdlog::level::level_enum from = spdlog::level::warn) : logger_level_(spdlog::get_level()) {
        sink_->set_pattern("%l: %v");
        sink_->set_level(from);
        spdlog::default_logger()->sinks().push_back(sink_);
        spdlog::set_level(std::min(from, logger_level_));
    }
    ~LogCapture() {
        spdlog::set_level(logger_level_);
        std::erase(spdlog::default_logger()->sinks(), sink_);
    }

    std::string text() const { return lines_.str(); }

private:
    spdlog::level::level_enum logger_level_;
    std::ostringstream lines_;
    spdlog::sink_ptr sink_ = std::make_shared<spdlog::sinks::ostream_sink_mt>(lines_);
};

} // namespace zuv
