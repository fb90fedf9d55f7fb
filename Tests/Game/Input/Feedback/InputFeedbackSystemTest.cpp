/*
 * Hands built queries to InputFeedbackSystem and checks which id, text and voice line it shows.
 * The fixture makes queries that nothing forbids, each case then spoils one or two fields, and
 * GetLastId tells which refusal won. The remaining tests drive the begin, add and end bracket
 * directly, through an input action or through the client. System, fake client and output capture
 * belong to the fixture, so each test starts with new ones.
 */
#include "Game/Input/Feedback/InputFeedbackSystem.h"

#include "Game/Entity/Ability/AbilityEntity.h"
#include "Game/Entity/Ability/AbilityEntityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Item/ItemEntity.h"
#include "Game/Entity/Item/ItemEntityDef.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Input/GameInputActions.h"
#include "Game/Input/GameInputs.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedStringSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using FeedbackId = InputFeedbackId;

// Members are built in the order they are declared, so each def exists before the entity that
// takes its address, and the client before the feedback system that points to it. The capture
// comes first and therefore also outlives the others.
class InputFeedbackSystemTest : public testing::Test
{
protected:
    // The context decides what an ability already in use reports. Special has an id for that, and
    // the attack test below overwrites the value to get the other outcome.
    InputFeedbackSystemTest() { abilityDef.iAbilityDef.context = AbilityContext::Special; }

    // A use that nothing forbids.
    UseAbilityQuery UsableQuery()
    {
        UseAbilityQuery query;
        // The query points to the fixture's ability, whose context comes from abilityDef, so a
        // test can change the def before it asks for the query.
        query.ability = &ability;
        query.isActionValid = true;
        query.isValidLevel = true;
        query.isUsingCorrectAbilitySet = true;
        query.ownerUnitIsAlive = true;
        return query;
    }

    // A purchase of a plain item that nothing forbids.
    PurchaseItemQuery AffordableQuery()
    {
        itemDef.iItemDef.itemType = ItemType::Inventory;
        itemDef.iItemDef.gainType = ItemGainType::Purchase;
        PurchaseItemQuery query;
        query.proxyItem = &item;
        query.slotIndex = 0;
        query.shopRange.isValid = true;
        // 300 against 500 gold leaves 200 to spare. The gold cases raise the price to 900, which
        // is 400 more than the player has.
        query.cost.price = Assets(300.0f);
        query.cost.gold = Assets(500.0f);
        return query;
    }

    // Compares whole lines, so the expected text must include the "*** Warning: " prefix and the
    // final full stop.
    bool Printed(const std::string& line) const
    {
        const std::vector<std::string> lines = capture.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    OutputCapture capture;
    FakeMatchClient client;
    InputFeedbackSystem feedback{&client};
    AbilityEntityDef abilityDef;
    AbilityEntity ability{&abilityDef};
    ItemEntityDef itemDef;
    ItemEntity item{&itemDef};
};

// Required 50 against 10 available leaves the resource 40 short, whatever its type.
AbilityResourceCheck ShortOf(AbilityResourceType type)
{
    AbilityResourceCheck check;
    check.resourceType = type;
    check.required = 50.0f;
    check.available = 10.0f;
    return check;
}
} // namespace

