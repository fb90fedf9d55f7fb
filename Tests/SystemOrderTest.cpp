#include "SystemOrder.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/Memory.h"
#include "Core/Debug/Profiler.h"
#include "Core/File/FileSystem.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Input/InputSystem.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshBlender.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/StringSystem.h"
#include "Core/Time/FrameClock.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Core.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SafePtr.h"
#include "Core/Utility/SettingGroup.h"
#include "Core/Utility/SettingSystem.h"
#include "Core/Utility/ThreadSystem.h"
#include "CorePlatform/Dialog/SelectStringDialog.h"
#include "CorePlatform/OpenAl/OpenAlSoundSystem.h"
#include "CorePlatform/Posix/ErrorDialog.h"
#include "CorePlatform/Sdl/SdlSpecialKeys.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Buff/BuffTextureSource.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Render/SplashScreen.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackageSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ProgramSystems.h"
#include "Support/RecordingMeshResourceSystem.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The game slots registered for each signal type, the types without any left out.
std::vector<std::string> RegisteredSlotTypes()
{
    std::vector<std::string> types;
    for (int32_t i = 0; i < kGameSignalTypeCount; ++i)
    {
        const GameSignalType type = static_cast<GameSignalType>(i);
        if (g_gameSlots->GetSlots(type).Count() > 0)
            types.push_back(ToString(type));
    }
    return types;
}

uint32_t g_systemOrderFakeMilliseconds = 0;
uint32_t SystemOrderFakeClock()
{
    return g_systemOrderFakeMilliseconds;
}

void ExpectSameState(const RandomStream& actual, const RandomStream& expected)
{
    EXPECT_EQ(actual.GetSeed(), expected.GetSeed());
    EXPECT_EQ(actual.GetIy(), expected.GetIy());
    for (int32_t i = 0; i < RandomStream::kTableSize; ++i)
        EXPECT_EQ(actual.GetTableEntry(i), expected.GetTableEntry(i)) << "entry " << i;
}

// What the set-up works on in a program without a render device: the core, platform and game
// systems; the sound system and the fonts, which the program entry makes; the device side's mesh
// resource system, when there is one; the data system rooted at the data folder. The reports made
// meanwhile are recorded.
class UndrawnProgramSystems
{
public:
    UndrawnProgramSystems()
    {
        CreateCoreSystems();
        g_output->AddHook(&reports);
        CreatePlatformSystems(nullptr);
        SafeAssign(&g_soundSystem, new OpenAlSoundSystem(OpenAlOutput::Loopback));
        SafeAssign(&g_fontSystem, new FontSystem());
        meshResources.emplace();
        CreateGameSystems();
        g_dataSystem->SetupFileSystem(TestPaths::DataDir());
    }

    ~UndrawnProgramSystems()
    {
        DestroyGameSystems();
        g_dataSystem->TeardownProvider();
        delete g_soundSystem;
        g_soundSystem = nullptr;
        delete g_fontSystem;
        g_fontSystem = nullptr;
        DestroyPlatformSystems();
        g_output->RemoveHook(&reports);
        DestroyCoreSystems();
        meshResources.reset();
    }

    UndrawnProgramSystems(const UndrawnProgramSystems&) = delete;
    UndrawnProgramSystems& operator=(const UndrawnProgramSystems&) = delete;

    RecordingOutputHook reports;
    std::optional<RecordingMeshResourceSystem> meshResources;
};
}

