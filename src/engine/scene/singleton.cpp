/*
 * Turns a type's mangled name into its plain class name.
 */
#include "engine/scene/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace zuv {

std::string type_name(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace zuv
