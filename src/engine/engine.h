#pragma once

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/signal.h"
#include "engine/scene/world.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/pointer.h"

#include <memory>

namespace zuv {

/// Owns the parts of the engine and runs the frames. There is one at a time. Game code reaches each part through the
/// function of its name, such as `world()` or `input()`, and so seldom needs this header.
class Engine {
public:
    explicit Engine(std::unique_ptr<Platform> platform);
    ~Engine();

    /// One 60th of a second: input, the steps that are due, the pointer, the frame and its end. Draws nothing.
    void frame();
    /// Runs frames at their pace, and shows as many pictures as there is time for, until the game quits.
    void run();

    /// The game ends after this frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// At the start of every frame: the place to hand over what other threads or the network have finished.
    Signal<> polling;
    /// Once at the end, while the scenes are still whole.
    Signal<> closing;

private:
    friend Platform& platform();
    friend Random& rng();
    friend Preferences& preferences();
    friend Input& input();
    friend Pointer& pointer();
    friend Renderer& renderer();
    friend Http& http();
    friend FileWriter& file_writer();

    /// The first member, so that the others can reach the engine while they are made and destroyed.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    } registration_{*this};

    std::unique_ptr<Platform> platform_;
    Random random_;
    Preferences preferences_;
    Input input_;
    Pointer pointer_;
    Audio audio_;
    Http http_;
    FileWriter file_writer_;
    Renderer renderer_;
    World world_;
    bool quitting_ = false;
};

Engine& engine();

} // namespace zuv
