/*
 * Writes, reads and clones commands of each kind and checks that nothing of their bodies is lost.
 * A table with one row per command id supplies a function that fills the command, the labels its
 * text form must show and the asserts it must raise; the round trip and the clone test both run
 * over it. The remaining tests cover what the table cannot: who owns a cloned list, a resolved
 * definition, and input that is damaged or claims more than it holds. Commands come from the
 * fixture's pool, which must be empty again when a test ends.
 */
#include "Game/Command/Command.h"

#include "Game/Command/CommandDefSystem.h"
#include "Game/Command/Type/ChangeAutoAttackEnabledCommand.h"
#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"
#include "Game/Command/Type/DropQuestItemsCommand.h"
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Command/Type/ExecuteTryHeroModeActionCommand.h"
#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroMoveToTargetCommand.h"
#include "Game/Command/Type/HeroSmartCastAbilityCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Command/Type/PickUpCommand.h"
#include "Game/Command/Type/PingCommand.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Command/Type/UndoLastShopTransactionCommand.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PlayerAndTeamDefs.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Two definitions, "Player" at index 0 and "TeamRed" at index 1, for the definition ids of bodies.
class CommandTest : public testing::Test
{
protected:
    CommandTest() { LoadPlayerAndTeamDefs(folder, systems.Entities()); }

    // The body of a destructor runs before the members are destroyed, so the pool can still be
    // asked. A test that forgets to destroy a command fails here.
    ~CommandTest() override { EXPECT_EQ(0u, systems.Defs().GetPool().ObjectCount()); }

    CommandDefSystem& Defs() { return systems.Defs(); }

    // Declared before systems, so the folder is made first and outlives them.
    ScopedDataFolder folder;
    ScopedCommandSystems systems;
};

// The labels of the text form's top level, in order (nested records are indented).
std::vector<std::string> CommandTopLevelLabels(const std::string& text)
{
    std::vector<std::string> labels;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        // getline removes only the line feed, so the carriage return is still there and has to end
        // a label too: "playerId 3\r" gives "playerId", and a label with no value gives its name
        // without the "\r". If neither character is found, the whole line is the label.
        if (!line.empty() && line[0] != '\t')
            labels.push_back(line.substr(0, line.find_first_of(" \r")));
    }
    return labels;
}

// Wraps a function on one command class as a function on Command, so that rows of different kinds
// fit one table. The cast is unchecked: T must be the class that the factory of the row's id
// makes. T has to be spelled out, as it cannot be deduced from a lambda, and it also settles the
// type behind the lambda's auto&.
template <typename T>
std::function<void(Command&)> Fill(std::function<void(T&)> fill)
{
    return [fill](Command& command) { fill(static_cast<T&>(command)); };
}

// One row of the table. The labels are listed in the order of writing, and a label that is written
// several times is listed as often.
struct KindCase
{
    CommandId id;
    const char* name;
    std::function<void(Command&)> fill;
    std::vector<std::string> labels;
    // What each read or write of the body reports.
    std::vector<std::string> asserts;
};

