/*
 * Pins the numbers, names and groups of the input ids. Expected values are written out as
 * literals, so an id that is added, removed or moved fails here until the lists are brought into
 * line. Values out of range give an empty name, Invalid or an empty list and raise one assert
 * each, which OutputCapture collects for comparison.
 */
#include "Game/Input/GameInputId.h"

#include "Game/Input/GameInputGroup.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GameInputIdTest, NamesAreTheValuesAndNoInputHasNone)
{
    // The ids run from 0 to 148, so 149, used further down, is the first value past the end.
    EXPECT_EQ(149, kGameInputIdCount);
    const std::pair<GameInputId, const char*> names[] = {
        {GameInputId::MouseX, "MouseX"},
        {GameInputId::ToggleEscapeMenu, "ToggleEscapeMenu"},
        {GameInputId::UseSpecialAbility0, "UseSpecialAbility0"},
        {GameInputId::UseItemAbility7, "UseItemAbility7"},
        {GameInputId::AlertPingCursor, "AlertPingCursor"},
        {GameInputId::ToggleProfiling, "ToggleProfiling"},
        {GameInputId::CloseAllDebugandProgrammerWindows, "CloseAllDebugandProgrammerWindows"},
        {GameInputId::FileWatcherCheckForChanges, "FileWatcherCheckForChanges"},
    };
    // Each pair is checked in both directions, from id to name and back.
    for (const auto& [id, name] : names)
    {
        EXPECT_STREQ(name, ToString(id));
        EXPECT_EQ(id, FromString<GameInputId>(name));
    }
    // These anchors narrow down a shift: an id inserted before 102 moves all three, one inserted
    // between the first two moves the last two.
    EXPECT_EQ(102, static_cast<int32_t>(GameInputId::AlertPingCursor));
    EXPECT_EQ(129, static_cast<int32_t>(GameInputId::ToggleProfiling));
    EXPECT_EQ(148, static_cast<int32_t>(GameInputId::FileWatcherCheckForChanges));

    // Created after the valid lookups, so the two asserts belong to the two bad values.
    OutputCapture capture;
    EXPECT_STREQ("", ToString(GameInputId::Invalid));
    EXPECT_STREQ("", ToString(static_cast<GameInputId>(149)));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

TEST(GameInputIdTest, AbilityAndItemIndicesGiveTheirInputs)
{
    EXPECT_EQ(GameInputId::UseSpecialAbility0, GameInputIdUseSpecialAbility(0));
    EXPECT_EQ(GameInputId::UseSpecialAbility3, GameInputIdUseSpecialAbility(3));
    EXPECT_EQ(GameInputId::IncreaseSpecialAbilityLevel2, GameInputIdIncreaseSpecialAbilityLevel(2));
    EXPECT_EQ(GameInputId::UseItemAbility0, GameInputIdUseItemAbility(0));
    EXPECT_EQ(GameInputId::UseItemAbility7, GameInputIdUseItemAbility(7));

    // One step past each range: abilities end at 3, items end at 7, and -1 lies below the first
    // level.
    OutputCapture capture;
    EXPECT_EQ(GameInputId::Invalid, GameInputIdUseSpecialAbility(4));
    EXPECT_EQ(GameInputId::Invalid, GameInputIdIncreaseSpecialAbilityLevel(-1));
    EXPECT_EQ(GameInputId::Invalid, GameInputIdUseItemAbility(8));
    EXPECT_EQ((std::vector<std::string>{"false", "false", "false"}), capture.Asserts());
}

TEST(GameInputIdTest, GroupsListTheirInputsInTheBindingListsOrder)
{
    struct Case
    {
        GameInputGroup group;
        const char* name;
        std::vector<int32_t> ids;
    };
    std::vector<int32_t> inventory;
    // Gives 63 to 70, then 79 to 86, then 71 to 78. The order is that of the binding list and not
    // the numeric one, so it must not be sorted.
    for (int32_t first : {63, 79, 71})
    {
        for (int32_t i = 0; i < 8; ++i)
            inventory.push_back(first + i);
    }
    std::vector<int32_t> debug = {11, 12, 18, 19, 20, 21, 34, 122, 123, 124, 125, 126, 127, 128};
    // Adds 19 ids to the 14 above. 129 is left out because it is listed under Other.
    for (int32_t id = 130; id <= 148; ++id)
        debug.push_back(id);
    const Case cases[] = {
        {GameInputGroup::Ability, "Ability", {46, 47, 48, 49, 59, 60, 61, 62, 55, 56, 57, 58, 51, 52, 53, 54, 50, 115}},
        {GameInputGroup::Inventory, "Inventory", inventory},
        {GameInputGroup::Glyphs, "Glyphs", {94, 95, 100, 101, 98, 99, 96, 97}},
        {GameInputGroup::Quest, "Quest", {88, 90, 89, 87, 91, 93, 92}},
        {GameInputGroup::Movement, "Movement", {109, 110, 111, 112, 113, 114}},
        {GameInputGroup::Camera, "Camera", {2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 38}},
        {GameInputGroup::Communication, "Communication", {102, 103, 104, 105, 29, 41, 42, 43, 44, 25, 26, 27}},
        {GameInputGroup::Playback, "Playback", {116, 117, 118, 119, 120, 121}},
        {GameInputGroup::Other, "Other", {22, 30, 31, 32, 33, 35, 36, 37, 107, 108, 106, 45, 28, 23, 24, 39, 40, 129}},
        {GameInputGroup::Debug, "Debug", debug},
    };
    // One counter per id, shared by all groups: an id in two groups ends at 2 and a forgotten one
    // at 0. The lists hold 147 ids, which is 149 without the two cursor axes.
    std::vector<int32_t> seen(kGameInputIdCount, 0);
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.name, ToString(c.group));
        std::vector<int32_t> listed;
        for (GameInputId id : GetInputIds(c.group))
        {
            listed.push_back(static_cast<int32_t>(id));
            ++seen[static_cast<size_t>(id)];
        }
        EXPECT_EQ(c.ids, listed) << c.name;
    }
    // Every input but the two cursor axes is in exactly one group.
    for (int32_t id = 0; id < kGameInputIdCount; ++id)
        EXPECT_EQ(id < 2 ? 0 : 1, seen[static_cast<size_t>(id)]) << ToString(static_cast<GameInputId>(id));

    OutputCapture capture;
    EXPECT_TRUE(GetInputIds(GameInputGroup::Invalid).empty());
    // Ten groups are listed above, and 10 is refused in the same way as Invalid.
    EXPECT_TRUE(GetInputIds(static_cast<GameInputGroup>(10)).empty());
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}
