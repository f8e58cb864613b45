#include "screens/debug/debug_overlay.h"

#include "core/level/global_settings.h"
#include "effects/colours/colours.h"
#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "screens/debug/debug_script.h"
#include "screens/debug/pop_up_tester.h"

#include <fmt/format.h>

#include <array>

namespace zuv {
namespace {

// The overlay's canvas counts in the screen's own pixels in both editions, so that it stays small on either.
constexpr Vec2 canvas_reference{576, 720};
constexpr float match_width_below = 1;
/// Over the pop-ups (500) and the tutorial's cards (600).
constexpr int overlay_sorting_order = 650;

/// A tall screen is narrow: there the panel leaves the disc's right half free, its lines shrinking to fit.
constexpr float wide_panel_width = 330;
constexpr float tall_panel_width = 240;
constexpr float margin = 10;
constexpr float line_height = 19;
constexpr float log_height = 58;
constexpr float control_height = 32;
constexpr float gap = 6;
/// From the top of a wide screen: below the menu's counters and above the title wheel's arrows, beside the disc.
constexpr float wide_top = 64;
/// On a tall screen the disc fills the middle and the figure stands at its top: in a level the overlay stands below
/// the disc, and in the menu below the counters, above the wheel.
constexpr float tall_menu_top = 96;
constexpr float tall_level_bottom = 12;

constexpr TextStyle line_style{.size = 14,
                               .colour = Colours::white,
                               .weight = Weight::regular,
                               .align = Align::left,
                               .wrap = false,
                               .shrink_to = 7};
constexpr TextStyle log_style{.size = 13,
                              .colour = Colours::light_01,
                              .weight = Weight::regular,
                              .align = Align::left,
                              .vertical_align = VerticalAlign::bottom,
                              .wrap = true};
constexpr TextStyle control_style{
    .size = 15, .colour = Colours::white, .weight = Weight::bold, .wrap = false, .shrink_to = 9};

/// Keeps the tester's label with its number, whichever way the number was changed.
class TesterLabel final : public Component {
public:
    TesterLabel(DEBUG_SCRIPT& script, Text& label) : script_(&script), label_(&label) {}

    void on_frame() override {
        if (script_ && label_) {
            const int number = script_->pop_up_number;
            label_->set_text(fmt::format("{}: {}", number, test_pop_up_name(number)));
        }
    }

private:
    Ref<DEBUG_SCRIPT> script_;
    Ref<Text> label_;
};

/// Rows from the top of the panel down.
class Rows {
public:
    Rows(Node& panel, float width) : panel_(panel), width_(width) {}

    Text& line() {
        Text& text = add_text(panel_, "", line_style).sized(width_ - 2 * margin, line_height);
        place(text.node(), line_height);
        return text;
    }

    /// The two logs side by side, each showing its latest lines.
    std::array<Text*, 2> logs() {
        Node& row = add_rect(panel_, {width_ - 2 * margin, log_height}).node();
        place(row, log_height);
        const float width = (width_ - 2 * margin - gap) / 2;
        std::array<Text*, 2> texts{};
        for (std::size_t which = 0; which < texts.size(); ++which) {
            Rect& box = add_rect(row, {width, log_height})
                            .anchored({0, 0.5F}, {static_cast<float>(which) * (width + gap) + width / 2, 0});
            box.clips = true;
            add_image(box.node(), shapes::rounded_box(8), Colours::default_button.with_alpha(0.35F))
                .decorative()
                .stretched();
            texts[which] = &add_text(box.node(), "", log_style).stretched({6, 2});
        }
        return texts;
    }

    Node& controls() {
        Node& row = add_rect(panel_, {width_ - 2 * margin, control_height}).node();
        place(row, control_height);
        return row;
    }

    void space(float height) { used_ += height; }
    float used() const { return used_ + margin; }

private:
    void place(Node& node, float height) {
        node.get<Rect>()->anchored({0.5F, 1}, {0, -(used_ + height / 2)});
        used_ += height;
    }

