#pragma once

#include "support/child_program.h"

#include <string>

namespace zuv {

/// `zuv-server` on a free loopback port of its own choice; `address` comes from the line that it logs when it
/// listens, and stays empty when it stopped before. It is killed with the object. A service started again on the
/// address of one that was killed is the same service to the players who knew it.
struct Server_Process {
    explicit Server_Process(const std::string& database, const std::string& listen = "127.0.0.1:0");

    /// Kills it, and answers all that it wrote after it began to listen, on either stream.
    std::string stop();

    ChildProgram program;
    std::string address;
};

} // namespace zuv
