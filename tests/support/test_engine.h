#pragma once

#include "engine/engine.h"
#include "engine/platform/scripted_player.h"
#include "support/temporary_folder.h"

namespace zuv {

/// Something that runs on a headless platform, with a player to work it. Unless the setup names a data folder it gets
/// a temporary one.
template <typename Program>
class Headless : public ScriptedPlayer {
protected:
    template <typename... Args>
    explicit Headless(HeadlessPlatform::Setup setup, const Args&... args)
        : Headless(prepare(std::move(setup)), args...) {}

private:
    struct Prepared {
        std::unique_ptr<TemporaryFolder> folder;
        std::unique_ptr<HeadlessPlatform> machine;
    };

    static Prepared prepare(HeadlessPlatform::Setup setup) {
        auto folder = std::make_unique<TemporaryFolder>();
        if (setup.data_folder.empty()) {
            setup.data_folder = folder->path();
        }
        return {std::move(folder), std::make_unique<HeadlessPlatform>(std::move(setup))};
    }

    template <typename... Args>
    explicit Headless(Prepared prepared, const Args&... args)
        : ScriptedPlayer(*prepared.machine),
          folder_(std::move(prepared.folder)),
          program_(args..., std::move(prepared.machine)) {}

    std::unique_ptr<TemporaryFolder> folder_;
    Program program_;
};

/// The bare engine with one empty scene.
class TestEngine : public Headless<Engine> {
public:
    explicit TestEngine(HeadlessPlatform::Setup setup = {}) : Headless(std::move(setup)) {}

    Node& scene = world().add_scene("Test");
};

} // namespace zuv
