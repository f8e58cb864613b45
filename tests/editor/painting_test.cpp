#include "editor/painting/interaction_manager.h"
#include "editor/painting/paint_listener.h"
#include "editor/panels/help_columns.h"
#include "editor/panels/palette.h"
#include "editor/panels/palette_slots.h"
#include "editor_page.h"
#include "engine/input/input.h"
#include "engine/scene/events.h"
#include "engine/widgets/toggle.h"
#include "popups/messages/notifications.h"
#include "state/state_events.h"
#include "state/store/prompts.h"
#include "ui/tutorials/tutorials.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace zuv {
namespace {

using namespace LevelEditorLevelGenerator;
constexpr int normal = static_cast<int>(CELL_ID::NORMAL);
constexpr int jump = static_cast<int>(CELL_ID::JUMP);
/// Segment 8 of a coarse ring and 16 of a fine one lie along the same line, right of the centre.
constexpr int right_of_centre = 8;

int painted_cells() {
    return static_cast<int>(std::count_if(levelArray.begin() + level_index::first_cell,
                                          levelArray.begin() + level_index::editable_end,
                                          [](int value) { return value != 0; }));
}

// The disc shows the level as the model holds it, whatever wrote it, turned as the model is turned; beyond the
// canvas only painted cells are drawn, since the level keeps and plays them. While it shows, the menu's background
// image stands aside, and comes back with the title.
TEST(EditorDisc, FollowsTheModelAndGivesTheScreenBackToTheMenus) {
    EditorPage game;
    const Editor_disc& disc = *Editor_disc::find();
    ASSERT_TRUE(Editor_disc::editor_shown());
    const Camera& eye = *EditorPage::camera().node().get<Camera>();
    EXPECT_TRUE(eye.running());

    OnNewBlocksToBePlaced();
    SetWedge(jump, Utilities::cell_index(5, 3));
    OnBlockPlacementFinished();
    RotateWorld(1, 11.25F);
    game.frames(1);
    EXPECT_EQ(disc.wedge(Utilities::cell_index(5, 3))->material, Editor_disc::look_of(CELL_ID::JUMP));
    EXPECT_EQ(disc.wedge(Utilities::cell_index(5, 4))->material, Editor_disc::look_of(CELL_ID::NONE));
    EXPECT_EQ(disc.wedge(Utilities::cell_index(12, 0))->material, nullptr) << "empty, beyond the small canvas";
    EXPECT_FLOAT_EQ(disc.node().find("Editor disc")->angle(), 11.25F);

    // Painted on the large canvas, then the small one chosen.
    POP_UP_generic::canvas_size_selected = 2;
    game.click(EditorPage::screen_of(22, 20));
    POP_UP_generic::canvas_size_selected = 0;
    game.frames(1);
    ASSERT_EQ(EditorPage::cell(22, 20), normal);
    EXPECT_EQ(disc.wedge(Utilities::cell_index(22, 20))->material, Editor_disc::look_of(CELL_ID::NORMAL));
    EXPECT_EQ(disc.wedge(Utilities::cell_index(22, 21))->material, nullptr);
    OnUndoClicked();

    OnUndoClicked();
    POP_UP_generic::canvas_size_selected = 2;
    game.frames(1);
    EXPECT_EQ(disc.wedge(Utilities::cell_index(5, 3))->material, Editor_disc::look_of(CELL_ID::NONE)) << "undone";
    EXPECT_EQ(disc.wedge(Utilities::cell_index(25, 0))->material, Editor_disc::look_of(CELL_ID::NONE));

    ASSERT_TRUE(game.press("back"));
    game.frames(60);
    EXPECT_FALSE(Editor_disc::editor_shown());
    EXPECT_FALSE(eye.running());
    RotateWorld(-1, 11.25F);
}

// A stroke paints every cell between the pointer's places, however far it moves in a frame, one step of undo for
// each; the right button erases the same way.
TEST(EditorPainting, AFastStrokeLeavesNoGapsAndTheRightButtonErases) {
    EditorPage game;
    game.button_down(EditorPage::screen_of(2, right_of_centre));
    EXPECT_EQ(Editor_disc::find()->wedge(Utilities::cell_index(2, right_of_centre))->material,
              Editor_disc::look_of(CELL_ID::NORMAL))
        << "in the frame of the press";
    game.move_to(EditorPage::screen_of(10, right_of_centre));
    game.button_up();
    for (int ring = 2; ring <= 10; ++ring) {
        EXPECT_EQ(EditorPage::cell(ring, right_of_centre), normal) << "ring " << ring;
    }
    EXPECT_EQ(painted_cells(), 9);
    EXPECT_EQ(undo_snapshots(), undoCount - 1);
    OnUndoClicked();
    EXPECT_EQ(EditorPage::cell(10, right_of_centre), 0) << "the last cell is the last step";
    EXPECT_EQ(EditorPage::cell(9, right_of_centre), normal);

    game.button_down(EditorPage::screen_of(9, right_of_centre), MouseButton::right);
    game.move_to(EditorPage::screen_of(2, right_of_centre));
    game.button_up(MouseButton::right);
    EXPECT_EQ(painted_cells(), 0);

    // The right button held on after the left lets go does not carry the stroke on as an eraser.
    game.button_down(EditorPage::screen_of(2, 0));
    game.button_down(EditorPage::screen_of(2, 0), MouseButton::right);
    game.button_up();
    game.move_to(EditorPage::screen_of(5, 0));
    game.button_up(MouseButton::right);
    EXPECT_EQ(painted_cells(), 1);
}

// Each canvas takes the cells up to its last ring, and none beyond; a click there paints nothing.
TEST(EditorPainting, EachCanvasPaintsUpToItsLastRing) {
    EditorPage game;
    struct Case {
        int canvas;
        int last_ring;
    };
    for (const auto [canvas, last_ring] : {Case{0, 10}, Case{1, 19}, Case{2, 25}}) {
        GenerateLevel();
        POP_UP_generic::canvas_size_selected = canvas;
        game.click(EditorPage::screen_of(last_ring, 3));
        EXPECT_EQ(EditorPage::cell(last_ring, 3), normal) << "canvas " << canvas;
        if (last_ring < 25) {
            game.click(EditorPage::screen_of(last_ring + 1, 3));
            EXPECT_EQ(EditorPage::cell(last_ring + 1, 3), 0) << "canvas " << canvas;
        }
    }
    POP_UP_generic::canvas_size_selected = 0;
}

// A stroke that begins over the interface is the interface's, and nothing paints under a pop-up.
TEST(EditorPainting, NotFromTheInterfaceNorUnderAPopUp) {
    EditorPage game;
    game.button_down(EditorPage::control_point("back"));
    game.move_to(EditorPage::screen_of(4, 0));
    game.move_to(EditorPage::screen_of(4, 12));
    game.button_up();
    game.frames(30);
    EXPECT_EQ(painted_cells(), 0);
    ASSERT_TRUE(Editor_disc::editor_shown()) << "the plate was let go elsewhere";

    POP_UP_generic::notifications("title", "details", POP_UP_generic::Message::plain);
    game.frames(30);
    game.click(EditorPage::screen_of(4, 0));
    game.turn_wheel(4);
    EXPECT_EQ(painted_cells(), 0);
    EXPECT_FLOAT_EQ(EditorPage::camera_place().z, CameraController::start_zoom);
}

// The wheel and T and Y zoom within their limits; the middle button, or the left one with the space bar, pans, and
// the disc follows the mouse; neither paints.
TEST(EditorCamera, TheDesktopZoomsAndPansWithinTheLimits) {
    EditorPage game;
    game.turn_wheel(20);
    EXPECT_FLOAT_EQ(EditorPage::camera_place().z, CameraController::max_zoom);
    game.turn_wheel(-40);
    EXPECT_FLOAT_EQ(EditorPage::camera_place().z, CameraController::min_zoom);
    game.key_down(key_for('y'));
    game.frames(10);
    game.key_up(key_for('y'));
    const float nearer = EditorPage::camera_place().z;
    EXPECT_GT(nearer, CameraController::min_zoom);
    game.key_down(key_for('t'));
    game.frames(2);
    game.key_up(key_for('t'));
    EXPECT_LT(EditorPage::camera_place().z, nearer);

    const Vec2 middle = Vec2(platform().screen_size()) / 2.0F;
    game.button_down(middle, MouseButton::middle);
    game.move_to(middle + Vec2(100, 0));
    game.button_up(MouseButton::middle);
    const float moved = EditorPage::camera_place().x;
    EXPECT_LT(moved, 0) << "the camera goes against the mouse";
    game.key_down(Key::space);
    game.drag(middle, middle + Vec2(-5000, -5000), 4);
    game.key_up(Key::space);
    EXPECT_FLOAT_EQ(EditorPage::camera_place().x, CameraController::panBoundary);
    EXPECT_FLOAT_EQ(EditorPage::camera_place().y, CameraController::panBoundary);
    EXPECT_EQ(painted_cells(), 0);

    EditorPage::camera().reset_cam_position();
    EXPECT_EQ(EditorPage::camera_place(), Vec3(0, 0, CameraController::reset_zoom));
    game.button_down(middle, MouseButton::middle);
    game.move_to(middle);
    game.button_up(MouseButton::middle);
    EXPECT_FLOAT_EQ(EditorPage::camera_place().z, CameraController::start_zoom) << "a first movement";
}

// A stroke paints each cell that its line crosses, however briefly, even one that it clips at a corner, and no other:
// one frame for each stroke, over the large canvas and a disc turned by a share of a segment.
TEST(EditorPainting, AStrokePaintsEveryCellThatItsLineCrosses) {
    EditorPage game;
    POP_UP_generic::canvas_size_selected = 2;
    const PaintListener& painting = *PaintListener::find();
    struct Stroke {
        Vec2 from;
        Vec2 to;
        float turn;
    };
    const Vec2 middle = Vec2(platform().screen_size()) / 2.0F;
    const Stroke strokes[] = {
        {{690, 401}, {916, 230}, 0},                             // once missed a cell of ring 5 at a corner
        {middle + Vec2(-300, -280), middle + Vec2(310, 270), 0}, // across the centre
        {middle + Vec2(-330, 200), middle + Vec2(330, 203), 7},  // a chord over the fine rings
        {middle + Vec2(-20, -250), middle + Vec2(35, 300), 7},
        {middle + Vec2(200, -10), middle + Vec2(-60, 290), 3.3F},
    };
    for (const auto& [from, to, turn] : strokes) {
        GenerateLevel();
        RotateWorld(1, turn);
        game.button_down(from);
        game.move_to(to);
        game.button_up();
        // Sampled far finer than any crossing that a pointer could make.
        std::set<int> crossed;
        constexpr int samples = 200000;
        for (int sample = 0; sample <= samples; ++sample) {
            const int index = painting.cell_under(glm::mix(from, to, static_cast<float>(sample) / samples));
            if (index >= level_index::first_cell && index < level_index::editable_end) {
                crossed.insert(index);
            }
        }
        std::set<int> painted;
        for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
            if (levelArray[static_cast<std::size_t>(index)] != 0) {
                painted.insert(index);
            }
        }
        EXPECT_GT(crossed.size(), 10U);
        EXPECT_EQ(painted, crossed) << "from " << from.x << " " << from.y << " turned " << turn;
        RotateWorld(-1, turn);
    }
    POP_UP_generic::canvas_size_selected = 0;
}

