#pragma once

#include "engine/scene/signal.h"

#include <algorithm>
#include <type_traits>
#include <vector>

/// The event bus. An event is any struct; raising it calls at once, in the order of registration, the listeners of
/// exactly its type. A listener goes when its owner is destroyed. See `Signal` for changes during a raise.
namespace zuv::EventsManager {

namespace detail {

template <typename Event>
inline Signal<const Event&> listeners;

/// The same number for the same method, and never 0.
template <typename Method>
std::size_t name_of(Method method) {
    static std::vector<Method> known;
    const auto index = static_cast<std::size_t>(std::ranges::find(known, method) - known.begin());
    if (index == known.size()) {
        known.push_back(method);
    }
    return index + 1;
}

/// Methods of a class and of its bases get their numbers from one list.
template <typename Event, typename Class>
std::size_t listener_name(void (Class::*method)(const Event&)) {
    return name_of(static_cast<void (Object::*)(const Event&)>(method));
}

} // namespace detail

/// `AddListener(this, &Camera::OnGameReset)`. Adding the same object and method again does nothing.
template <typename Event, typename Class>
void AddListener(std::type_identity_t<Class>* owner, void (Class::*method)(const Event&)) {
    detail::listeners<Event>.connect(
        *owner, [owner, method](const Event& event) { (owner->*method)(event); }, detail::listener_name(method));
}

template <typename Event, typename Class>
void RemoveListener(std::type_identity_t<Class>* owner, void (Class::*method)(const Event&)) {
    detail::listeners<Event>.disconnect(*owner, detail::listener_name(method));
}

/// `AddListener<ResetEvent>(*this, [this] { ... })`, for as long as the owner lives. The function may take the event.
template <typename Event, typename Function>
void AddListener(const Object& owner, Function function) {
    if constexpr (std::is_invocable_v<Function&, const Event&>) {
        detail::listeners<Event>.connect(owner, std::move(function));
    } else {
        detail::listeners<Event>.connect(owner, [call = std::move(function)](const Event&) mutable { call(); });
    }
}

template <typename Event>
void Raise(const Event& event) {
    detail::listeners<Event>(event);
}

} // namespace zuv::EventsManager