// A new field of a command needs a value in fill and its label in the row. The value should differ
// from the default, because a field that is skipped on reading would otherwise look the same when
// written again.
std::vector<KindCase> KindCases()
{
    return {
        {CommandId::IncreaseAbilityLevel,
         "IncreaseAbilityLevel",
         Fill<IncreaseAbilityLevelCommand>([](auto& c) { c.abilityId.id = 41; }),
         {"abilityId"},
         {}},
        {CommandId::PurchaseItem,
         "PurchaseItem",
         Fill<PurchaseItemCommand>([](auto& c) {
             c.playerId.id = 3;
             // With two definitions loaded, 0 and 1 are the indices that name one;
             // DamagedFieldsReadAsNone reads 2 and gets an empty id.
             c.itemDefId.SetIndex(1);
             c.itemSlotIndex = 2;
         }),
         {"playerId", "itemDefId", "itemSlotIndex"},
         {}},
        {CommandId::SellItem,
         "SellItem",
         Fill<SellItemCommand>([](auto& c) {
             c.playerId.id = 3;
             c.itemId.id = 77;
         }),
         {"playerId", "itemId"},
         {}},
        {CommandId::UndoLastShopTransaction,
         "UndoLastShopTransaction",
         Fill<UndoLastShopTransactionCommand>([](auto& c) { c.playerId.id = 5; }),
         {"playerId"},
         {}},
        {CommandId::ChangeItemSlotButton,
         "ChangeItemSlotButton",
         Fill<ChangeItemSlotButtonCommand>([](auto& c) {
             c.playerId.id = 5;
             c.itemType = ItemType::Familiar;
             c.sourceButton = 1;
             c.destinationButton = 4;
         }),
         {"playerId", "itemType", "sourceButton", "destinationButton"},
         {}},
        {CommandId::Ping,
         "Ping",
         Fill<PingCommand>([](auto& c) {
             c.position = Vector3(1.5f, 0.0f, -2.0f);
             c.anchorUnitId.id = 9;
             // The last type of the enumeration, at the upper end of what must still be accepted.
             c.pingType = static_cast<WorldPingType>(kWorldPingTypeCount - 1);
         }),
         {"position", "anchorUnitId", "pingType"},
         {}},
        {CommandId::ExecuteDebugAction,
         "ExecuteDebugAction",
         Fill<ExecuteDebugActionCommand>([](auto& c) {
             c.action = ExecuteDebugActionType::SyncDebugWorldState;
             // Two ids give three "entityIds" lines, as the count is written under the same label
             // as the elements.
             c.entityIds.PushBack(EntityId(4));
             c.entityIds.PushBack(EntityId(8));
             c.position = Vector3(3.0f, 4.0f, 5.0f);
             c.actionAmount = 250.0f;
             c.entityDefId.SetIndex(0);
             c.count = 2;
             c.spawnPlayerIndex = 1;
             c.spawnTeamIndex = 0;
             c.aiType = UnitAiType::QuestCreep;
             c.initialRotation = 90.0f;
             c.skinGroupIndex = 3;
             c.questIndex = 1;
             c.questLevel = 2;
             c.winningTeamIndex = 1;
             c.damageType = DamageType::SelfInflicted;
             c.resourceIndex = 1.0f;
             // The record's own fields are indented in the text, so the whole of it adds a single
             // label to the list.
             c.debugWorldState.fastSurrender = true;
             c.debugWorldState.heroDamageScalar = 2.5f;
         }),
         {"action", "entityIds", "entityIds", "entityIds", "position", "actionAmount", "entityDefId", "count",
          "spawnPlayerIndex", "spawnTeamIndex", "aiType", "initialRotation", "skinGroupIndex", "questIndex",
          "questLevel", "winningTeamIndex", "damageType", "resourceIndex", "debugWorldState"},
         {}},
        {CommandId::PickUp,
         "PickUp",
         Fill<PickUpCommand>([](auto& c) {
             // Unlike the debug action's list, the count has a label of its own here, so one id
             // gives one "sourceIdCount" and one "sourceId".
             c.sourceIds.PushBack(EntityId(12));
             c.targetId.id = 30;
             c.isQueued = true;
         }),
         {"sourceIdCount", "sourceId", "targetId", "isQueued"},
         {}},
        {CommandId::HeroHoldPosition, "HeroHoldPosition", [](Command&) {}, {}, {}},
        {CommandId::HeroMoveToPosition,
         "HeroMoveToPosition",
         Fill<HeroMoveToPositionCommand>([](auto& c) {
             c.x = 10.25f;
             c.z = -7.5f;
             c.isInputTypeHold = true;
         }),
         {"x", "z", "isInputTypeHold"},
         {}},
        {CommandId::HeroMoveToTarget,
         "HeroMoveToTarget",
         Fill<HeroMoveToTargetCommand>([](auto& c) {
             c.targetId.id = 6;
             c.isInputTypeHold = true;
         }),
         {"targetId", "isInputTypeHold"},
         {}},
        {CommandId::HeroAttackPosition,
         "HeroAttackPosition",
         Fill<HeroAttackPositionCommand>([](auto& c) {
             // isInputTypeHold is left at its default and is still expected among the labels: the
             // body is written in full, not only where it was changed.
             c.x = -1.0f;
             c.z = 2.0f;
         }),
         {"x", "z", "isInputTypeHold"},
         {}},
        {CommandId::HeroAttackTarget,
         "HeroAttackTarget",
         Fill<HeroAttackTargetCommand>([](auto& c) { c.targetId.id = 6; }),
         {"targetId", "isInputTypeHold"},
         {}},
        // No definition names an ability whose active action has a targeting: the body stops
        // after "abilityDefId", with the report of a missing ability.
        {CommandId::HeroUseAbility,
         "HeroUseAbility",
         Fill<HeroUseAbilityCommand>([](auto& c) { c.abilityDefId.SetIndex(1); }),
         {"abilityDefId"},
         {"ability != NULL"}},
        {CommandId::HeroSmartCastAbility,
         "HeroSmartCastAbility",
         Fill<HeroSmartCastAbilityCommand>([](auto& c) {
             // The same index as in the row above, but this body does not look for an ability: it
             // goes on to its second field and raises no assert.
             c.abilityDefId.SetIndex(1);
             c.shouldMoveToWithinRange = true;
         }),
         {"abilityDefId", "shouldMoveToWithinRange"},
         {}},
        {CommandId::HeroStop, "HeroStop", [](Command&) {}, {}, {}},
        {CommandId::DropQuestItems,
         "DropQuestItems",
         Fill<DropQuestItemsCommand>([](auto& c) { c.playerId.id = 2; }),
         {"playerId"},
         {}},
        {CommandId::ChangeAutoAttackEnabled,
         "ChangeAutoAttackEnabled",
         Fill<ChangeAutoAttackEnabledCommand>([](auto& c) {
             c.playerId.id = 2;
             c.autoAttackEnabled = true;
         }),
         {"playerId", "autoAttackEnabled"},
         {}},
        {CommandId::SurrenderVote,
         "SurrenderVote",
         Fill<SurrenderVoteCommand>([](auto& c) {
             c.playerId.id = 2;
             c.desiresSurrender = true;
             c.votingPlayerCount = 4;
         }),
         {"playerId", "desiresSurrender", "votingPlayerCount"},
         {}},
        {CommandId::TogglePlayerHeroDisconnectedAiEnabled,
         "TogglePlayerHeroDisconnectedAiEnabled",
         [](Command&) {},
         {},
         {}},
        {CommandId::TryHeroModeChange,
         "TryHeroModeChange",
         Fill<ExecuteTryHeroModeActionCommand>([](auto& c) {
             // The id and its class have different names here, so the type given to Fill cannot be
             // read off the id.
             c.playerId.id = 2;
             c.actionType = TryHeroModeActionType::ResetMap;
         }),
         {"playerId", "actionType"},
         {}},
        {CommandId::ValidateChecksum,
         "ValidateChecksum",
         Fill<ValidateChecksumCommand>([](auto& c) {
             // The checksum is a nested record and shows up as one label, however many of its
             // fields are set.
             c.checksum.params.includeGrids = true;
             c.checksum.tick = 500;
             c.checksum.random = 0xDEADBEEFu;
         }),
         {"checksum"},
         {}},
    };
}
}

