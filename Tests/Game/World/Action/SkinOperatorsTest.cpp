/*
 * Checks two entity operators, one that changes a unit's skin and one that makes a unit speak,
 * first as archived records and then applied to a server world and a client world. The fixture
 * puts the same dressed unit into both worlds, so a test can run an operator in each and compare
 * state or checksums. Dialog lines end up in the fixture's fake client, where they can be counted.
 */
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/ChangeSkinIndexOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayUnitDialogOperatorAtomic.h"
#include "Game/World/Action/WorldActionEntityOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/SkinEntityText.h"
#include "Support/WorldActionOfKind.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using SkinOperatorKind = WorldActionEntityOperatorType;
using WorldActionOfKind::As;

// SetType has to come first: it installs the atomic that the two builders below cast and fill in.
WorldActionEntityOperator SkinOperatorOfKind(SkinOperatorKind kind)
{
    WorldActionEntityOperator entityOperator;
    entityOperator.SetType(kind);
    return entityOperator;
}

WorldActionEntityOperator ChangeSkinIndex(int32_t index)
{
    WorldActionEntityOperator entityOperator = SkinOperatorOfKind(SkinOperatorKind::ChangeSkinIndex);
    As<ChangeSkinIndexOperatorAtomic>(entityOperator).newSkinIndex = index;
    return entityOperator;
}

WorldActionEntityOperator PlayUnitDialog(WorldActionActor actor, UnitDialogType type)
{
    WorldActionEntityOperator entityOperator = SkinOperatorOfKind(SkinOperatorKind::PlayUnitDialog);
    As<PlayUnitDialogOperatorAtomic>(entityOperator).dialogActor = actor;
    As<PlayUnitDialogOperatorAtomic>(entityOperator).dialogType = type;
    return entityOperator;
}

// Test_Dressed wears one group of two skins, in the server world and the client world alike.
class SkinOperatorsTest : public ClientAbilityUnitWorld
{
protected:
    // The order of the skins gives their indices: Skin-O-Plain is 0 and Skin-O-Gold is 1, so any
    // index from 2 on is outside the group.
    SkinOperatorsTest()
        : ClientAbilityUnitWorld({SkinText("Skin-O-Plain", {}), SkinText("Skin-O-Gold", {}),
                                  WithSkinGroups(UnitText("Test_Dressed", PlainAbilities()),
                                                 {{"Default", {"Skin-O-Plain", "Skin-O-Gold"}}})})
    {
        // Both units are created with the same arguments, which the checksum comparison depends
        // on. The order of this loop makes dressed[0] the server's unit and dressed[1] the
        // client's.
        for (World* each : {&server, &client})
            dressed.push_back(CreateUnit(*each, "Test_Dressed", 0, 0));
    }

    static WorldActionParams ParamsIn(World& world)
    {
        WorldActionParams params;
        params.world = &world;
        return params;
    }

    // The entity has to belong to the world passed along with it. Primary and secondary may both
    // be null; the remaining numbers are fixed, as these tests do not vary them.
    static void Apply(const WorldActionEntityOperator& entityOperator, World& world, Entity* primary,
                      Entity* secondary = nullptr)
    {
        entityOperator.Apply(ParamsIn(world), primary, secondary, 1.0f, 0.0f, 0.0f);
    }

    // The unit of each world: server first.
    std::vector<Entity*> dressed;
};
} // namespace

TEST(SkinOperatorsRecordTest, BothKindsArchiveTheirFields)
{
    struct Case
    {
        WorldActionEntityOperator entityOperator;
        std::string text;
    };
    // The last row shows that an invalid actor or dialog type is written as an empty string, and
    // the round trip must read it back as invalid.
    const Case cases[] = {
        {ChangeSkinIndex(1), "operatorType \"ChangeSkinIndex\"\r\n\tnewSkinIndex 1"},
        {PlayUnitDialog(WorldActionActor::Secondary, UnitDialogType::MoveCommand),
         "operatorType \"PlayUnitDialog\"\r\n\tdialogActor \"Secondary\"\r\n\tdialogType \"MoveCommand\""},
        {PlayUnitDialog(WorldActionActor::Invalid, UnitDialogType::Invalid), "dialogActor \"\"\r\n\tdialogType \"\""},
    };
    for (const Case& each : cases)
    {
        WorldActionEntityOperator entityOperator = each.entityOperator;
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, entityOperator);
        EXPECT_NE(text.find(each.text), std::string::npos) << text;
        ExpectRoundTrip(entityOperator);
    }
}

// A skin is part of the simulated state, so the same change in both worlds has to keep their
// checksums equal.
TEST_F(SkinOperatorsTest, ASkinInsideTheGroupChangesAlikeInBothWorldsAndOneOutsideIsRefused)
{
    // The worlds must agree beforehand, or the equality after the change would prove nothing about
    // the operator.
    ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    for (size_t i = 0; i < dressed.size(); ++i)
        Apply(ChangeSkinIndex(1), i == 0 ? server : client, dressed[i]);
    for (Entity* unit : dressed)
        EXPECT_EQ(unit->IUnit()->skins.SkinIndex(), 1);
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));

    OutputCapture capture;
    // The group has two skins, so 7 is out of range: the operator asserts and leaves the skin at 1
    // instead of clamping or resetting it.
    Apply(ChangeSkinIndex(7), server, dressed[0]);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"SkinGroupDef()->_skins.IsIndexValid(newSkinIndex)"});
    EXPECT_EQ(dressed[0]->IUnit()->skins.SkinIndex(), 1);
    // Nothing for an entity that is no unit.
    Apply(ChangeSkinIndex(0), server, nullptr);
    // Index 0 would have been valid, so the unchanged 1 shows that no unit was touched through the
    // null entity.
    EXPECT_EQ(dressed[0]->IUnit()->skins.SkinIndex(), 1);
}

// A line is spoken when three things come together: a world with a client, a valid dialog type,
// and an actor that resolves to a unit.
TEST_F(SkinOperatorsTest, TheActorSpeaksOnlyOnAClientWorldAndOnlyWithALine)
{
    // The primary is null and the secondary is set, so the speaker can only have been found
    // through dialogActor.
    Apply(PlayUnitDialog(WorldActionActor::Secondary, UnitDialogType::MoveCommand), client, nullptr, dressed[1]);
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(fake.dialogs[0].unit, dressed[1]);
    EXPECT_EQ(fake.dialogs[0].type, UnitDialogType::MoveCommand);

    // Drops the line from the successful call, so that the empty check below speaks for the three
    // silent calls alone.
    fake.dialogs.clear();
    // The host's world has no client; no line, or no actor, says nothing.
    Apply(PlayUnitDialog(WorldActionActor::Secondary, UnitDialogType::MoveCommand), server, nullptr, dressed[0]);
    Apply(PlayUnitDialog(WorldActionActor::Secondary, UnitDialogType::Invalid), client, nullptr, dressed[1]);
    // The secondary is present but not asked for. A missing primary does not fall back to it.
    Apply(PlayUnitDialog(WorldActionActor::Primary, UnitDialogType::MoveCommand), client, nullptr, dressed[1]);
    EXPECT_TRUE(fake.dialogs.empty());
    // Confirms the reason for the first silent call: the server world has no client to speak
    // through.
    EXPECT_EQ(server.GetWorldClient(), nullptr);
}