// Every camera move takes the hint texts away, a zoom by the wheel or a key as much as a pan, however many moves
// came before it.
TEST(EditorCamera, EveryMoveRemovesTheHintTexts) {
    EditorPage game;
    const Vec2 middle = Vec2(platform().screen_size()) / 2.0F;
    game.move_to(middle);
    const auto zoom_key = [&](char key) {
        game.key_down(key_for(key));
        game.frames(2);
        game.key_up(key_for(key));
    };
    const auto pan = [&](MouseButton button) {
        game.button_down(middle, button);
        game.move_to(middle + Vec2(40, 0));
        game.button_up(button);
    };
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"wheel", [&] { game.turn_wheel(1); }},
        {"wheel out", [&] { game.turn_wheel(-1); }},
        {"t", [&] { zoom_key('t'); }},
        {"y", [&] { zoom_key('y'); }},
        {"middle button", [&] { pan(MouseButton::middle); }},
        {"space bar",
         [&] {
             game.key_down(Key::space);
             pan(MouseButton::left);
             game.key_up(Key::space);
         }},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, move] : moves) {
            POP_UP_generic::create_editor_pallette_text();
            POP_UP_generic::create_editor_menu_text();
            ASSERT_TRUE(POP_UP_generic::editor_pallette_text_exists() && POP_UP_generic::editor_menu_text_exists());
            const Vec3 before = EditorPage::camera_place();
            move();
            EXPECT_NE(EditorPage::camera_place(), before) << name;
            EXPECT_FALSE(POP_UP_generic::editor_pallette_text_exists()) << name << " in round " << round;
            EXPECT_FALSE(POP_UP_generic::editor_menu_text_exists()) << name << " in round " << round;
        }
    }
    EXPECT_EQ(painted_cells(), 0);
}

