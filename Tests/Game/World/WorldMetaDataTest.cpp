/*
 * Checks how the descriptive record of a map is written, read, searched and cleared. MakeMetaData
 * builds a filled record, and the comparison helpers decide field by field whether a copy equals
 * it after a trip through an archive. Other tests feed hand-made text or altered binary data to
 * the reader and look at both the resulting fields and the reported errors. Team names are the
 * exception to plain stored data, since they are looked up in a string table that must be loaded
 * first.
 */
#include "Game/World/WorldMetaData.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedStringSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Channels are compared exactly, without a tolerance, so colours used in the round trips must
// survive storage unchanged.
bool AreColorsEqual(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Names and icons are compared by their characters, since two separately read records need not
// share string pointers. The displayed text of a name plays no part, only its id.
bool AreTeamsEqual(const WorldTeamData& a, const WorldTeamData& b)
{
    return std::strcmp(a.name.GetId(), b.name.GetId()) == 0 && std::strcmp(a.icon.GetName(), b.icon.GetName()) == 0 &&
           AreColorsEqual(a.textColor, b.textColor);
}

bool AreGameModesEqual(const WorldGameMode& a, const WorldGameMode& b)
{
    return std::strcmp(a.id, b.id) == 0 && std::strcmp(a.displayName.GetId(), b.displayName.GetId()) == 0 &&
           a.playerSlotConfiguration == b.playerSlotConfiguration && a.scriptType == b.scriptType &&
           a.aiDifficulty == b.aiDifficulty;
}

// The counts are compared before the loops, so an index that is valid in one list is valid in the
// other. A field added to the record must be added here as well, or a round trip that loses it
// would still pass.
bool AreMetaDataEqual(const WorldMetaData& a, const WorldMetaData& b)
{
    if (std::strcmp(a.displayName.GetId(), b.displayName.GetId()) != 0 ||
        std::strcmp(a.description.GetId(), b.description.GetId()) != 0 ||
        std::strcmp(a.smallIcon.GetName(), b.smallIcon.GetName()) != 0 ||
        std::strcmp(a.largeIcon.GetName(), b.largeIcon.GetName()) != 0 || a.teams.Count() != b.teams.Count() ||
        a.skirtWidth != b.skirtWidth || !(a.cameraSkirtBottomLeft == b.cameraSkirtBottomLeft) ||
        !(a.cameraSkirtTopRight == b.cameraSkirtTopRight) || std::strcmp(a.guideTextureName, b.guideTextureName) != 0 ||
        a.defaultGroundMaterial != b.defaultGroundMaterial || a.gameModes.Count() != b.gameModes.Count())
        return false;
    for (int32_t i = 0; i < a.teams.Count(); ++i)
    {
        if (!AreTeamsEqual(a.teams[i], b.teams[i]))
            return false;
    }
    for (int32_t i = 0; i < a.gameModes.Count(); ++i)
    {
        if (!AreGameModesEqual(a.gameModes[i], b.gameModes[i]))
            return false;
    }
    return true;
}

// Id and slot configuration vary because the tests tell modes apart by them; the remaining fields
// are fixed values that differ from a new mode's.
WorldGameMode MakeGameMode(const char* id, PlayerSlotConfiguration configuration)
{
    WorldGameMode gameMode;
    gameMode.id = id;
    gameMode.displayName.SetId("GameMode_Name");
    gameMode.playerSlotConfiguration = configuration;
    gameMode.scriptType = WorldScriptType::Duel;
    gameMode.aiDifficulty = PlayerAiDifficulty::Easy;
    return gameMode;
}

// Fills both allowed teams and two game modes with different slot configurations. Other tests rely
// on this order: Map_Open is at index 1, and the team ids must match the string table that is
// loaded for them.
WorldMetaData MakeMetaData()
{
    WorldMetaData metaData;
    metaData.displayName.SetId("Map_Name");
    metaData.description.SetId("Map_Description");
    metaData.smallIcon.SetName("Map_Small");
    metaData.largeIcon.SetName("Map_Large");
    // The reference is used up before the next PushBack, so it does not matter whether growing the
    // list moves its elements.
    WorldTeamData& first = metaData.teams.PushBack();
    first.name.SetId("Team_First");
    first.icon.SetName("Team_First_Icon");
    // The text form holds a colour as eight hex digits, two per channel. The green value is 128 /
    // 255 = 0.5019608, a step that two digits can hold, so it comes back exactly.
    first.textColor = Color(1.0f, 0.5019608f, 0.0f, 1.0f);
    // Icon and colour stay at their defaults, so one list carries both a full and a nearly empty
    // team.
    metaData.teams.PushBack().name.SetId("Team_Second");
    metaData.skirtWidth = 6.5f;
    metaData.cameraSkirtBottomLeft = Point(4, 5);
    metaData.cameraSkirtTopRight = Point(60, 61);
    metaData.guideTextureName = "guide.tga";
    metaData.defaultGroundMaterial = WorldGroundMaterialType::Moss;
    metaData.gameModes.PushBack(MakeGameMode("Map_Duel", PlayerSlotConfiguration::TwoTeams_OnePlayer));
    metaData.gameModes.PushBack(MakeGameMode("Map_Open", PlayerSlotConfiguration::TwoTeams_FivePlayers));
    return metaData;
}
}