TEST_F(CommandTest, EveryKindNamesItselfAndRoundTripsItsBody)
{
    const std::vector<KindCase> cases = KindCases();
    // Adding a command kind without a row in the table fails here.
    ASSERT_EQ(static_cast<size_t>(kCommandIdCount), cases.size());
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Command* command = Defs().CreateCommand(c.id);
        ASSERT_NE(nullptr, command);
        EXPECT_EQ(c.id, command->GetCommandId());
        char text[Command::kTextCapacity];
        EXPECT_STREQ(c.name, command->ToString(text));
        // Compares two truth values for each kind, so it fails both when ValidateChecksum is not
        // reserved for the host and when another kind is.
        EXPECT_EQ(c.id == CommandId::ValidateChecksum, IsHostOnlyCommand(c.id));
        c.fill(*command);

        // Takes in what the writes below report, such as the missing ability of HeroUseAbility.
        // The asserts compared further down are those of the read, which come with its result.
        OutputCapture capture;
        EXPECT_EQ(c.labels, CommandTopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, *command)));
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(RoundTrip::FormName(form));
            const std::string data = RoundTrip::Write(form, *command);
            Command* read = Defs().CreateCommand(c.id);
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, *read);
            EXPECT_EQ(c.asserts, result.asserts);
            EXPECT_TRUE(result.errors.empty());
            EXPECT_TRUE(result.consumedAll);
            // The bodies are not compared field by field: the command that was read is written
            // again in the same form and has to give the same data. That holds for HeroUseAbility
            // too, whose writing and reading stop at the same field, so the data is still used up.
            EXPECT_EQ(data, RoundTrip::Write(form, *read));
            Defs().DestroyCommand(read);
        }
        Defs().DestroyCommand(command);
    }
}

