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
#include "Game/World/WorldPackageSystem.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
uint32_t g_fakeMilliseconds = 0;
uint32_t FakeClock()
{
    return g_fakeMilliseconds;
}

void ExpectSameState(const RandomStream& actual, const RandomStream& expected)
{
    EXPECT_EQ(actual.GetSeed(), expected.GetSeed());
    EXPECT_EQ(actual.GetIy(), expected.GetIy());
    for (int32_t i = 0; i < RandomStream::kTableSize; ++i)
        EXPECT_EQ(actual.GetTableEntry(i), expected.GetTableEntry(i)) << "entry " << i;
}

bool AreCoreSystemsGone()
{
    return g_errorDialog == nullptr && g_frameClock == nullptr && g_determinilisticFloatingPointControl == nullptr &&
           g_pools == nullptr && g_output == nullptr && g_dataSystem == nullptr && g_randomStream == nullptr &&
           g_userFilePathInfo == nullptr && g_profiler == nullptr && g_settingSystem == nullptr &&
           g_counters == nullptr && g_selectStringDialog == nullptr && g_core == nullptr && g_stringSystem == nullptr;
}

bool ArePlatformSystemsGone()
{
    return g_specialKeys == nullptr && g_platformClipboard == nullptr && g_inputSystem == nullptr &&
           g_memory == nullptr && g_fileSystem == nullptr && g_timeSystem == nullptr && g_threadSystem == nullptr &&
           g_coreApp == nullptr && g_profilerLibraryLoader == nullptr;
}
}

TEST(SystemOrderTest, EveryLayerFillsItsPointersAndItsDestructionEmptiesThem)
{
    ASSERT_TRUE(AreCoreSystemsGone());
    ASSERT_TRUE(ArePlatformSystemsGone());

    CreateCoreSystems();
    EXPECT_NE(g_errorDialog, nullptr);
    EXPECT_NE(g_selectStringDialog, nullptr);
    ASSERT_NE(g_core, nullptr);
    EXPECT_FALSE(g_core->IsGameSetup());
    EXPECT_EQ(g_core->GetStepCount(), 0u);
    EXPECT_NE(g_frameClock, nullptr);
    ASSERT_NE(g_determinilisticFloatingPointControl, nullptr);
    EXPECT_FALSE(g_determinilisticFloatingPointControl->IsLocked());
    ASSERT_NE(g_pools, nullptr);
    EXPECT_EQ(g_pools->Count(), 0);
    EXPECT_NE(g_output, nullptr);
    ASSERT_NE(g_profiler, nullptr);
    EXPECT_FALSE(g_profiler->IsConnected());
    EXPECT_NE(g_dataSystem, nullptr);
    ASSERT_NE(g_settingSystem, nullptr);
    EXPECT_EQ(g_settingSystem->GroupCount(), 0);
    ASSERT_NE(g_counters, nullptr);
    EXPECT_EQ(g_counters->CounterCount(), 0);
    EXPECT_NE(g_stringSystem, nullptr);
    ASSERT_NE(g_randomStream, nullptr);
    ExpectSameState(*g_randomStream, RandomStream());
    EXPECT_EQ(g_randomStream->GetSeed(), RandomStream().GetSeed());
    ASSERT_NE(g_userFilePathInfo, nullptr);
    EXPECT_EQ(g_userFilePathInfo->mode, UserFilePathInfo::kModeUnset);
    EXPECT_TRUE(g_userFilePathInfo->appFolderName.IsEmpty());

    CreatePlatformSystems(nullptr);
    EXPECT_NE(g_fileSystem, nullptr);
    EXPECT_NE(g_timeSystem, nullptr);
    ASSERT_NE(g_threadSystem, nullptr);
    EXPECT_EQ(g_threadSystem->MainThreadId(), ThreadSystem::kNoThreadId);
    EXPECT_NE(g_coreApp, nullptr);
    EXPECT_NE(g_memory, nullptr);
    EXPECT_NE(g_profilerLibraryLoader, nullptr);
    EXPECT_NE(g_specialKeys, nullptr);
    EXPECT_NE(g_platformClipboard, nullptr);
    EXPECT_NE(g_inputSystem, nullptr);

    CreateRenderSystems();
    CreateGameSystems();
    EXPECT_NE(g_soundSettings, nullptr);
    EXPECT_NE(g_worldPackageSystem, nullptr);
    RegisterSettings();
    RegisterCounters();
    EXPECT_EQ(g_counters->CounterCount(), 5);
    const char* const groupNames[] = {"User", "User-Input", "Counters", "Profiler", "Sound"};
    ASSERT_EQ(g_settingSystem->GroupCount(), 5);
    for (int32_t i = 0; i < g_settingSystem->GroupCount(); ++i)
        EXPECT_STREQ(g_settingSystem->GetGroup(i)->GetName(), groupNames[i]);

    TeardownCoreAndGame();
    UnregisterCounters();
    UnregisterSettings();
    EXPECT_EQ(g_counters->CounterCount(), 0);
    for (int32_t i = 0; i < g_settingSystem->GroupCount(); ++i)
        EXPECT_EQ(g_settingSystem->GetGroup(i)->SettingCount(), 0) << groupNames[i];
    DestroyGameSystems();
    EXPECT_EQ(g_soundSettings, nullptr);
    EXPECT_EQ(g_worldPackageSystem, nullptr);
    DestroyRenderSystems();

    DestroyPlatformSystems();
    EXPECT_TRUE(ArePlatformSystemsGone());
    EXPECT_NE(g_output, nullptr);
    DestroyCoreSystems();
    EXPECT_TRUE(AreCoreSystemsGone());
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
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.milliseconds);
        CreateCoreSystems();
        CreatePlatformSystems(nullptr);
        EXPECT_FALSE(g_core->IsGameSetup());

        // The program entry makes the sound system, the game layer the world package system, and the
        // data system is rooted before the set-up.
        SafeAssign(&g_soundSystem, new OpenAlSoundSystem(OpenAlOutput::Loopback));
        SafeAssign(&g_worldPackageSystem, new WorldPackageSystem());
        g_dataSystem->SetupFileSystem(KESTU_DATA_DIR);

        g_fakeMilliseconds = item.milliseconds;
        SetMillisecondClock(&FakeClock);
        SetupCoreAndGame();
        SetMillisecondClock(nullptr);
        EXPECT_GT(g_soundSystem->SoundDefSetCount(), 0);
        EXPECT_GT(g_worldPackageSystem->GetWorldDatas().Count(), 0);

        EXPECT_EQ(g_threadSystem->MainThreadId(), g_threadSystem->CurrentThreadId());
        RandomStream expected;
        expected.SetSeed(item.seed);
        ExpectSameState(*g_randomStream, expected);
        // The floating-point span is closed again, so the core's destruction finds it unlocked.
        EXPECT_FALSE(g_determinilisticFloatingPointControl->IsLocked());
        EXPECT_TRUE(g_core->IsGameSetup());

        TeardownCoreAndGame();
        EXPECT_EQ(g_soundSystem->SoundDefSetCount(), 0);
        EXPECT_EQ(g_worldPackageSystem->GetWorldDatas().Count(), 0);
        g_dataSystem->TeardownProvider();
        delete g_soundSystem;
        g_soundSystem = nullptr;
        delete g_worldPackageSystem;
        g_worldPackageSystem = nullptr;
        DestroyPlatformSystems();
        DestroyCoreSystems();
    }
}