TEST(WorldMetaDataTest, EveryFieldTravelsThroughTextAndBinaryArchives)
{
    ExpectRoundTrip(MakeMetaData(), AreMetaDataEqual, false);
    // A new team is white, and a new game mode names no value of its three choices.
    ExpectRoundTrip(WorldMetaData(), AreMetaDataEqual);
    const WorldTeamData team;
    EXPECT_TRUE(AreColorsEqual(Color(1.0f, 1.0f, 1.0f, 1.0f), team.textColor));
}

TEST(WorldMetaDataTest, TheTextFormIsLaidOutByTheKeysInOrder)
{
    WorldMetaData metaData;
    metaData.teams.PushBack().name.SetId("Team_First");
    metaData.gameModes.PushBack(MakeGameMode("Map_Open", PlayerSlotConfiguration::TwoTeams_FivePlayers));
    // The comparison covers the whole text, so a renamed key, a changed order or another default
    // fails here. Each list is written as its count followed by one indented block per element,
    // and a ground material that was not set is written as an empty name.
    EXPECT_EQ(RoundTrip::Lines({"displayName \"\"",
                                "description \"\"",
                                "smallIcon \"\"",
                                "largeIcon \"\"",
                                "teams 1",
                                "teamData",
                                "\tname \"Team_First\"",
                                "\ticon \"\"",
                                "\ttextColor ffffffff",
                                "skirtWidth 0.0",
                                "cameraSkirtBottomLeft 0, 0",
                                "cameraSkirtTopRight 0, 0",
                                "guideTextureName \"\"",
                                "defaultGroundMaterial \"\"",
                                "gameModeCount 1",
                                "gameMode",
                                "\tid \"Map_Open\"",
                                "\tdisplayName \"GameMode_Name\"",
                                "\tplayerSlotConfiguration \"TwoTeams_FivePlayers\"",
                                "\tscriptType \"Duel\"",
                                "\taiDifficulty \"Easy\""}),
              RoundTrip::Write(RoundTrip::Form::Text, metaData));
}

// The count is checked against the limit before the teams are read, so the list stays empty
// instead of holding the first two.
TEST(WorldMetaDataTest, ThreeTeamsAreRefusedAndNoTeamIsRead)
{
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // Three teams, which no meta data can hold: the written form of two with its count raised.
        std::string data;
        if (form == RoundTrip::Form::Binary)
        {
            WorldMetaData source;
            source.teams.PushBack().name.SetId("A");
            source.teams.PushBack().name.SetId("B");
            data = RoundTrip::Write(form, source);
            // The first such word: the names and icons of the map before it are empty.
            const size_t countAt = data.find(std::string("\x02\x00\x00\x00", 4));
            ASSERT_NE(std::string::npos, countAt);
            // The count is stored in four bytes with the lowest first, so changing the byte at
            // countAt turns 2 into 3. The search string needs its explicit length of 4 because it
            // contains zero bytes.
            data[countAt] = 3;
        }
        else
        {
            // All three teams are spelled out in full, so the refusal comes from the count and not
            // from data that runs out. The text can end there because the count already fails.
            data = RoundTrip::Lines({"displayName \"Map_Name\"", "description \"\"", "smallIcon \"\"", "largeIcon \"\"",
                                     "teams 3", "teamData", "\tname \"A\"", "\ticon \"\"", "\ttextColor ffffffff",
                                     "teamData", "\tname \"B\"", "\ticon \"\"", "\ttextColor ffffffff", "teamData",
                                     "\tname \"C\"", "\ticon \"\"", "\ttextColor ffffffff"});
        }
        WorldMetaData metaData;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, metaData);
        // Stops the test before errors[0] is read from an empty list. Only the first error is
        // compared, so further ones may follow it.
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ("teams exceeds the maximum allowed. 3 requested but only 2 allowed.", result.errors[0]);
        EXPECT_EQ(0, metaData.teams.Count());
        // A refused list still allows the name to be asked for, with an empty string as the
        // answer.
        EXPECT_STREQ("", metaData.GetTeamName(0));
    }
}