TEST_F(InputFeedbackSystemTest, UseAbilityShowsTheFirstRefusalInPrecedence)
{
    // The refuse function receives a query that would pass and breaks it, so the fields it touches
    // are the sole reason for the expected id.
    struct Case
    {
        const char* name;
        std::function<void(UseAbilityQuery&)> refuse;
        FeedbackId expected;
    };
    // Cases with two refusals fix the order pair by pair: a dead owner beats the cooldown, the
    // cooldown beats missing mana, and a special in use beats missing charges. Changing the order
    // of the checks in the system shows up here.
    const Case cases[] = {
        {"cooldown before mana",
         [](UseAbilityQuery& q) {
             q.cooldownRemainingPercentage = 0.4f;
             q.resourceChecks.PushBack(ShortOf(AbilityResourceType::Mana));
         },
         FeedbackId::UseAbilityFailedCooldownNotExpired},
        {"dead before cooldown",
         [](UseAbilityQuery& q) {
             q.ownerUnitIsAlive = false;
             q.cooldownRemainingPercentage = 0.4f;
         },
         FeedbackId::UseAbilityFailedOwnerIsDead},
        {"mana alone", [](UseAbilityQuery& q) { q.resourceChecks.PushBack(ShortOf(AbilityResourceType::Mana)); },
         FeedbackId::UseAbilityFailedNotEnoughMana},
        {"the first short resource",
         [](UseAbilityQuery& q) {
             // Both resources are short, and the one pushed first is reported: Rage, then Mana
             // gives the rage id.
             q.resourceChecks.PushBack(ShortOf(AbilityResourceType::Rage));
             q.resourceChecks.PushBack(ShortOf(AbilityResourceType::Mana));
         },
         FeedbackId::UseAbilityFailedNotEnoughRage},
        {"a special in use before the charges",
         [](UseAbilityQuery& q) {
             q.isUsingAbility = true;
             q.hasEnoughCharges = false;
         },
         FeedbackId::UseAbilityFailedAlreadyUsingAbilitySpecial},
        {"a constraint's own feedback",
         [](UseAbilityQuery& q) {
             q.requiresValidUseConstraint = true;
             q.failedUseConstraintFeedbackId = FeedbackId::UseAbilityFailedValidUseConstraintEnemyHeroInRange;
         },
         FeedbackId::UseAbilityFailedValidUseConstraintEnemyHeroInRange},
        {"a constraint without one", [](UseAbilityQuery& q) { q.requiresValidUseConstraint = true; },
         FeedbackId::UseAbilityFailedValidUseConstraintGeneric},
        {"game over", [](UseAbilityQuery& q) { q.isGameOver = true; }, FeedbackId::UseAbilityFailedGameIsOver},
    };
    for (const Case& each : cases)
    {
        // A new query for each case keeps one refusal from leaking into the next. The feedback
        // system is shared, but the expected ids all differ, so a call that showed nothing would
        // leave the previous id behind and fail the comparison.
        UseAbilityQuery query = UsableQuery();
        each.refuse(query);
        feedback.UseAbility(query);
        EXPECT_EQ(each.expected, feedback.GetLastId()) << each.name;
    }
}

TEST_F(InputFeedbackSystemTest, AnAttackAlreadyInUseHasNoFeedbackOfItsOwn)
{
    // The context is what separates this from the special case above. No id is added for it, so
    // the call ends with the warning that names the action, and the last id is still Invalid
    // because nothing was shown before.
    abilityDef.iAbilityDef.context = AbilityContext::Attack;
    UseAbilityQuery query = UsableQuery();
    query.isUsingAbility = true;
    feedback.UseAbility(query);
    EXPECT_EQ(FeedbackId::Invalid, feedback.GetLastId());
    EXPECT_TRUE(Printed("*** Warning: No Input Feedback added for 'UseAbility'."));
}

TEST_F(InputFeedbackSystemTest, PurchaseShowsTheFirstRefusalInPrecedence)
{
    struct Case
    {
        const char* name;
        std::function<void(PurchaseItemQuery&)> refuse;
        FeedbackId expected;
    };
    // Together these rank a missing slot before the shop and the shop before the gold.
    const Case cases[] = {
        {"shop before gold",
         [](PurchaseItemQuery& q) {
             q.shopRange.isValid = false;
             q.cost.price = Assets(900.0f);
         },
         FeedbackId::PurchaseFailedNotNearShop},
        {"gold alone", [](PurchaseItemQuery& q) { q.cost.price = Assets(900.0f); },
         FeedbackId::PurchaseFailedNotEnoughGold},
        {"no slot before the shop",
         [](PurchaseItemQuery& q) {
             // AffordableQuery uses slot 0, a real index; -1 means that no slot was found for the
             // item.
             q.slotIndex = -1;
             q.shopRange.isValid = false;
         },
         FeedbackId::PurchaseItemFailedNoFreeNormalItemSlot},
        {"an exclusive one owned", [](PurchaseItemQuery& q) { q.exclusivity.conflictingExclusivityType = 2; },
         FeedbackId::PurchaseItemFailedAlreadyOwnExclusiveOnStruckSlow},
    };
    for (const Case& each : cases)
    {
        PurchaseItemQuery query = AffordableQuery();
        each.refuse(query);
        feedback.PurchaseItem(query);
        EXPECT_EQ(each.expected, feedback.GetLastId()) << each.name;
    }
}

TEST_F(InputFeedbackSystemTest, TogglingTheHeroOnlySelectionModeTwiceGoesThereAndBack)
{
    GameInputs inputs(&client);
    inputs.Setup();
    FakeGameInputTargets targets(inputs);
    // Assigned after the fake targets have been built on the inputs, so that the real system is
    // the one in place when the action runs and GetLastId can be read from it.
    inputs.GetTargets().inputFeedbackSystem = &feedback;
    GameInput& toggle = *inputs.GetInput(GameInputId::ToggleSelectHeroOnlyMode);
    GameInputActions::Execute(toggle, inputs);
    EXPECT_EQ(FeedbackId::UnitSelectionModeSetToHeroesOnly, feedback.GetLastId());
    GameInputActions::Execute(toggle, inputs);
    EXPECT_EQ(FeedbackId::UnitSelectionModeSetToNormal, feedback.GetLastId());
    // The mode starts at All, so two toggles end where they began.
    EXPECT_EQ(UnitSelectionMode::All, targets.hud.GetUnitSelectionMode());
}

