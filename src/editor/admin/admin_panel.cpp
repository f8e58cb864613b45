#include "editor/admin/admin_panel.h"

#include "core/level/global_settings.h"
#include "core/status/open_menu.h"
#include "core/status/test_play.h"
#include "editor/level_options.h"
#include "effects/colours/colours.h"
#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "ui/layout/ui_layout.h"
#include "ui/screens/transitions.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

namespace zuv {
namespace {

namespace editor = LevelEditorLevelGenerator;

/// One cell of the panel: a stepper with its two arrows, a button, or a label. What it shows is read again every
/// frame, so that loads, test plays and the steps themselves all show at once.
struct Cell {
    const char* name;
    const char* caption;
    /// A stepper's step, by the direction of its arrow; none for a button or a label.
    void (*step)(int direction);
    /// A button's action; none for a stepper or a label.
    void (*act)();
    std::string (*value)();
    /// The stored code shown beside the caption, for the daily option's codes that may lie outside their tables.
    int (*code)();
};

int option_code(int which) {
    const int option = std::clamp(editor::daily_challenge_option, 0, daily_option_count - 1);
    return editor::levelArray[static_cast<std::size_t>(level_index::daily_options + 3 * option + which)];
}

/// A time target moves by tenths of a second: hundredths would take a thousand presses for a ten-second level.
constexpr int time_step = 10;

const Cell cells[] = {
    {"world", "world", editor::OnChangeWorldIndexButtonPressed, nullptr,
     [] { return editor::administrator_headings().world; }, nullptr},
    {"level", "level", editor::OnChangeLevelIndexButtonPressed, nullptr,
     [] { return editor::administrator_headings().level; }, nullptr},
    {"download", "download", nullptr, nullptr,
     [] {
         const auto& headings = editor::administrator_headings();
         return fmt::format("{} / {}", headings.world_downloading, headings.level_downloading);
     },
     nullptr},
    {"load", "", nullptr, [] { editor::LoadLevelFromFileAdmin(); }, [] { return std::string("load"); }, nullptr},
    {"save", "", nullptr, [] { editor::SaveLevelToDiskAdmin(); }, [] { return std::string("save"); }, nullptr},
    {"taps", "taps", editor::define_taps_target, nullptr,
     [] { return std::to_string(editor::levelArray[level_index::taps_target]); }, nullptr},
    {"time", "time", [](int direction) { editor::define_time_target(direction * time_step); }, nullptr,
     [] { return std::to_string(editor::levelArray[level_index::time_target]); }, nullptr},
    {"option", "option", editor::select_daily_challenge_option, nullptr,
     [] { return std::to_string(editor::daily_challenge_option); }, nullptr},
    {"type", "type", editor::select_daily_challenge_type, nullptr, [] { return editor::daily_option_texts().type; },
     [] { return option_code(0); }},
    {"bits", "bits", editor::select_daily_challenge_bits, nullptr, [] { return editor::daily_option_texts().bits; },
     [] { return option_code(1); }},
    {"target", "target", editor::select_daily_challenge_target, nullptr,
     [] { return editor::daily_option_texts().target; }, [] { return option_code(2); }},
    {"clear", "", nullptr, editor::clear_this_challenge_option, [] { return std::string("clear"); }, nullptr},
};

constexpr Vec2 cell_size{160, 92};
/// Between two cells, so that their arrows stand apart.
constexpr float gap = 10;
constexpr float margin = 14;
constexpr float arrow_size = 38;
/// Wide screens take the cells in two rows, tall ones in four; either way the panel stands between the editor's side
/// panels, above the page's back button.
constexpr int wide_columns = 6;
constexpr int tall_columns = 3;
constexpr float above_back_button = 96;

constexpr TextStyle caption_style{
    .size = 22, .colour = Colours::light_01, .weight = Weight::regular, .wrap = false, .shrink_to = 10};
constexpr TextStyle value_style{
    .size = 26, .colour = Colours::white, .weight = Weight::bold, .wrap = false, .shrink_to = 16};

struct Shown {
    const Cell* cell;
    Ref<Text> caption;
    Ref<Text> value;
};

/// Shows the panel only at the editor, once the camera has arrived, and keeps its texts with the level.
class AdminPanelSwitch final : public Component {
public:
    AdminPanelSwitch(Node& panel, std::vector<Shown> shown) : panel_(&panel), shown_(std::move(shown)) {}

