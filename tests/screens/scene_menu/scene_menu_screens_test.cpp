/*
 * Drives the settings, shop and profile screens as a player would, by pressing controls by name,
 * and then checks captions, stored preferences, the progress file and the account. The fixture
 * starts a game with the carousel on and a data folder of its own, and open() lays one screen over
 * the menu. What a press stores is read back from the disk, apart from the running game's own
 * copy. Some of the state is global and outlives a game, so a test that changes the unlock values
 * or the player's name has to leave them as the next test expects them.
 */
#include "core/level/preference_keys.h"
#include "core/status/scene_names.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text.h"
#include "menu/select/level_select_manager.h"
#include "menu/select/world_select_manager.h"
#include "online/wrapper/account_file.h"
#include "online/wrapper/game_service.h"
#include "screens/scene_menu/settings_screen.h"
#include "state/files/cipher.h"
#include "state/files/save_keeper.h"
#include "state/levels/worlds.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"
#include "ui/screens/screen_stack.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

/// The game started for the scene-built menu, past its first intro, with one of those screens opened over it.
class SceneMenu : public testing::Test {
protected:
    // The additive load keeps the menu loaded underneath, and the 70 frames let the opened screen
    // settle before a test presses or reads anything.
    void open(const char* screen) {
        game.pass_the_first_intro();
        world().load_scene(screen, World::Load::additive);
        game.frames(70);
    }

    // Looks in one scene only, and reads the node's caption child if there is one, otherwise the
    // node's own text, so it serves buttons and plain labels alike. A missing node, or one without
    // text, gives "(none)", which fails a comparison with a readable message. The scene itself
    // must be loaded, because its pointer is used directly.
    std::string text_of(const char* scene, const char* name) const {
        // A control's text is its caption.
        const Node* found = world().find_scene(scene)->find(name);
        const Node* caption = found ? found->find("caption") : nullptr;
        const Text* text = caption ? caption->get<Text>() : found ? found->get<Text>() : nullptr;
        return text ? text->text() : "(none)";
    }

    /// The preferences as the next start would read them.
    Preferences saved() const { return Preferences(folder.path() / "preferences.json"); }

    // Declared before the game, which takes its path: members are destroyed in reverse order, so
    // the folder outlasts the game that writes into it.
    TemporaryFolder folder;
    TestGame game{{.data_dir = folder.path(), .carousel = true}};
};

TEST_F(SceneMenu, EachMusicSwitchStoresOffAtItsFirstPressAndOnAtTheNextSavedAtOnce) {
    open(scene_names::settings);
    for (const MusicLayerSwitch& layer : music_layer_switches) {
        ASSERT_TRUE(game.press(layer.control)) << layer.control;
        game.frames();
        EXPECT_EQ(text_of(scene_names::settings, layer.control), "Off") << layer.control;
        // saved() reads the file afresh, so a 0 shows that the press itself reached the disk; the
        // fallback of -1 would show that the key was never written.
        EXPECT_EQ(saved().get_int(layer.preference_key, -1), 0) << layer.control;
    }
    // The loop has already switched this layer off, so this is its second press.
    ASSERT_TRUE(game.press("kick"));
    game.frames();
    EXPECT_EQ(text_of(scene_names::settings, "kick"), "On");
    EXPECT_EQ(saved().get_int(GlobalSettings::KICK_DRUM_ENABLED_SAVE_KEY, -1), 1);
}