    Node& panel_;
    float width_;
    float used_ = margin;
};

/// A button of the overlay, `width` wide, its left edge `left` from the row's left edge.
Button& add_control(Node& row, const std::string& caption, const std::string& name, float left, float width) {
    Image& face = add_image(row, shapes::rounded_box(10), Colours::default_button)
                      .sized(width, control_height)
                      .anchored({0, 0.5F}, {left + width / 2, 0});
    add_text(face.node(), caption, control_style).sized(width - 8, control_height - 4);
    return make_button(face, name);
}

void add_tester(Node& row, DEBUG_SCRIPT& script, float panel_width) {
    constexpr float arrow = 30;
    constexpr float open = 56;
    const float width = panel_width - 2 * margin;
    const float label_width = width - 2 * arrow - open - 3 * gap;
    Ref<DEBUG_SCRIPT> owner = &script;
    const auto step = [owner](int direction) {
        return [owner, direction] {
            if (owner) {
                constexpr int numbers = highest_test_pop_up + 1;
                owner->pop_up_number = ((owner->pop_up_number + direction) % numbers + numbers) % numbers;
            }
        };
    };
    add_control(row, "-", "debug pop-up -", 0, arrow).does(step(-1));
    Text& label = add_text(row, "", control_style)
                      .sized(label_width, control_height)
                      .anchored({0, 0.5F}, {arrow + gap + label_width / 2, 0});
    row.add<TesterLabel>(script, label);
    add_control(row, "+", "debug pop-up +", width - open - gap - arrow, arrow).does(step(1));
    add_control(row, "open", "debug pop-up", width - open, open).does([owner] {
        if (owner) {
            owner->do_this();
        }
    });
}

} // namespace

void add_debug_overlay(Node& scene, DebugOverlayPlace place) {
    if (!GlobalSettings::TESTING_ACTIVE) {
        return;
    }
    Node& canvas = scene.add_child("Debug canvas");
    canvas.add<OverlayCanvas>(canvas_reference, match_width_below).sorting_order = overlay_sorting_order;
    auto& script = canvas.add<DEBUG_SCRIPT>();

    const bool wide = platform().screen_size().x > platform().screen_size().y;
    const float panel_width = wide ? wide_panel_width : tall_panel_width;
    Rect& holder = add_rect(canvas, {panel_width, 1}).named("debug overlay");
    Image& panel = add_image(holder.node(), shapes::rounded_box(16), Colours::background_dark.with_alpha(0.94F));
    Rows rows(panel.node(), panel_width);
    for (Ref<Text>& line : script.debug_text) {
        line = &rows.line();
    }
    rows.space(gap);
    script.debug_text_6 = &rows.line();
    script.debug_text_7 = &rows.line();
    rows.space(gap);
    const auto logs = rows.logs();
    script.additive_text_1 = logs[0];
    script.additive_text_2 = logs[1];
    rows.space(gap + 2);

    Ref<DEBUG_SCRIPT> owner = &script;
    Node& keys = rows.controls();
    const float half = (panel_width - 2 * margin - gap) / 2;
    add_control(keys, "back key", "debug back", 0, half).does([owner] {
        if (owner) {
            owner->do_this_android_back();
        }
    });
    if (place == DebugOverlayPlace::level) {
        add_control(keys, "complete level", "debug complete", half + gap, half).does([owner] {
            if (owner) {
                owner->do_this_2();
            }
        });
    }
    rows.space(gap);
    add_tester(rows.controls(), script, panel_width);

    const float height = rows.used();
    holder.sized(panel_width, height);
    if (wide || place == DebugOverlayPlace::menu) {
        const float top = wide ? wide_top : tall_menu_top;
        holder.anchored({0, 1}, {margin + panel_width / 2, -(top + height / 2)});
    } else {
        holder.anchored({0, 0}, {margin + panel_width / 2, tall_level_bottom + height / 2});
    }
    panel.stretched();

    // The tab folds the panel away, to leave the screen to the game.
    constexpr Vec2 tab_size{72, 26};
    Image& tab = add_image(holder.node(), shapes::rounded_box(10), Colours::background_dark.with_alpha(0.94F))
                     .sized(tab_size.x, tab_size.y)
                     .anchored({1, 1}, {tab_size.x / 2 + 4, -tab_size.y / 2});
    add_text(tab.node(), "debug", control_style).sized(tab_size.x - 8, tab_size.y - 4);
    Ref<Node> folding = &panel.node();
    make_button(tab, "debug fold").does([folding] {
        if (folding) {
            folding->set_active(!folding->active());
        }
    });
}

} // namespace zuv