// A tap or a click only shows the panels again: one that changes no cell keeps the hint texts and the open palette.
// A pointer that moves while it paints hides the panels, until it lets go.
void only_a_moving_stroke_hides_the_panels(EditorPage& game) {
    const auto palette_shown = [] { return inspect_screen().control("slot 0") != nullptr; };
    ASSERT_TRUE(game.press("pencil"));
    auto& painting = *PaintListener::find();
    SetWedge(jump, Utilities::cell_index(5, 2));
    POP_UP_generic::create_editor_pallette_text();
    struct Tap {
        const char* what;
        CELL_ID kind;
        Vec2 place;
    };
    for (const auto& [what, kind, place] : {Tap{"erasing an empty cell", CELL_ID::NONE, EditorPage::screen_of(4, 0)},
                                            Tap{"beyond the canvas", CELL_ID::NORMAL, EditorPage::screen_of(12, 0)},
                                            Tap{"the kind there", CELL_ID::JUMP, EditorPage::screen_of(5, 2)}}) {
        painting.SetMaterialIndex(kind);
        game.click(place);
        game.frames(2);
        EXPECT_TRUE(POP_UP_generic::editor_pallette_text_exists()) << what;
        EXPECT_TRUE(palette_shown()) << what;
    }
    EXPECT_EQ(painted_cells(), 1);

    painting.SetMaterialIndex(CELL_ID::NORMAL);
    game.button_down(EditorPage::screen_of(3, 0));
    game.move_to(EditorPage::screen_of(3, 4));
    EXPECT_FALSE(palette_shown()) << "while the stroke moves";
    game.button_up();
    EXPECT_TRUE(palette_shown());
    EXPECT_GT(painted_cells(), 1);
}