TEST_F(CommandTest, AClonedCommandEqualsItsSource)
{
    OutputCapture capture;
    for (const KindCase& c : KindCases())
    {
        SCOPED_TRACE(c.name);
        Command* source = Defs().CreateCommand(c.id);
        c.fill(*source);
        // The size is not part of the body and has no label in the text, so comparing the written
        // texts would not notice its loss. It is set to a recognisable number and checked by
        // itself.
        source->SetSizeInArchive(37);
        Command* clone = Defs().CloneCommand(*source);
        ASSERT_NE(nullptr, clone);
        EXPECT_NE(source, clone);
        EXPECT_EQ(c.id, clone->GetCommandId());
        EXPECT_EQ(37, clone->SizeInArchive());
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::TextFloatBits, *source),
                  RoundTrip::Write(RoundTrip::Form::TextFloatBits, *clone));
        // Source and clone are destroyed one after the other, so a clone that shared what the
        // source owns would be left with something already released.
        Defs().DestroyCommand(source);
        Defs().DestroyCommand(clone);
    }
}

TEST_F(CommandTest, APickUpCloneHasAListOfItsOwn)
{
    Command* source = Defs().CreateCommand(CommandId::PickUp);
    auto& pickUp = static_cast<PickUpCommand&>(*source);
    for (int32_t id : {11, 12, 13})
        pickUp.sourceIds.PushBack(EntityId(id));
    // Taken after the source was filled, so its three nodes are included. If the count is 3 here,
    // it is 6 with the clone, 3 once the source is gone and 0 at the end.
    const uint32_t nodesBefore = g_entityIdListNodeFactory->ObjectCount();

    auto* clone = static_cast<PickUpCommand*>(Defs().CloneCommand(*source));
    EXPECT_EQ(nodesBefore + 3, g_entityIdListNodeFactory->ObjectCount());
    // The clone's list must use the shared factory as well, because its nodes are counted there
    // and have to go back there.
    EXPECT_EQ(g_entityIdListNodeFactory, clone->sourceIds.NodeFactory());
    // The source goes before the clone's ids are read, so a list that merely pointed at the
    // source's nodes could not pass.
    Defs().DestroyCommand(source);

    std::vector<int32_t> ids;
    for (EntityIdList::Iterator i = clone->sourceIds.Begin(); i != clone->sourceIds.End(); ++i)
        ids.push_back(i->GetId());
    EXPECT_EQ((std::vector<int32_t>{11, 12, 13}), ids);
    Defs().DestroyCommand(clone);
    EXPECT_EQ(nodesBefore - 3, g_entityIdListNodeFactory->ObjectCount());
}

