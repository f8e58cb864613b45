#pragma once

#include "engine/input/input_event.h"
#include "engine/text/text_style.h"
#include "engine/widgets/control.h"

#include <string>

namespace zuv {

class Image;
class Text;

/// One line that the player can type. A click or `focus` gives it the keyboard, and a press elsewhere takes that away.
/// Add it to a node that has a graphic, which becomes its box.
class TextField final : public Control, public Placeable<TextField> {
public:
    explicit TextField(const TextStyle& style) : style_(style) {}

    /// After every change, by the player or by `set_text`.
    Signal<const std::string&> changed;
    /// Enter was pressed in it.
    Signal<> submitted;

    /// Always valid UTF-8 without control characters, within the limit.
    const std::string& text() const { return text_; }
    void set_text(std::string_view text);

    /// The most characters it takes.
    TextField& limited(int characters);
    /// Shows a dot for each character, or the characters again.
    TextField& masked(bool hidden = true);
    bool is_masked() const { return masked_; }
    /// Shown faintly while it is empty.
    TextField& prompting(std::string_view prompt);

    void focus();
    void blur();
    bool focused() const { return focused_.get() == this; }
    /// While the player types, keys should mean nothing else.
    static bool any_focused() { return static_cast<bool>(focused_); }

    void on_create() override;
    void on_start() override { on_late_frame(); }
    void on_disable() override { blur(); }
    void on_frame() override;
    void on_late_frame() override;
    void on_destroy() override;

private:
    void on_click() override { focus(); }
    void show_state() override {}

    void take(const InputEvent& event);
    void press_key(Key key);
    void replace(std::size_t from, std::size_t to, std::string_view typed);
    std::string shown(std::string_view text) const;

    static inline Ref<TextField> focused_;

    TextStyle style_;
    int limit_ = 1000;
    bool masked_ = false;

    std::string text_;
    std::string composing_;
    std::size_t caret_ = 0; ///< A byte of the text.
    int blink_frames_ = 0;

    Ref<Text> line_;
    Ref<Text> prompt_;
    Ref<Image> caret_mark_;
};

} // namespace zuv