    void on_frame() override {
        const bool at_editor =
            Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::create && !Transition_Manager::TRANSITIONING;
        panel_->set_active(at_editor);
        if (!at_editor) {
            return;
        }
        for (Shown& shown : shown_) {
            if (shown.value) {
                shown.value->set_text(shown.cell->value());
            }
            if (shown.caption && shown.cell->code) {
                shown.caption->set_text(fmt::format("{} {}", shown.cell->caption, shown.cell->code()));
            }
        }
    }

private:
    Ref<Node> panel_;
    std::vector<Shown> shown_;
};

void add_arrow(Node& cell, const Cell& what, int direction) {
    const float side = direction < 0 ? 0.0F : 1.0F;
    Image& face = add_image(cell, shapes::circle(), Colours::default_button)
                      .sized(arrow_size, arrow_size)
                      .anchored({side, 0.5F}, {direction * (-arrow_size / 2), -12});
    add_image(face.node(), icon("chevron_left"), Colours::white).decorative().sized(30, 30);
    if (direction > 0) {
        face.node().set_scale({-1, 1, 1});
    }
    auto step = what.step;
    make_button(face, fmt::format("admin {} {}", what.name, direction < 0 ? "-" : "+")).does([step, direction] {
        step(direction);
    });
}

Shown add_cell(Node& panel, const Cell& what, Vec2 at) {
    Node& cell = add_rect(panel, cell_size).named(fmt::format("admin {}", what.name)).node();
    cell.set_position(at.x, at.y);
    Shown shown{&what, nullptr, nullptr};
    if (what.act) {
        Image& face = add_image(cell, shapes::rounded_box(20), Colours::default_button).sized(cell_size.x - 16, 56);
        shown.value = &add_text(face.node(), what.value(), value_style).sized(cell_size.x - 28, 50);
        auto act = what.act;
        make_button(face, fmt::format("admin {}", what.name)).does([act] { act(); });
        return shown;
    }
    shown.caption = &add_text(cell, what.caption, caption_style).sized(cell_size.x - 8, 28).at(0, 30);
    const float value_width = what.step ? cell_size.x - 2 * arrow_size - 4 : cell_size.x - 8;
    shown.value = &add_text(cell, what.value(), value_style).sized(value_width, 40).at(0, -12);
    if (what.step) {
        add_arrow(cell, what, -1);
        add_arrow(cell, what, 1);
    }
    return shown;
}

} // namespace

void build_editor_admin_panel(Node& canvas) {
    if (!GlobalSettings::IS_ADMIN) {
        return;
    }
    editor::read_administrator_places();
    // Shows the codes of the level's first option from the start.
    editor::daily_challenge_option = 0;
    editor::select_daily_challenge_option(0);

    const IVec2 screen = platform().screen_size();
    const int columns = screen.x > screen.y ? wide_columns : tall_columns;
    const int rows = (static_cast<int>(std::size(cells)) + columns - 1) / columns;
    const Vec2 size{columns * (cell_size.x + gap) - gap + 2 * margin, rows * cell_size.y + 2 * margin};
    Node& panel =
        add_rect(canvas, size).anchored({0.5F, 0}, {0, above_back_button + size.y / 2}).named("admin panel").node();
    Node& body = add_image(panel, shapes::rounded_box(28), Colours::background_dark).stretched().node();
    std::vector<Shown> shown;
    for (std::size_t index = 0; index < std::size(cells); ++index) {
        const int column = static_cast<int>(index) % columns;
        const int row = static_cast<int>(index) / columns;
        const Vec2 at{(static_cast<float>(column) - (columns - 1) / 2.0F) * (cell_size.x + gap),
                      size.y / 2 - margin - (static_cast<float>(row) + 0.5F) * cell_size.y};
        shown.push_back(add_cell(body, cells[index], at));
    }
    // The panel folds away under its tab, to leave the disc free for painting.
    constexpr Vec2 tab_size{130, 46};
    Image& tab = add_image(panel, shapes::rounded_box(20), Colours::background_dark)
                     .sized(tab_size.x, tab_size.y)
                     .anchored({1, 1}, {-tab_size.x / 2 - margin, tab_size.y / 2 + 4});
    add_text(tab.node(), "admin", caption_style).sized(tab_size.x - 16, tab_size.y - 8);
    Ref<Node> folding = &body;
    make_button(tab, "admin fold").does([folding] { folding->set_active(!folding->active()); });
    panel.set_active(false);
    // Under everything else on the menu's canvas, just over its background: the editor's side panels slide over it,
    // whichever is built first.
    panel.set_sibling_index(1);
    canvas.add_child("Admin panel switch").add<AdminPanelSwitch>(panel, std::move(shown));
}

} // namespace zuv
