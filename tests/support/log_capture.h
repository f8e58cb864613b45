#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

namespace zuv {

/// Collects the log's warnings and errors for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        sink_->set_pattern("%l: %v");
        sink_->set_level(spdlog::level::warn);
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }

    std::string text() const { return lines_.str(); }

private:
    std::ostringstream lines_;
    spdlog::sink_ptr sink_ = std::make_shared<spdlog::sinks::ostream_sink_mt>(lines_);
};

} // namespace zuv