// Each step fills the pointers of its own systems and no others; tearing down empties them
// step by step in the reverse order, so every system still finds the ones set up before
// it, the output among them, while it is torn down.
TEST(SystemOrderTest, EachStepFillsItsOwnSystemsAndTeardownEmptiesThemInReverse)
{
    const std::vector<std::string> none;
    const auto setIn = [](std::initializer_list<const std::vector<ProgramSystem>*> lists) {
        return SystemNamesWhere(lists, true);
    };
    const auto emptyIn = [](std::initializer_list<const std::vector<ProgramSystem>*> lists) {
        return SystemNamesWhere(lists, false);
    };
    ASSERT_EQ(SystemsLeftSet(), none);

    CreateCoreSystems();
    EXPECT_EQ(emptyIn({&kCoreSystems}), none);
    EXPECT_EQ(setIn({&kPlatformSystems, &kRenderSystems, &kGameSystems}), none);
    EXPECT_FALSE(g_core->IsGameSetup());
    EXPECT_EQ(g_core->GetStepCount(), 0u);
    EXPECT_FALSE(g_determinilisticFloatingPointControl->IsLocked());
    EXPECT_EQ(g_pools->Count(), 0);
    EXPECT_FALSE(g_profiler->IsConnected());
    EXPECT_EQ(g_settingSystem->GroupCount(), 0);
    EXPECT_EQ(g_counters->CounterCount(), 0);
    ExpectSameState(*g_randomStream, RandomStream());
    EXPECT_EQ(g_userFilePathInfo->mode, UserFilePathInfo::kModeUnset);
    EXPECT_TRUE(g_userFilePathInfo->appFolderName.IsEmpty());

    CreatePlatformSystems(nullptr);
    EXPECT_EQ(emptyIn({&kCoreSystems, &kPlatformSystems}), none);
    EXPECT_EQ(setIn({&kRenderSystems, &kGameSystems}), none);
    EXPECT_EQ(g_threadSystem->MainThreadId(), ThreadSystem::kNoThreadId);

    CreateRenderSystems(nullptr);
    EXPECT_EQ(emptyIn({&kRenderSystems}), none);
    EXPECT_EQ(setIn({&kGameSystems}), none);
    // The drawing process serves the buff override textures.
    EXPECT_NE(GetBuffTextureSource(), nullptr);
    CreateGameSystems();
    EXPECT_EQ(emptyIn({&kCoreSystems, &kPlatformSystems, &kRenderSystems, &kGameSystems}), none);
    RegisterSettings();
    RegisterCounters();
    // The render device's frame rate, the shader system's three, the decal mesh system's six, the five
    // memory counters, seven of the effects, the four transfer counters of each match network end, the
    // client's two of its drawn props, the online-service client's received bytes; and the host world's two
    // path-finder counters, which came with it.
    EXPECT_EQ(g_counters->CounterCount(), 35);
    std::vector<std::string> groupNames;
    for (int32_t i = 0; i < g_settingSystem->GroupCount(); ++i)
        groupNames.push_back(g_settingSystem->GetGroup(i)->GetName());
    EXPECT_EQ(groupNames, kProgramSettingGroupNames);
    // The quality setting of the shadows and their six own.
    EXPECT_EQ(g_settingSystem->GetGroup(0)->SettingCount(), 7);
    // The two dialogs' sizes open the "User" group, the error dialog's first.
    const SettingGroup* user = g_settingSystem->GetGroup(3);
    ASSERT_EQ(user->SettingCount(), 2);
    EXPECT_STREQ(user->GetSetting(0)->GetName(), "ErrorDialogSize");
    EXPECT_STREQ(user->GetSetting(1)->GetName(), "SelectStringDialogSize");
    // Of the debug container's switches only the stored ones are registered: the early four, then
    // the last frame's account and the HUD test state.
    ASSERT_EQ(g_settingSystem->GetGroup(10)->SettingCount(), 6);
    EXPECT_STREQ(g_settingSystem->GetGroup(10)->GetSetting(4)->GetName(), "logLastFrameDrawsAtExit");
    EXPECT_STREQ(g_settingSystem->GetGroup(10)->GetSetting(5)->GetName(), "hudTestState");

    // The game's own slots (its inputs', its client view's) leave the game slots at the end of the
    // teardown, which are destroyed before the game object is.
    EXPECT_NE(RegisteredSlotTypes(), none);
    TeardownCoreAndGame();
    EXPECT_EQ(RegisteredSlotTypes(), none);

    // Unregistering undoes registering: the groups stay, every setting and counter goes.
    UnregisterCounters();
    UnregisterSettings();
    // The host world's two go with the game object.
    EXPECT_EQ(g_counters->CounterCount(), 2);
    // Only the settings the shadows and the post-processing own stay until the objects go: the
    // shadows' quality, the anti-aliasing switch and the water quality.
    for (int32_t i = 0; i < g_settingSystem->GroupCount(); ++i)
        EXPECT_EQ(g_settingSystem->GetGroup(i)->SettingCount(), i < 3 ? 1 : 0) << groupNames[i];

    DestroyGameSystems();
    DestroyRenderSystems();
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(g_settingSystem->GetGroup(i)->SettingCount(), 0) << groupNames[i];
    EXPECT_EQ(setIn({&kRenderSystems, &kGameSystems}), none);
    EXPECT_EQ(GetBuffTextureSource(), nullptr);
    EXPECT_EQ(emptyIn({&kCoreSystems, &kPlatformSystems}), none);
    DestroyPlatformSystems();
    EXPECT_EQ(setIn({&kGameSystems, &kRenderSystems, &kPlatformSystems}), none);
    EXPECT_EQ(emptyIn({&kCoreSystems}), none);
    DestroyCoreSystems();
    EXPECT_EQ(SystemsLeftSet(), none);
}

