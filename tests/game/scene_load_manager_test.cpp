/*
 * Drives the scene loader through held, overlapping, repeated, failing and additive requests. The
 * registered builders note the name of each scene they build in built, so a test sees which scenes
 * were made and in what order. Requests only start work, and frames must run before their results
 * can be read.
 */
#include "game/start/scene_load_manager.h"

#include "engine/routine/time.h"
#include "engine/tween/tweens.h"
#include "game/start/dont_destroy.h"
#include "kit/time_manager.h"
#include "support/stand_in_test.h"

using testing::ElementsAre;

class SceneLoadManagerTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        for (const char* name : {"Home", "GamePlayBeat", "Level_3"})
            Scenes::Register(name, [this](Object& root) { built.push_back(root.Name()); });
        // The loader and the time manager sit on an object that outlives scene loads, since the
        // loader must still be there after the scene it replaces.
        Spawn([this](Object& kept) {
            kept.Add<DontDestroy>();
            kept.Add<TimeManager>();
            loader = kept.Add<SceneLoadManager>();
        });
        RunFrames();
    }

    Ref<SceneLoadManager> loader;
    std::vector<std::string> built;
};

TEST_F(SceneLoadManagerTest, AHeldSceneWaitsAndItsReleasePutsTimeAndTweensStraight) {
    TimeManager::Instance()->SetPause(true);
    // Lasts 100 s, so if it is gone after the release, it was killed and had not simply finished.
    const Tween tween = Tweens::Scale(loader->GetTransform(), 2.f, 100);
    loader->LoadSceneStart();
    RunSeconds(1);
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(tween.IsActive());

    loader->ActiveSceneStart();
    RunFrames(3);
    EXPECT_THAT(built, ElementsAre("Home"));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(loader->GetSceneInfo("Home"));
}

TEST_F(SceneLoadManagerTest, RequestsCloseTogetherEndInTheLastAndLeaveTheLoaderUsable) {
    // Tries the second request from 0 to 4 frames after the first, so that it meets the load at
    // different stages. Home, asked for twice, is built once, and the later scene always comes
    // after it.
    for (int framesApart = 0; framesApart < 5; ++framesApart) {
        built.clear();
        loader->LoadSceneHome();
        loader->LoadSceneHome();
        RunFrames(framesApart);
        loader->LoadSceneGameBeat();
        RunFrames(6);
        EXPECT_THAT(built, ElementsAre("Home", "GamePlayBeat")) << framesApart;
        EXPECT_FALSE(loader->IsLoading());
    }
}

TEST_F(SceneLoadManagerTest, ASceneCanBeReloadedWhileItsEndCallbackIsStillDue) {
    loader->LoadSceneLevel(3, {.delayTimeCallbackEndLoadScene = 5});
    RunSeconds(1);
    // The end callback of the first load is still 4 s away. It must not make the loader count as
    // busy and refuse the same scene.
    loader->LoadCurrentScene();
    RunFrames(3);
    EXPECT_THAT(built, ElementsAre("Level_3", "Level_3"));
}

TEST_F(SceneLoadManagerTest, BadRequestsAreLoggedAndChangeNothing) {
    loader->LoadSceneLevel(4);
    // Asked twice so that the error comes twice: a failed request must not stay behind as a
    // pending one that swallows the next.
    loader->LoadSceneLevel(4);
    loader->LoadSceneHome({.useTransitionFX = true});
    // Home is registered but was never loaded, so there is nothing to unload.
    loader->UnloadSceneWithName("Home");
    RunFrames(5);
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(Logged(Log::Level::Error, "Scene Level_4 is Null"), 2);
    EXPECT_EQ(Logged(Log::Level::Error, "Scene Home does not exist"), 1);
}

TEST_F(SceneLoadManagerTest, AnAddedSceneCanBeUnloaded) {
    // Additive, so that another scene remains when Home goes. The callback checks for itself that
    // the scene is already gone when it is called.
    loader->LoadSceneHome({.loadSceneMode = LoadSceneMode::Additive});
    RunFrames(3);
    bool unloaded = false;
    loader->UnloadSceneWithName("Home", [&] { unloaded = !Scenes::IsLoaded("Home"); });
    RunFrames(3);
    EXPECT_TRUE(unloaded);
}
