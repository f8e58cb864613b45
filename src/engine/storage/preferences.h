#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zuv {

/// Integers, floats and texts by key, kept in one file. The engine saves changes at the end of the frame.
/// A key that is absent, or holds another kind of value, reads as the fallback.
class Preferences {
public:
    /// A file that cannot be understood is renamed aside.
    explicit Preferences(std::filesystem::path file);

    int get_int(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    float get_float(std::string_view key, float fallback = 0) const { return get(key, fallback); }
    std::string get_text(std::string_view key, std::string fallback = {}) const {
        return get(key, std::move(fallback));
    }

    void set_int(std::string_view key, int value) { set(key, value); }
    void set_float(std::string_view key, float value) { set(key, value); }
    void set_text(std::string_view key, std::string value) { set(key, std::move(value)); }

    bool has(std::string_view key) const { return values_.contains(key); }
    void remove(std::string_view key);
    void clear();

    /// Writes the file now if anything has changed. A failure is logged once and the change stays to be saved.
    bool save();
    /// Like `save`, but after a failure it tries only about once a second.
    void save_at_frame_end();

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    T get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void set(std::string_view key, Value value);
    bool parse(const std::string& text);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool failing_ = false;
    int frames_until_retry_ = 0;
};

Preferences& preferences();

} // namespace zuv