TEST(EditorPainting, OnlyAMovingStrokeHidesThePanels) {
    EditorPage game;
    only_a_moving_stroke_hides_the_panels(game);
}

// The pan state stops painting and lets the pointer drag the camera; choosing a kind paints with it again.
TEST(EditorStates, ThePanStateDragsTheCameraUntilAKindIsChosen) {
    EditorPage game;
    auto& states = *LevelEditorInteractionManager::find();
    ASSERT_TRUE(POP_UP_generic::palette_toggle(0) && POP_UP_generic::palette_toggle(0)->on());
    states.ChangeToPanState();
    for (int slot = 0; slot < palette_slots::slot_count; ++slot) {
        const Toggle* toggle = POP_UP_generic::palette_toggle(slot);
        EXPECT_FALSE(toggle && toggle->on()) << "slot " << slot;
    }
    game.drag(EditorPage::screen_of(3, 0), EditorPage::screen_of(3, 16), 5);
    EXPECT_EQ(painted_cells(), 0);
    EXPECT_NE(EditorPage::camera_place().y, 0);

    states.ChangeToPaintState(jump);
    EXPECT_EQ(states.state(), INTERACTION_STATE::PAINT);
    game.click(EditorPage::screen_of(3, 0));
    EXPECT_EQ(EditorPage::cell(3, 0), jump);
    states.ChangeToPanState();
    states.ChangeToPanState();
    game.click(EditorPage::screen_of(3, 1));
    EXPECT_EQ(EditorPage::cell(3, 1), jump) << "the pan button twice is back to painting the same kind";
    states.ChangeToPaintState(normal);
}

