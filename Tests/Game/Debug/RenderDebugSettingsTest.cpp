/*
 * Checks the render debug settings from three sides: the defaults read by index, the entries that
 * AddValues puts into a reflection list, and edits made through that list. The list tests look
 * entries up by shown name, so one helper gathers the names in list order and the other turns a
 * name into an index that fits both the names and the list. An OutputCapture, declared ahead of
 * the settings, is asked at the end of each test whether the output was clean.
 */
#include "Game/Debug/RenderDebugSettings.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Support/OutputCapture.h"
#include "Support/SettingValueText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The entries' shown names in order.
Strings ShownEntryNames(const ReflectionValueList& list)
{
    Strings names;
    for (int32_t i = 0; i < list.Count(); ++i)
        names.emplace_back(list[i]->GetName());
    return names;
}

// The first match wins and -1 means absent, which is the expected answer for switches left out of
// the windows. The edit test indexes the list with the result directly, so the names it passes
// must exist.
int32_t IndexOfEntry(const Strings& names, const std::string& name)
{
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (names[i] == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}
}

TEST(RenderDebugSettingsTest, EverySwitchStartsOffButTheAnimationAndInterpolatedTransformSwitches)
{
    OutputCapture output;
    const RenderDebugSettings settings;
    // Every switch not named here is a bool that starts off.
    const std::map<std::string, std::string> exceptions = {
        {"cameraExpandedMinPitch", "45"},
        {"cameraExpandedMaxPitch", "65"},
        {"doAnimationBlending", "true"},
        {"doAnimationInterpolation", "true"},
        {"doAnimation", "true"},
        {"showUnitMeshInfoUsingInterpolatedTransform", "true"},
        {"overrideCameraWithShadowCameraIndex", "-1"},
        {"EnabledTerrainOverlay", "0"},
    };
    Strings keys;
    for (int32_t i = 0; i < RenderDebugSettings::kSettingCount; ++i)
    {
        const SettingBase& setting = settings.GetSetting(i);
        SCOPED_TRACE(setting.GetName());
        keys.emplace_back(setting.GetName());
        const auto exception = exceptions.find(setting.GetName());
        // A key outside the map has to read "false": showSoundResources passes with that text,
        // while cameraExpandedMinPitch needs "45". A new switch with another default needs an
        // entry in the map.
        EXPECT_EQ(SettingValueText(setting), exception != exceptions.end() ? exception->second : "false");
        EXPECT_STREQ(setting.GetGroupName(), "Render-Debug");
        // Never added to the setting system: neither loaded nor saved.
        EXPECT_EQ(setting.GetGroup(), nullptr);
    }
    EXPECT_EQ(keys.front(), "showSoundResources");
    EXPECT_EQ(keys.back(), "EnabledTerrainOverlay");
    // The set drops duplicates, so equal sizes prove that no two settings share a key.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_TRUE(output.IsClean());
}

TEST(RenderDebugSettingsTest, TheDebugWindowsListEightyTwoSwitchesWithTheAnimationSwitchFirst)
{
    OutputCapture output;
    RenderDebugSettings settings;
    ReflectionValueList list;
    settings.AddValues(list);
    const Strings names = ShownEntryNames(list);
    // Stops the test on a wrong count, because the fixed indices below reach 81, the last of 82
    // entries.
    ASSERT_EQ(names.size(), 82u);

    // (shown name, shown group) of some entries, as the windows show them.
    const struct
    {
        int32_t index;
        const char* name;
        const char* group;
    } entries[] = {
        {0, "Show Sound Resources", "SoundResources"},
        {12, "Show Positions", "Camera"},
        // The expanded pitch switches are left out: the entity switches follow the camera's first.
        {13, "Show RenderBounds Sphere", "Entity"},
        {66, "Show Shadow Texture", "Debug-Shadows"},
        {79, "Use Guide", "MiniMap"},
        {80, "Light All Attribute Pips", "HeroKit"},
        // Without display names the key and the setting group are shown.
        {81, "EnabledTerrainOverlay", "Render-Debug"},
    };
    for (const auto& entry : entries)
    {
        SCOPED_TRACE(entry.name);
        EXPECT_STREQ(list[entry.index]->GetName(), entry.name);
        EXPECT_STREQ(list[entry.index]->GetGroupName(), entry.group);
    }
    for (const char* absent :
         {"Activate Expanded Pitch", "Expanded Min Pitch", "Expanded Max Pitch", "Show Target Spheres"})
        EXPECT_EQ(IndexOfEntry(names, absent), -1) << absent;
    // Although absent from the list they keep their display names.
    EXPECT_STREQ(settings.showMeshTargetSpheres.GetReflectionName(), "Show Target Spheres");
    EXPECT_STREQ(settings.cameraExpandedMaxPitch.GetReflectionGroupName(), "Camera");

    // Only the order around this entry is fixed, not its position. Were the name missing,
    // animation would be -1 and the next check would want -2, which the helper never returns, so
    // the test would still fail.
    const int32_t animation = IndexOfEntry(names, "Do Animation");
    EXPECT_EQ(IndexOfEntry(names, "Show Tangents"), animation - 1);
    EXPECT_EQ(IndexOfEntry(names, "Do Animation Blending"), animation + 1);
    EXPECT_EQ(IndexOfEntry(names, "Do Animation Interpolation"), animation + 2);
    EXPECT_EQ(IndexOfEntry(names, "Use Simulation Transform"), animation + 3);
    EXPECT_TRUE(output.IsClean());
}

TEST(RenderDebugSettingsTest, AnEditInADebugWindowChangesTheSwitch)
{
    OutputCapture output;
    RenderDebugSettings settings;
    ReflectionValueList list;
    settings.AddValues(list);
    const Strings names = ShownEntryNames(list);
    // The entries act on the settings object itself: the text "2" set through the list is read
    // back below as the integer 2 from the member.
    ASSERT_TRUE(list[IndexOfEntry(names, "Show Update Chart")]->SetFromString("true"));
    ASSERT_TRUE(list[IndexOfEntry(names, "Override Camera Index")]->SetFromString("2"));
    EXPECT_TRUE(settings.showGameUpdateHistoryChart.GetValue());
    EXPECT_EQ(settings.overrideCameraWithShadowCameraIndex.GetValue(), 2);
    // The whole output is compared, so filling the list must print nothing, and each edit prints
    // one line with the key, not the shown name.
    EXPECT_EQ(output.PrintedLines(), (Strings{"Setting Changed: showGameUpdateHistoryChart",
                                              "Setting Changed: overrideCameraWithShadowCameraIndex"}));
    EXPECT_TRUE(output.IsClean());
}
