/*
 * Builds a scene of two canvases, a turned one in the world with a scrolling grid and an overlay
 * with rows of texts, buttons, toggles and fields. The helpers each add widgets under the node
 * they are given. The controls share one line of text, `report`, and their handlers write to it
 * what was done, so build_gallery sets it before the overlay's controls are added.
 */
#include "gallery/gallery.h"

#include "engine/render/camera.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"

#include <fmt/format.h>

namespace zuv {
namespace {

constexpr Colour night = rgb(0x1e2d40);
constexpr Colour slate = rgb(0x31455e);
constexpr Colour mint = rgb(0x5fd3b0);
constexpr Colour amber = rgb(0xf2b84b);

constexpr const char* greetings[] = {
    "Tap to jump, and the disc sings",
    "Touchez l’écran : ça démarre",
    "¿Listo? ¡Toca para saltar!",
    "Tocca e il disco girerà",
    "Große Sprünge für Anfänger",
    "轻点屏幕即可跳跃",
    "輕觸螢幕即可跳躍",
    "タップしてジャンプしよう",
    "화면을 탭해서 점프하세요",
    "🎵 👍 ❤️ 🔥 😎 🏆",
};

/// Where the controls say what was done to them.
Ref<Text> report;

// The label is copied into the handler, which outlives this call. `report` is looked up only at
// the press, so a button may be made before it is set, as those of the turned list are.
Button& add_labelled_button(Node& parent, const std::string& label, Colour colour) {
    Image& face = add_image(parent, shapes::rounded_box(20), colour).sized(170, 64);
    add_text(face.node(), label, {.size = 26, .colour = night, .weight = Weight::bold}).stretched();
    return make_button(face, label).does([label] { report->set_text("pressed " + label); });
}

// A row is 560 wide with gaps of 24. Three buttons of 170 take 558 and two fields of 268 take
// exactly 560, so a wider control or one more would not fit.
Node& add_row(Node& parent, float y) {
    Node& row = add_rect(parent, {560, 64}).at(0, y).node();
    row.add<RowLayout>().spacing = 24;
    return row;
}

void add_texts(Node& page) {
    // Ten lines, 40 apart, run from 470 down to 110, which leaves room for the row of sizes at 40.
    // Another greeting would come closer to that row.
    float y = 470;
    for (const char* greeting : greetings) {
        add_text(page, greeting, {.size = 28}).sized(600, 40).at(0, y);
        y -= 40;
    }
    Node& sizes = add_row(page, 40);
    for (const float size : {9.0F, 14.0F, 24.0F, 48.0F, 99.0F}) {
        Text& sample = add_text(sizes, "Zuv", {.size = size, .colour = mint, .wrap = false});
        // With wrapping off, the box is made as wide as the text itself, so that the row places
        // the samples by their real widths.
        sample.sized(sample.width(), 100);
    }
    add_text(page, "was 800", {.size = 24, .strikethrough = true}).sized(120, 60).at(-220, -45);
    add_text(page, "set smaller until it fits its box", {.size = 40, .shrink_to = 10}).sized(180, 60).at(-50, -45);
    add_text(page, "WIDE", {.size = 24, .align = Align::right, .character_spacing = 60}).sized(200, 60).at(170, -45);
}

void add_buttons(Node& page) {
    Node& row = add_row(page, -125);
    add_labelled_button(row, "button", mint);
    add_labelled_button(row, "disabled", mint).set_interactable(false);
    // The group goes on the button's own node, which is also the parent of its label.
    add_labelled_button(row, "faded", amber).node().add<Group>().set_alpha(0.5F);
}

void add_toggles(Node& page) {
    Node& row = add_row(page, -210);
    auto& group = row.add<ToggleGroup>();
    // One string serves as the node's name, the icon's name and the word in the report, so a new
    // entry must be an icon that exists.
    for (const std::string name : {"music_note", "favorite", "star", "settings"}) {
        Image& face = add_image(row, shapes::circle(), slate).sized(64, 64).named(name);
        add_image(face.node(), icon(name)).sized(36, 36);
        Node& mark = add_image(face.node(), shapes::ring(0.12F), amber).stretched().node();
        Toggle& toggle = face.node().add<Toggle>().marked_by(mark).within(group);
        // Set before the handler is connected, so that the starting choice is not reported as if
        // someone had made it.
        toggle.set_on(name == "favorite");
        toggle.changed.connect(toggle, [name](bool on) { report->set_text(name + (on ? " on" : " off")); });
    }
}

TextField& add_field(Node& parent, const std::string& name) {
    Image& box = add_image(parent, shapes::rounded_outline(20, 3), mint).sized(268, 64).named(name);
    TextField& field = box.node().add<TextField>(TextStyle{.size = 26, .align = Align::left}).prompting(name);
    // The field is held by reference and its text is read when it is submitted, not when the
    // handler is made.
    field.submitted.connect(field, [&field] { report->set_text("entered " + field.text()); });
    return field;
}

void add_fields(Node& page) {
    Node& row = add_row(page, -295);
    add_field(row, "name").limited(24);
    add_field(row, "password").masked().set_text("rings");
}

/// A scrolling grid on a turned canvas in the world.
void add_turned_list(Node& scene) {
    Node& canvas = scene.add_child("World canvas");
    canvas.add<WorldCanvas>();
    canvas.set_position(0, -440);
    canvas.set_rotation(euler_rotation({0, 12, 3}));

    ScrollView& view = add_image(canvas, {}, slate).sized(520, 160).node().add<ScrollView>(Axis::vertical);
    // The pivot is the middle of the top edge. Eighteen cells in three columns make six rows, 6 *
    // 64 + 5 * 14 = 454 high, which fits in 480; the view shows 160 of it, so there is something
    // to scroll.
    Rect& content = add_rect(view.node(), {520, 480}).pivoted({0.5F, 1});
    auto& grid = content.node().add<GridLayout>();
    grid.cell = {150, 64};
    grid.spacing = {14, 14};
    grid.columns = 3;
    for (int number = 1; number <= 18; ++number) {
        add_labelled_button(content.node(), fmt::format("cell {}", number), amber);
    }
    view.set_content(content);
    view.set_position(1);
}

} // namespace

void build_gallery(Node& scene) {
    // From this distance a unit of the world is as large as one of the overlay.
    auto& camera = scene.add_child("Camera").add<Camera>();
    camera.node().set_position({0, 0, -984});
    camera.background = night;
    add_turned_list(scene);

    Node& page = scene.add_child("Overlay");
    page.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
    // This has to come before the rows below, whose handlers write to it.
    report =
        add_text(page, "widgets", {.size = 34, .colour = amber, .weight = Weight::bold}).anchored({0.5F, 1}, {0, -42});
    add_texts(page);
    add_buttons(page);
    add_toggles(page);
    add_fields(page);
}

} // namespace zuv