TEST_F(SceneMenu, ResettingAsksOnceMoreThenEmptiesThePreferencesTheProgressFileAndTheStoredAccount) {
    open(scene_names::settings);
    ASSERT_TRUE(game.press("kick"));
    game.frames();
    // A key other than those of the music switches, to show that the reset empties more than the
    // switches' own settings.
    preferences().set_int("language", 3);
    SaveDataManager::earn_bits(250);
    SaveDataManager::Save_offline_level_progress();
    // Puts the 250 bits on disk before the reset, so that the empty entry found afterwards is the
    // reset's work and not a file that was never filled.
    ASSERT_TRUE(SaveKeeper::find()->flush());
    GameServiceManager::account_file::store("Marguerite");
    ASSERT_TRUE(game.press("reset"));
    game.frames();
    EXPECT_TRUE(preferences().has("language")) << "the first press only asks";
    ASSERT_TRUE(game.press("confirm reset"));
    game.frames(2);
    ASSERT_TRUE(SaveKeeper::find()->flush());

    EXPECT_FALSE(saved().has("language"));
    EXPECT_FALSE(saved().has(GlobalSettings::KICK_DRUM_ENABLED_SAVE_KEY));
    EXPECT_EQ(text_of(scene_names::settings, "kick"), "On") << "a key no longer stored counts as on";
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), 0);
    // The file must still exist after the reset. It is stored encrypted, so it is decrypted and
    // parsed first, and the entry must then equal a newly constructed one.
    const std::optional<std::string> progress = read_file(folder.path() / "3.dat");
    ASSERT_TRUE(progress);
    EXPECT_EQ(ProgressSaveEntry::from_json(EncryptionHelper::Decrypt(*progress).value_or("")), ProgressSaveEntry{});
    EXPECT_EQ(GameServiceManager::account_file::user_name(), std::nullopt) << "the next start offers no account";
}

TEST_F(SceneMenu, LoggingOutForgetsTheStoredAccountAndItsName) {
    open(scene_names::settings);
    GameServiceManager::account_file::store("Marguerite");
    // The account is kept twice, in its file and as a name in memory; both are set so that the
    // press is seen to clear both.
    GameServiceManager::playerName = "Marguerite";
    ASSERT_TRUE(game.press("log out"));
    game.frames();
    EXPECT_EQ(GameServiceManager::account_file::user_name(), std::nullopt);
    EXPECT_EQ(GameServiceManager::playerName, "");
}

TEST_F(SceneMenu, TheDebugSteppersChangeTheSelectScreensUnlockValuesAndShowThem) {
    open(scene_names::settings);
    EXPECT_FALSE(game.press("world up")) << "folded until asked for";
    ASSERT_TRUE(game.press("fold debug"));
    game.frames();
    const int worlds = SaveDataManager::GetNumberOfWorlds();
    // Presses once more than there are worlds: from 0, the last press finds the value at its upper
    // bound and must leave it there.
    for (int i = 0; i <= worlds; ++i) {
        ASSERT_TRUE(game.press("world up"));
        game.frames();
    }
    // From 0, the step down is held at 0 and the step up gives 1; without the lower bound the pair
    // would end at 0 again.
    ASSERT_TRUE(game.press("level down"));
    game.frames();
    ASSERT_TRUE(game.press("level up"));
    game.frames();
    EXPECT_EQ(WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE, worlds);
    EXPECT_EQ(text_of(scene_names::settings, "world index"), std::to_string(worlds));
    EXPECT_EQ(LevelSelectManager::MINIMUM_LEVEL_UNLOCK_VALUE, 1);
    EXPECT_EQ(text_of(scene_names::settings, "level index"), "1");
    // These values belong to no game object, so they would carry over into later tests.
    WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE = 0;
    LevelSelectManager::MINIMUM_LEVEL_UNLOCK_VALUE = 0;
}

