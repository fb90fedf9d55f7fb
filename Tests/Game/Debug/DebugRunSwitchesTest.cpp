/*
 * Feeds comma-separated lists of names to DebugRunSwitches::TurnOn and compares three results: the
 * returned number of refusals, the settings that then differ from their defaults, and the printed
 * refusal lines. A table drives one parameterised test; two plain tests follow the switches into a
 * DebugWorldState and pass a null list. Every test starts from newly built settings, so nothing
 * carries over from one list to the next.
 */
#include "Game/Debug/DebugRunSwitches.h"

#include "Game/Debug/DebugWorldSettings.h"
#include "Game/Debug/RenderDebugSettings.h"
#include "Game/World/DebugWorldState.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct SwitchCase
{
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there, such as letters and digits.
    const char* name;
    const char* names;
    // The bool switches of either group that end on although their default is off.
    std::set<std::string> turnedOn;
    // The names refused, each on one log line, in the order given.
    Strings refused;
};

// Every setting whose value differs from its default, by key.
std::set<std::string> ChangedKeys(const RenderDebugSettings& renderDebug, const DebugWorldSettings& debugWorld)
{
    std::set<std::string> changed;
    // IsChanged compares with the default, so a switch that is on by default and is turned on
    // again does not appear. That is why overrideHeroAttackCommitTimesWithExecuteTimes expects an
    // empty set.
    const auto look = [&changed](SettingBase& setting) {
        if (setting.IsChanged())
            changed.insert(setting.GetName());
    };
    for (int32_t i = 0; i < RenderDebugSettings::kSettingCount; ++i)
        look(renderDebug.GetSetting(i));
    for (int32_t i = 0; i < DebugWorldSettings::kSettingCount; ++i)
        look(debugWorld.GetSetting(i));
    return changed;
}

// The list of the second case splits at its commas into four parts: showNavMesh with blanks around
// it, a lone blank, fastSurrender after a tab, and an empty end. Two names are left, and the two
// blank parts are neither turned on nor refused.
const SwitchCase kSwitchCases[] = {
    {"OneOfEachGroup", "showNavMesh,fastSurrender", {"showNavMesh", "fastSurrender"}, {}},
    {"BlanksAndEmptyNamesAreIgnored", " showNavMesh , ,\tfastSurrender,", {"showNavMesh", "fastSurrender"}, {}},
    {"AnUnknownNameIsRefusedAndTheRestStillTurnOn",
     "noSuchSwitch,showMovePhysicsFunnelPath",
     {"showMovePhysicsFunnelPath"},
     {"noSuchSwitch"}},
    {"SwitchesThatAreNoBoolAreRefused",
     "cameraExpandedMinPitch,heroDamageScalar,EnabledTerrainOverlay",
     {},
     {"cameraExpandedMinPitch", "heroDamageScalar", "EnabledTerrainOverlay"}},
    {"KeysMatchWholeAndInTheirLetterCase",
     "shownavmesh,showNav,showNavMeshes",
     {},
     {"shownavmesh", "showNav", "showNavMeshes"}},
    {"ASwitchAlreadyOnStaysOn", "overrideHeroAttackCommitTimesWithExecuteTimes", {}, {}},
    {"NothingNamed", "", {}, {}},
    {"OnlyCommas", ",,", {}, {}},
};

class DebugRunSwitchesTest : public testing::TestWithParam<SwitchCase>
{
};

TEST_P(DebugRunSwitchesTest, TurnsOnTheNamedBoolSwitchesAndRefusesOthersOnALineEach)
{
    const SwitchCase& c = GetParam();
    OutputCapture capture;
    RenderDebugSettings renderDebug;
    DebugWorldSettings debugWorld;

    const int32_t refused = DebugRunSwitches::TurnOn(c.names, renderDebug, debugWorld);

    EXPECT_EQ(refused, static_cast<int32_t>(c.refused.size()));
    EXPECT_EQ(ChangedKeys(renderDebug, debugWorld), c.turnedOn);
    Strings refusals;
    for (const std::string& line : capture.PrintedLines())
    {
        if (line.find("refused") != std::string::npos)
            refusals.push_back(line);
    }
    // Has to stop the test on a mismatch, as the loop below indexes refusals by the size of the
    // expected list.
    ASSERT_EQ(refusals.size(), c.refused.size());
    // The quotes are part of the search, so the line for showNavMeshes cannot pass as the one for
    // showNav. Going index by index checks the order of the refusals too.
    for (size_t i = 0; i < c.refused.size(); ++i)
        EXPECT_NE(refusals[i].find("\"" + c.refused[i] + "\""), std::string::npos) << refusals[i];
    // A refusal is told, not reported: the run goes on.
    EXPECT_TRUE(capture.IsClean());
}

INSTANTIATE_TEST_SUITE_P(Names, DebugRunSwitchesTest, testing::ValuesIn(kSwitchCases),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });
} // namespace

TEST(DebugRunSwitchesTest, TheWorldSwitchesReachTheStateANewGameTakes)
{
    OutputCapture capture;
    RenderDebugSettings renderDebug;
    DebugWorldSettings debugWorld;
    DebugRunSwitches::TurnOn("fastSurrender,instantRespawnTimes", renderDebug, debugWorld);

    DebugWorldState state;
    debugWorld.MakeState(state);
    EXPECT_TRUE(state.fastSurrender);
    EXPECT_TRUE(state.instantRespawnTimes);
    EXPECT_FALSE(state.ignoreDamage);
    EXPECT_FALSE(renderDebug.showNavMesh.GetValue());
    EXPECT_TRUE(capture.IsClean());
}

TEST(DebugRunSwitchesTest, NullNamesNothing)
{
    OutputCapture capture;
    RenderDebugSettings renderDebug;
    DebugWorldSettings debugWorld;
    EXPECT_EQ(DebugRunSwitches::TurnOn(nullptr, renderDebug, debugWorld), 0);
    EXPECT_TRUE(ChangedKeys(renderDebug, debugWorld).empty());
    EXPECT_TRUE(capture.Prints().empty());
}
