#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zuv {

/// Runs zuv-levels with these arguments and gives its exit code. A command fails by throwing, and what it throws
/// becomes one line on `errors`.
int run_level_tool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace zuv