TEST_F(CommandTest, AUseAbilityCloneKeepsTheResolvedDefinition)
{
    OutputCapture capture;
    Command* source = Defs().CreateCommand(CommandId::HeroUseAbility);
    // Index 1 is "TeamRed". The clone has to bring along the index, the name that belongs to it
    // and the way the id is archived, not just a number to be resolved later.
    static_cast<HeroUseAbilityCommand&>(*source).abilityDefId.SetIndex(1);
    auto* clone = static_cast<HeroUseAbilityCommand*>(Defs().CloneCommand(*source));
    EXPECT_EQ(1, clone->abilityDefId.CachedIndex());
    EXPECT_STREQ("TeamRed", clone->abilityDefId.GetName());
    EXPECT_EQ(EntityDefIdArchiveMode::ByIndex, clone->abilityDefId.GetArchiveMode());
    Defs().DestroyCommand(source);
    Defs().DestroyCommand(clone);
}

// Values that name nothing must end as the field's Invalid or empty value, so that later code has
// one case to test for instead of arbitrary numbers.
TEST_F(CommandTest, DamagedFieldsReadAsNone)
{
    struct Case
    {
        // The lines must stand in the order in which the body reads its fields. The check looks
        // only at the damaged fields; the others are there to lead the reader up to them.
        CommandId id;
        std::vector<std::string> lines;
        std::function<void(Command&)> check;
        // Reported through the archive; an index from outside is only logged.
        bool isReported = true;
    };
    const std::vector<Case> cases = {
        // Numbers an enumeration does not have, as a faulty peer could send them.
        {CommandId::ChangeItemSlotButton,
         {"playerId 1", "itemType 6", "sourceButton 0", "destinationButton 1"},
         Fill<ChangeItemSlotButtonCommand>([](auto& c) { EXPECT_EQ(ItemType::Invalid, c.itemType); })},
        {CommandId::ExecuteDebugAction,
         {"action 17", "entityIds 0", "position 0 0 0", "actionAmount 0", "entityDefId -1", "count 0",
          "spawnPlayerIndex -1", "spawnTeamIndex -1", "aiType -2", "initialRotation 0", "skinGroupIndex 0",
          "questIndex -1", "questLevel 0", "winningTeamIndex -1", "damageType 4"},
         Fill<ExecuteDebugActionCommand>([](auto& c) {
             // Three enumerations are damaged in one body, which shows that the reading goes on
             // after the first bad value.
             EXPECT_EQ(ExecuteDebugActionType::Invalid, c.action);
             EXPECT_EQ(UnitAiType::Invalid, c.aiType);
             EXPECT_EQ(DamageType::Invalid, c.damageType);
         })},
        // A definition index that names no definition.
        {CommandId::PurchaseItem,
         {"playerId 1", "itemDefId 2", "itemSlotIndex 0"},
         Fill<PurchaseItemCommand>([](auto& c) { EXPECT_TRUE(c.itemDefId.IsEmpty()); }),
         false},
        // A ping type the enumeration does not name.
        {CommandId::Ping,
         {"position 0 0 0", "anchorUnitId -1", "pingType \"NoSuchPing\""},
         Fill<PingCommand>([](auto& c) { EXPECT_EQ(WorldPingType::Invalid, c.pingType); })},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.id));
        Command* command = Defs().CreateCommand(c.id);
        std::string lines;
        for (const std::string& line : c.lines)
            lines += line + "\r\n";
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, lines, *command);
        // Reported and clean must be opposites: a row with isReported false requires a clean
        // result, the other rows one that is not.
        EXPECT_NE(c.isReported, result.IsClean());
        c.check(*command);
        Defs().DestroyCommand(command);
    }
}

// The count comes from the data and cannot be believed: 99999 ids are announced and one follows.
TEST_F(CommandTest, AListCountBeyondTheDataIsRefused)
{
    Command* command = Defs().CreateCommand(CommandId::PickUp);
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"sourceIdCount 99999", "sourceId 1"}), *command);
    // The list stays empty, so the one id that is present is not taken either. The refusal shows
    // as an error of the read.
    EXPECT_EQ(0, static_cast<PickUpCommand*>(command)->sourceIds.Count());
    EXPECT_FALSE(result.errors.empty());
    Defs().DestroyCommand(command);
}