TEST_F(InputFeedbackSystemTest, ABracketShowsItsFirstIdAndAnEmptyOneWarns)
{
    // Ids added between begin and end compete, and the first one added is shown: the ping id here,
    // although the drop id came later.
    feedback.BeginFeedback();
    feedback.AddFeedback(FeedbackId::SendPingFailed, nullptr);
    feedback.AddFeedback(FeedbackId::DropItemsFailed, nullptr);
    feedback.EndFeedback("Test");
    EXPECT_EQ(FeedbackId::SendPingFailed, feedback.GetLastId());

    // The text given to EndFeedback is the action name that appears in the warning when the
    // bracket holds no id.
    feedback.BeginFeedback();
    feedback.EndFeedback("Nothing");
    EXPECT_TRUE(Printed("*** Warning: No Input Feedback added for 'Nothing'."));
    // The last feedback stays shown.
    EXPECT_EQ(FeedbackId::SendPingFailed, feedback.GetLastId());

    // Reset does what an empty bracket does not: it brings the last id back to Invalid.
    feedback.Reset();
    EXPECT_EQ(FeedbackId::Invalid, feedback.GetLastId());
}

TEST_F(InputFeedbackSystemTest, TheVoiceLineNeedsAHero)
{
    // No definition file is loaded in this test, so the dialog type of the entry is set by hand.
    feedback.GetDef().At(FeedbackId::UseAbilityFailedNotEnoughMana).unitDialogType =
        UnitDialogType::UseAbilityFailedNotEnoughMana;
    UseAbilityQuery query = UsableQuery();
    query.resourceChecks.PushBack(ShortOf(AbilityResourceType::Mana));
    feedback.UseAbility(query);
    EXPECT_EQ(FeedbackId::UseAbilityFailedNotEnoughMana, feedback.GetLastId());
    EXPECT_TRUE(client.dialogs.empty());

    // The ability serves as the hero because just its pointer is compared. The query is the same
    // as before, and exactly one dialog shows that the first call did not leave one waiting.
    client.heroUnit = &ability;
    feedback.UseAbility(query);
    ASSERT_EQ(1u, client.dialogs.size());
    EXPECT_EQ(&ability, client.dialogs[0].unit);
    EXPECT_EQ(UnitDialogType::UseAbilityFailedNotEnoughMana, client.dialogs[0].type);
}

TEST_F(InputFeedbackSystemTest, TheMessageTakesTheCallersTextAndTheClientShowsOneIdAsABracket)
{
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    // The second argument of AddFeedback fills {0}, so "Frost" gives "Target must be under Frost".
    // The ping text has no placeholder and needs no argument.
    strings.LoadTable({{"Feedback_Buff", "Target must be under {0}"}, {"Feedback_Ping", "Wait a moment"}});
    feedback.GetDef().At(FeedbackId::TargetConstraintFailedHasBuffs).string.SetId("Feedback_Buff");
    feedback.GetDef().At(FeedbackId::SendPingFailed).string.SetId("Feedback_Ping");
    feedback.BeginFeedback();
    feedback.AddFeedback(FeedbackId::TargetConstraintFailedHasBuffs, "Frost");
    feedback.EndFeedback("Test");
    EXPECT_STREQ("Target must be under Frost", feedback.GetLastText());

    // Without a feedback system the client shows nothing; with one, a bracket of the one id.
    EXPECT_EQ(nullptr, client.GetInputFeedbackSystem());
    // The qualified name calls WorldClient's own implementation directly, even where the fake
    // client overrides it.
    client.WorldClient::ShowInputFeedback(FeedbackId::SendPingFailed);
    EXPECT_EQ(FeedbackId::TargetConstraintFailedHasBuffs, feedback.GetLastId());
    client.SetInputFeedbackSystem(&feedback);
    client.WorldClient::ShowInputFeedback(FeedbackId::SendPingFailed);
    EXPECT_EQ(FeedbackId::SendPingFailed, feedback.GetLastId());
    EXPECT_STREQ("Wait a moment", feedback.GetLastText());
    // Every parameter the texts use was given.
    EXPECT_TRUE(capture.Errors().empty());
    // The fixture destroys feedback before client, so the client must let go of the pointer while
    // it is still valid.
    client.SetInputFeedbackSystem(nullptr);
}
