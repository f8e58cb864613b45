#pragma once

#include "support/temporary_folder.h"

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace zuv {

/// One of the project's programs, running as a child with its standard streams in the test's hands.
class ChildProgram {
public:
    /// `name` is a program beside the test's own. Settings of the environment are "NAME=value", or "NAME" to unset.
    ChildProgram(const std::string& name, std::vector<std::string> arguments,
                 std::vector<std::string> environment = {});
    ChildProgram(const ChildProgram&) = delete;
    /// Kills it if it still runs.
    ~ChildProgram();

    void write_line(const std::string& line);
    /// Nothing at the end of its output.
    std::optional<std::string> read_line();
    /// All that it has written to standard error.
    std::string errors() const;

    void send_signal(int signal) const;
    pid_t process() const { return process_; }
    /// Ends its input and waits. The result is its exit code, or 128 and the signal that ended it.
    int finish();

private:
    TemporaryFolder scratch_;
    pid_t process_ = 0;
    int socket_ = -1;
    std::string unread_;
    std::optional<int> result_;
};

} // namespace zuv
