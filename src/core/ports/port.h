#pragma once

#include <memory>
#include <utility>

namespace zuv {

/// The way from play to a floor above it. Until app/ connects the other end, calls reach the interface's own
/// bodies, which do nothing, so a level runs with no interface at all.
template <typename Interface>
class Port {
public:
    Interface* operator->() const { return end_.get(); }

    template <std::derived_from<Interface> End, typename... Args>
    End& connect(Args&&... args) {
        end_ = std::make_unique<End>(std::forward<Args>(args)...);
        return static_cast<End&>(*end_);
    }

private:
    std::unique_ptr<Interface> end_ = std::make_unique<Interface>();
};

} // namespace zuv