TEST(WorldMetaDataTest, ATeamNameIsTheTextOfItsIdAndEmptyOutsideTheList)
{
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    // The table maps the ids set in MakeMetaData to their texts; without these entries there would
    // be no text to find for the teams.
    strings.LoadTable({{"Team_First", "Wardens"}, {"Team_Second", "Drifters"}});
    const WorldMetaData metaData = MakeMetaData();
    EXPECT_STREQ("Wardens", metaData.GetTeamName(0));
    EXPECT_STREQ("Drifters", metaData.GetTeamName(1));
    // The indices just below and just above a list of two teams, where a missing bounds check
    // would show first.
    for (const int32_t outside : {-1, 2})
        EXPECT_STREQ("", metaData.GetTeamName(outside)) << outside;
}

TEST(WorldMetaDataTest, AGroundMaterialIsReadByItsExactName)
{
    struct Case
    {
        const char* name;
        WorldGroundMaterialType expected;
        Strings errors;
    };
    // Lower case is no match and is reported as an error. NightGrass ends in the name of another
    // material and must still give its own value. The empty name gives Invalid without an error,
    // which is what lets a record with no material set be read back cleanly.
    const Case cases[] = {
        {"Grass", WorldGroundMaterialType::Grass, {}},
        {"NightGrass", WorldGroundMaterialType::NightGrass, {}},
        {"grass", WorldGroundMaterialType::Invalid, {"Invalid Enum String found: grass"}},
        {"", WorldGroundMaterialType::Invalid, {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        WorldMetaData metaData;
        // Starts from a real material, so an expected Invalid proves that the read wrote the field
        // and did not merely leave it alone.
        metaData.defaultGroundMaterial = WorldGroundMaterialType::Dirt;
        // The reader goes through the keys in order, so the ones around the material are supplied
        // too; counts of 0 mean that no team or game mode blocks follow.
        const RoundTrip::ReadResult result = RoundTrip::Read(
            RoundTrip::Form::Text,
            RoundTrip::Lines({"displayName \"\"", "description \"\"", "smallIcon \"\"", "largeIcon \"\"", "teams 0",
                              "skirtWidth 0", "cameraSkirtBottomLeft 0, 0", "cameraSkirtTopRight 0, 0",
                              "guideTextureName \"\"", std::string("defaultGroundMaterial \"") + item.name + "\"",
                              "gameModeCount 0"}),
            metaData);
        EXPECT_EQ(item.expected, metaData.defaultGroundMaterial);
        EXPECT_EQ(item.errors, result.errors);
    }
}

TEST(WorldMetaDataTest, AGameModeIsFoundByItsSlotConfigurationFirstInTheList)
{
    WorldMetaData metaData = MakeMetaData();
    // Shares its slot configuration with Map_Open but stands after it, so a search that returned
    // the last match would give this one.
    metaData.gameModes.PushBack(MakeGameMode("Map_OpenAgain", PlayerSlotConfiguration::TwoTeams_FivePlayers));
    const WorldGameMode* found =
        metaData.FindGameModeBySlotConfiguration(PlayerSlotConfiguration::TwoTeams_FivePlayers);
    ASSERT_NE(nullptr, found);
    EXPECT_STREQ("Map_Open", found->id);
    EXPECT_EQ(nullptr, metaData.FindGameModeBySlotConfiguration(PlayerSlotConfiguration::LastHitChallenge));
    // With an empty list even the Invalid configuration finds nothing, so callers have to handle
    // null.
    EXPECT_EQ(nullptr, WorldMetaData().FindGameModeBySlotConfiguration(PlayerSlotConfiguration::Invalid));
}

TEST(WorldMetaDataTest, ClearingEmptiesTextsIconsTeamsAndGameModes)
{
    // Begins with a record in which each of the fields checked below was filled, so an empty one
    // afterwards is the work of Clear.
    WorldMetaData metaData = MakeMetaData();
    metaData.Clear();
    EXPECT_FALSE(metaData.displayName.IsValid());
    EXPECT_FALSE(metaData.description.IsValid());
    EXPECT_TRUE(metaData.smallIcon.IsEmpty());
    EXPECT_TRUE(metaData.largeIcon.IsEmpty());
    EXPECT_TRUE(metaData.guideTextureName.IsEmpty());
    EXPECT_EQ(0, metaData.teams.Count());
    EXPECT_EQ(0, metaData.gameModes.Count());
}