TEST_F(SceneMenu, TheBackControlLeavesForTheScreenBeneathAndUnloadsItsScene) {
    // Loaded before the shop, this screen lies directly beneath it in the stack and is the one
    // that back has to uncover.
    world().define_scene("Beneath", [](Node& scene) { scene.add<GameUIScreen>(); });
    world().load_scene("Beneath", World::Load::additive);
    open(scene_names::shop);
    // The start screen that the game opens on stays at the bottom.
    const int open_screens = ScreenStackManager::size();
    ASSERT_GE(open_screens, 2);
    ASSERT_TRUE(game.press("back"));
    // The leaving screen gets 150 frames to close before its scene and its place in the stack are
    // checked.
    game.frames(150);
    EXPECT_EQ(world().find_scene(scene_names::shop), nullptr);
    ASSERT_EQ(ScreenStackManager::size(), open_screens - 1);
    EXPECT_TRUE(ScreenStackManager::GetActiveScreen()->node().active());
    ScreenStackManager::ResetStack();
}

TEST(SceneMenuUnlocks, TheWorldIndexStaysWithinTheBuiltInWorldsAndTheLevelIndexAtZeroOrAbove) {
    const int worlds = SaveDataManager::GetNumberOfWorlds();
    struct Case {
        int value;
        int direction;
        int world;
        int level;
    };
    // Both functions step from the same value. At the top, worlds + 1 is held to worlds for the
    // world but allowed for the level, which has no upper bound here; at 0 a step down leaves both
    // at 0. The step from 5 to 4 expects at least four built-in worlds.
    for (const Case& c : {Case{0, -1, 0, 0}, Case{0, 1, 1, 1}, Case{worlds, 1, worlds, worlds + 1},
                          Case{worlds - 1, 1, worlds, worlds}, Case{5, -1, 4, 4}}) {
        EXPECT_EQ(stepped_world_unlock(c.value, c.direction), c.world) << c.value << " " << c.direction;
        EXPECT_EQ(stepped_level_unlock(c.value, c.direction), c.level) << c.value << " " << c.direction;
    }
}

TEST_F(SceneMenu, TheShopAddsTheBitsOfTheOfferAndItsCounterShowsThem) {
    open(scene_names::shop);
    // The purchase is measured against the earlier balance, so bits left over from another test do
    // not matter.
    const int before = SaveDataManager::GetCurrencyCollected();
    ASSERT_TRUE(game.press("bits 1000"));
    game.frames();
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), before + 1000);
    const ScreenContents shown = inspect_screen();
    const std::string balance = std::to_string(before + 1000);
    // The counter is found by its value, not by its name, and the whole text has to match, so a
    // longer number that contains the balance does not count.
    EXPECT_TRUE(std::ranges::any_of(shown.texts, [&](const auto& text) { return text.text == balance; }));
}

TEST_F(SceneMenu, TheProfileShowsThePlayersNameAsItStands) {
    // The name holds a format placeholder and markup tags; if either were interpreted, the caption
    // would differ from the name.
    GameServiceManager::playerName = "{0} <b>Ada</b>";
    open(scene_names::profile);
    EXPECT_EQ(text_of(scene_names::profile, "profile name"), "{0} <b>Ada</b>");
    GameServiceManager::playerName.clear();
}

TEST_F(SceneMenu, AProfileWithNoNamedAccountAsksForOne) {
    // Holds only while playerName is empty, so a test that sets a name must clear it before it
    // ends.
    open(scene_names::profile);
    EXPECT_EQ(text_of(scene_names::profile, "profile name"), Text_Data::SETUP_please_create_account);
}

TEST(SceneMenuWithoutCarousel, HasNoneOfTheScreensSoNoShopGivesBitsAway) {
    const TemporaryFolder folder;
    // The fixture turns the carousel on, so this test builds its own game with that option left at
    // its default. Asking for the shop's scene must then leave no such scene loaded.
    TestGame game{{.data_dir = folder.path()}};
    game.pass_the_first_intro();
    for (const char* screen : {scene_names::settings, scene_names::shop, scene_names::profile}) {
        world().load_scene(screen, World::Load::additive);
    }
    game.frames(5);
    EXPECT_EQ(world().find_scene(scene_names::shop), nullptr);
    EXPECT_EQ(inspect_screen().control("bits 1000"), nullptr);
}

} // namespace
} // namespace zuv