// Moving the camera shows the tutorial's second card; painting counts the cells of the first and the eighth.
TEST(EditorTutorial, TheCameraAndThePaintingMoveTheirStagesOn) {
    EditorPage game;
    int stage_done = -1;
    EventsManager::AddListener<CreateTutorialStageDoneEvent>(
        world().persistent(), [&](const CreateTutorialStageDoneEvent& done) { stage_done = done.stage; });
    TUTORIALS::tutorial_create_index = 1;
    TUTORIALS::num_segments_drawn = 0;
    POP_UP_generic::canvas_size_selected = 1;
    game.drag(EditorPage::screen_of(2, right_of_centre), EditorPage::screen_of(19, right_of_centre), 3);
    EXPECT_EQ(stage_done, 1);

    TUTORIALS::tutorial_create_index = 2;
    game.turn_wheel(1);
    EXPECT_EQ(TUTORIALS::tutorial_create_index, 3);
    TUTORIALS::tutorial_create_index = 0;
    TUTORIALS::num_segments_drawn = 0;
    POP_UP_generic::canvas_size_selected = 0;
}

/// The phone edition: one finger paints, by the phases of its touch.
class PhoneEditor : public EditorPage {
public:
    PhoneEditor() : EditorPage(Options{.phone = true}) {}

    void touch(std::int64_t finger, input_event::TouchChange::Kind kind, Vec2 place) {
        machine().send(input_event::TouchChange{finger, kind, place});
        frames(1);
    }
};

// A tap paints when the finger lifts; a touch that begins on the interface never paints, nor one in the pan state.
TEST(PhoneEditorPainting, ATapPaintsOnLiftingAndATouchFromThePlateNever) {
    PhoneEditor game;
    game.button_down(EditorPage::screen_of(3, 5));
    game.frames(3);
    EXPECT_EQ(EditorPage::cell(3, 5), 0) << "a still finger paints nothing";
    game.button_up();
    EXPECT_EQ(EditorPage::cell(3, 5), normal);

    game.drag(EditorPage::control_point("back"), EditorPage::screen_of(4, 0), 5);
    game.frames(30);
    EXPECT_EQ(painted_cells(), 1);

    // The pan button lets the finger drag the camera instead.
    auto& states = *LevelEditorInteractionManager::find();
    states.ChangeToPanState();
    game.drag(EditorPage::screen_of(3, 0), EditorPage::screen_of(3, 16), 5);
    EXPECT_EQ(painted_cells(), 1);
    EXPECT_GT(EditorPage::camera_place().y, 0) << "the disc follows the finger down";
    states.ChangeToPanState();
}

TEST(PhoneEditorPainting, OnlyAMovingFingerHidesThePanels) {
    PhoneEditor game;
    only_a_moving_stroke_hides_the_panels(game);
}

// Two fingers pan by their midpoint and zoom by their spread, within the limits, and paint nothing.
TEST(PhoneEditorCamera, TwoFingersPinchAndPanWithinTheLimits) {
    using Kind = input_event::TouchChange::Kind;
    PhoneEditor game;
    const Vec2 middle = Vec2(platform().screen_size()) / 2.0F;
    game.touch(0, Kind::down, middle - Vec2(20, 0));
    game.touch(1, Kind::down, middle + Vec2(20, 0));
    game.touch(1, Kind::move, middle + Vec2(4000, 0));
    EXPECT_FLOAT_EQ(EditorPage::camera_place().z, CameraController::max_zoom);
    game.touch(1, Kind::move, middle + Vec2(20, 0));
    EXPECT_FLOAT_EQ(EditorPage::camera_place().z, CameraController::start_zoom);
    game.touch(0, Kind::move, middle + Vec2(-20, 3000));
    game.touch(1, Kind::move, middle + Vec2(20, 3000));
    EXPECT_FLOAT_EQ(EditorPage::camera_place().y, -CameraController::panBoundary);
    game.touch(1, Kind::up, middle + Vec2(20, 3000));
    game.touch(0, Kind::up, middle + Vec2(-20, 3000));
    EXPECT_EQ(painted_cells(), 0);
}

} // namespace
} // namespace zuv
