#pragma once

#include "support/child_program.h"

#include <string>

namespace zuv {

/// `zuv-server` on a free loopback port of its own choice; `address` comes from the line that it logs when it
/// listens, and stays empty when it stopped before. It is killed with the object.
struct Server_Process {
    explicit Server_Process(const std::string& database);

    ChildProgram program;
    std::string address;
};

} // namespace zuv
