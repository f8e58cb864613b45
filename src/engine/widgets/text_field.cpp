/*
 * Edits one line of text from the frame's input events, for whichever field holds the shared
 * `focused_` handle. `on_frame` settles whether the focus stays and hands events to `take`;
 * insertions, deletions and `set_text` meet in `replace`, which cleans, limits and reports the
 * change. `on_late_frame` then builds what is seen from the text and the unfinished composition,
 * and places the caret. The caret is a byte offset that must stay on a character's boundary.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace zuv {
namespace {

constexpr float side_margin = 16;
constexpr float caret_width = 2;
constexpr int blink_period_frames = 64;
constexpr float prompt_alpha = 0.4F;

std::string one_clean_line(std::string_view text) {
    std::string line = sanitise(text);
    // Line breaks and tabs fall below the space and are dropped. Reading bytes as unsigned keeps
    // those of longer UTF-8 characters, which are 128 and up.
    std::erase_if(line, [](unsigned char byte) { return byte < ' ' || byte == 127; });
    return line;
}

} // namespace

void TextField::on_create() {
    style_.wrap = false;
    Rect& window = add_rect(node()).stretched({side_margin, 0});
    window.clips = true;

    TextStyle faint = style_;
    faint.colour.a *= prompt_alpha;
    faint.shrink_to = style_.size / 2;
    prompt_ = add_text(window.node(), "", faint).stretched();
    line_ = add_text(window.node(), "", style_).stretched({caret_width, 0});
    // A child of the line, so it slides along with it.
    caret_mark_ = add_image(line_->node(), {}, style_.colour).decorative();
    caret_mark_->node().set_active(false);
}

void TextField::set_text(std::string_view text) {
    replace(0, text_.size(), text);
}

TextField& TextField::limited(int characters) {
    limit_ = characters;
    set_text(std::string(text_));
    return *this;
}

TextField& TextField::masked(bool hidden) {
    masked_ = hidden;
    line_->set_text(shown(text_));
    return *this;
}

TextField& TextField::prompting(std::string_view prompt) {
    prompt_->set_text(prompt);
    return *this;
}

void TextField::focus() {
    if (focused_) {
        // Comes before the handle moves, since `blur` does nothing for a field that no longer
        // holds it.
        focused_->blur();
    }
    focused_ = this;
    caret_ = text_.size();
    blink_frames_ = 0;
    const std::optional<CanvasView> view = CanvasView::of(node());
    platform().set_text_input(view ? view->to_screen(node(), rect().box()) : Box{});
}

void TextField::blur() {
    if (focused()) {
        focused_ = nullptr;
        composing_.clear();
        platform().set_text_input(std::nullopt);
    }
}

void TextField::on_destroy() {
    // The handle is empty by now if this field had the keyboard.
    if (!focused_) {
        platform().set_text_input(std::nullopt);
    }
}

void TextField::on_frame() {
    if ((input().pressed(MouseButton::left) && !hovered()) || !interactable()) {
        blur();
    }
    for (const InputEvent& event : input().events()) {
        // Asked anew for each event, since handling one may take the focus away.
        if (focused()) {
            take(event);
        }
    }
}

void TextField::take(const InputEvent& event) {
    if (const auto* typed = std::get_if<input_event::Typed>(&event)) {
        composing_.clear();
        replace(caret_, caret_, typed->text);
    } else if (const auto* composing = std::get_if<input_event::Composing>(&event)) {
        composing_ = one_clean_line(composing->text);
    } else if (const auto* key = std::get_if<input_event::KeyChange>(&event); key && key->down && composing_.empty()) {
        // Reached only with no composition open, so that keys meant for it, such as enter or
        // backspace, do not edit the text.
        press_key(key->key);
    }
}

void TextField::press_key(Key key) {
    const std::size_t before = previous_character(text_, caret_);
    const std::size_t after = next_character(text_, caret_);
    blink_frames_ = 0;
    switch (key) {
    case Key::backspace:
        replace(before, caret_, "");
        break;
    case Key::forward_delete:
        replace(caret_, after, "");
        break;
    case Key::left:
        caret_ = before;
        break;
    case Key::right:
        caret_ = after;
        break;
    case Key::home:
        caret_ = 0;
        break;
    case Key::end:
        caret_ = text_.size();
        break;
    case Key::enter:
    case Key::keypad_enter:
        submitted();
        break;
    default:
        if (key == key_for('v') && (input().held(Key::left_control) || input().held(Key::right_control))) {
            replace(caret_, caret_, platform().clipboard());
        }
    }
}

void TextField::replace(std::size_t from, std::size_t to, std::string_view typed) {
    std::string edited = text_;
    edited.erase(from, to - from);
    const std::string line = one_clean_line(typed);
    // With a limit of 5 and "abcd" kept, typing "xyz" adds just "x". A limit below what is already
    // there gives 0, not a negative count.
    const std::string_view fitting = first_characters(line, std::max(limit_ - count_characters(edited), 0));
    edited.insert(from, fitting);
    caret_ = from + fitting.size();
    if (edited != text_) {
        text_ = edited;
        line_->set_text(shown(text_));
        // Passes the local copy, which stays as it was if a listener sets the text again.
        changed(edited);
    }
}

std::string TextField::shown(std::string_view text) const {
    if (!masked_) {
        return std::string(text);
    }
    std::string dots;
    for (int count = count_characters(text); count > 0; --count) {
        dots += "•";
    }
    return dots;
}

void TextField::on_late_frame() {
    // The caret is looked up by the head's length as shown, not by `caret_`: two masked characters
    // make 6 bytes, three for each dot.
    const std::string head = shown(text_.substr(0, caret_) + composing_);
    line_->set_text(head + shown(text_.substr(caret_)));
    prompt_->node().set_active(line_->text().empty());

    // A line longer than the box slides to keep the caret in view.
    const Box caret = line_->layout().caret(head.size());
    const Box window = line_->rect().box();
    // In a window from -100 to 100, a caret at 130 moves the line by -30; without focus the line
    // returns to its start.
    line_->at(focused() ? std::min(std::max(caret.min.x, window.min.x), window.max.x) - caret.min.x : 0, 0);

    caret_mark_->at(caret.centre().x, caret.centre().y).sized(caret_width, caret.size().y);
    blink_frames_ = (blink_frames_ + 1) % blink_period_frames;
    caret_mark_->node().set_active(focused() && blink_frames_ < blink_period_frames / 2);
}

} // namespace zuv