TEST(SystemOrderTest, SetupRecordsTheMainThreadSeedsFromTheClockAndMarksTheGameSetUp)
{
    struct Case
    {
        uint32_t milliseconds;
        int32_t seed;
    };
    // The clock read as a signed value, made positive; values the generator cannot take become 1.
    const Case cases[] = {
        {12345u, 12345},  {0u, 1},          {0xFFFFFFFFu, 1}, {0xFFFFFFF6u, 10},         {0x7FFFFFFEu, 0x7FFFFFFE},
        {0x7FFFFFFFu, 1}, {0x80000000u, 1}, {0x80000001u, 1}, {0x80000002u, 0x7FFFFFFE},
    };
    const std::vector<std::string> none;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.milliseconds);
        UndrawnProgramSystems systems;
        RecordingMeshResourceSystem& meshResources = *systems.meshResources;
        EXPECT_FALSE(g_core->IsGameSetup());

        g_systemOrderFakeMilliseconds = item.milliseconds;
        SetMillisecondClock(&SystemOrderFakeClock);
        SetupCoreAndGame();
        SetMillisecondClock(nullptr);
        EXPECT_GT(g_soundSystem->SoundDefSetCount(), 0);
        EXPECT_GT(g_brushSystem->BrushSetCount(), 0);
        EXPECT_NE(g_brushSystem->FindBrush("FrontEnd_Button", "SystemOrderTest"), nullptr);
        const BrushAnimation* spinner = g_brushAnimationSystem->FindBrushAnimation("LoadingSpinner", "SystemOrderTest");
        EXPECT_EQ(spinner != nullptr ? spinner->FrameCount() : -1, 10);
        EXPECT_GT(g_worldPackageSystem->GetWorldDatas().Count(), 0);
        // The shipped fonts, the one every text falls back to among them.
        EXPECT_TRUE(g_fontSystem->IsSetup());
        EXPECT_NE(g_fontSystem->FindFont("Debug"), nullptr);
        // Mesh resources are set up, and with them animation references start resolving.
        EXPECT_TRUE(meshResources.IsSetup());
        EXPECT_EQ(meshResources.setupDeviceCount, 1);
        EXPECT_EQ(g_meshAnimationSystem->GetGeneration(), 0);
        // The meshes' pool is ready and the blender's thread runs, its first pass waiting to be collected.
        EXPECT_TRUE(g_meshSystem->GetPool().IsSetup());
        EXPECT_TRUE(g_meshBlender->IsRunning());
        g_meshBlender->CollectJobs();

        EXPECT_EQ(g_threadSystem->MainThreadId(), g_threadSystem->CurrentThreadId());
        RandomStream expected;
        expected.SetSeed(item.seed);
        ExpectSameState(*g_randomStream, expected);
        // The floating-point span is closed again, so the core's destruction finds it unlocked.
        EXPECT_FALSE(g_determinilisticFloatingPointControl->IsLocked());
        EXPECT_TRUE(g_core->IsGameSetup());
        // The shipped constants and definitions, the unit agents the constants name among them.
        EXPECT_TRUE(g_worldConst->IsSetup());
        EXPECT_EQ(g_worldConst->unit.detectionRangeRevealedByAbilityUse, 6.0f);
        EXPECT_EQ(g_worldConst->unit.detectRangeRevealedByAbilityUse.Rows().Count(), 13);
        EXPECT_NE(g_entityDefSystem->GetSingleDef(EntityType::Player), nullptr);
        EXPECT_NE(g_entityDefSystem->GetSingleDef(EntityType::Team), nullptr);
        EXPECT_NE(g_worldConst->unit.buffAgent.GetProxyUnit(), nullptr);

        TeardownCoreAndGame();
        EXPECT_EQ(g_soundSystem->SoundDefSetCount(), 0);
        EXPECT_EQ(g_brushSystem->BrushSetCount(), 0);
        EXPECT_FALSE(g_fontSystem->IsSetup());
        EXPECT_EQ(g_fontSystem->GetResources().Count(), 0);
        EXPECT_EQ(g_brushAnimationSystem->Count(), 0);
        EXPECT_EQ(g_worldPackageSystem->GetWorldDatas().Count(), 0);
        EXPECT_EQ(g_entityDefSystem->GetDefCount(), 0);
        EXPECT_FALSE(g_worldConst->IsSetup());
        EXPECT_FALSE(meshResources.IsSetup());
        EXPECT_EQ(meshResources.teardownDeviceCount, 1);
        EXPECT_FALSE(g_meshBlender->IsRunning());
        EXPECT_FALSE(g_meshSystem->GetPool().IsSetup());
        // The drawing systems are missing by right without a render device: nothing is reported.
        EXPECT_EQ(systems.reports.asserts, none);
    }
}

// A missing system is reported once, when the set-up starts, and the steps that need it are
// skipped both ways while the others run.
TEST(SystemOrderTest, AMissingSystemIsReportedOnceAndItsStepsAreSkippedBothWays)
{
    UndrawnProgramSystems systems;
    delete g_splashScreen;
    g_splashScreen = nullptr;

    SetupCoreAndGame();
    EXPECT_EQ(systems.reports.asserts, std::vector<std::string>{"g_splashScreen != NULL"});
    EXPECT_TRUE(g_core->IsGameSetup());
    EXPECT_TRUE(g_worldConst->IsSetup());

    TeardownCoreAndGame();
    EXPECT_EQ(systems.reports.asserts, std::vector<std::string>{"g_splashScreen != NULL"});
    EXPECT_FALSE(g_worldConst->IsSetup());
}
