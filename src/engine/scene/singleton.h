#pragma once

#include "engine/scene/world.h"

#include <spdlog/spdlog.h>

#include <mutex>
#include <typeinfo>

namespace zuv {

/// The name of a class without its namespaces.
std::string type_name(const std::type_info& type);

/// The base of the singletons: it knows the living components of type T.
template <typename T, typename Base = Component>
class Findable : public Base {
public:
    /// The oldest living T, or null without a word: for callers to whom its absence is normal.
    static T* find() {
        std::erase_if(instances_, [](const Ref<Findable>& instance) { return !instance; });
        return instances_.empty() ? nullptr : static_cast<T*>(instances_.front().get());
    }

protected:
    Findable() {
        find();
        instances_.emplace_back(this);
    }

    static inline std::vector<Ref<Findable>> instances_;
};

/// A manager that a scene's builder places and that dies with its scene.
template <typename T, typename Base = Component>
class SceneSingleton : public Findable<T, Base> {
public:
    /// Null, with an error in the log, when no scene holds one.
    static T* Instance() {
        T* instance = SceneSingleton::find();
        if (!instance) {
            spdlog::error("An instance of {} should be present in the scene!", type_name(typeid(T)));
        }
        return instance;
    }
};

/// A manager that is made at its first use, unless a scene holds one, and then outlives every scene.
/// Its `on_create` may use `Instance()` and gets the manager that is being made.
template <typename T>
class Singleton : public Findable<T> {
public:
    /// Null, with a warning, once the manager has been destroyed.
    static T* Instance() {
        return obtain([] {
            Node& holder = world().persistent().add_child("(singleton) " + type_name(typeid(T)));
            holder.add<T>();
            spdlog::info("[Singleton] An instance of {} is needed, so '{}' was created to survive scene loads.",
                         type_name(typeid(T)), holder.name());
        });
    }

protected:
    Singleton() { made_in_ = world(); }

    static T* obtain(void (*make)()) {
        const std::scoped_lock lock(lock_);
        if (cached_) {
            return cached_.get();
        }
        if (const T* placed = Singleton::find()) {
            report_found(*placed);
        } else if (made_in_) {
            spdlog::warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                         "returning null.",
                         type_name(typeid(T)));
        } else {
            make();
        }
        cached_ = Singleton::find();
        return cached_.get();
    }

private:
    static void report_found(const T& placed) {
        if (Singleton::instances_.size() > 1) {
            spdlog::error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                          "Reopenning the scene might fix it.");
        } else {
            spdlog::info("[Singleton] Using instance already created: {} type: {}", placed.node().name(),
                         type_name(typeid(T)));
        }
    }

    static inline std::recursive_mutex lock_;
    static inline Ref<T> cached_;
    static inline Ref<World> made_in_; ///< Set while the world lasts in which a T has existed.
};

/// A persistent manager that is made from a template: `static void T::build(Node&)` adds the T and all it needs.
template <typename T>
class ResourcesSingleton : public Singleton<T> {
public:
    static T* Instance() {
        return Singleton<T>::obtain([] {
            Node& holder = world().persistent().add_child(type_name(typeid(T)));
            T::build(holder);
            if (!T::find()) {
                spdlog::error("The template '{}' holds no manager", holder.name());
                holder.destroy();
            }
        });
    }
};

} // namespace zuv
