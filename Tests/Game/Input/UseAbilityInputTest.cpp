/*
 * Feeds ability keys to the game inputs through sdl and checks what arrives at three recorders:
 * the calls on targets.cursorAction, the lines of targets.feedback and client.sentCommands. In
 * these tests special slot 0 answers to Q and slot 3 to R. The recorders keep their entries from
 * one key to the next, so a test clears them before it expects a fresh list. After a change to a
 * definition or to the item buttons, SyncInputsToPreferences is called before the next check.
 */
#include "Game/Input/UseAbilityInput.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/GameInputs.h"
#include "Support/HighmoorHeroInputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class UseAbilityInputTest : public HighmoorHeroInputs
{
protected:
    UseAbilityInputTest() { SeatHero(); }

    // The hero's special of slot, learned so that it may be used.
    Entity* LearnedSpecial(int32_t slot)
    {
        Entity* ability = client.heroUnit->IUnit()->abilities.SpecialAbility(slot);
        // A level below 0 means not learned, so one increase is enough, and an ability that
        // already has a level is left as it is.
        if (ability->IAbility()->Level() < 0)
            ability->IAbility()->IncreaseLevel();
        return ability;
    }

    GameInputs& Inputs() { return sdl.Inputs(); }
};
} // namespace

// Bone Lance aims with the cursor; its definition is made to cast quickly by default here.
TEST_F(UseAbilityInputTest, AQuickByDefaultAbilityCastsAtThePressOrOnTheRelease)
{
    Entity* lance = LearnedSpecial(0);
    IAbilityDef& def = const_cast<IAbilityDef&>(*lance->IAbility()->Def());
    ASSERT_TRUE(lance->IAbility()->IsActiveActionCursorTargetted());
    // Rules out a refusal beforehand: a refused use ends in feedback without a cursor call, and
    // the expectations below would then fail for another reason.
    UseAbilityQuery query;
    lance->IAbility()->CreateUseAbilityQuery(false, query);
    ASSERT_TRUE(query.CanUse(false, false));

    // Without a preference of its own the key enters targeting.
    Inputs().SyncInputsToPreferences();
    sdl.Tap(SDLK_q, SDL_SCANCODE_Q);
    EXPECT_EQ(std::vector<std::string>{"target standing"}, targets.cursorAction.calls);
    // The tap left the ability in targeting, so the recorder is put back by hand and the next key
    // starts from the same state.
    targets.cursorAction.state = "default";
    targets.cursorAction.calls.clear();

    def.isQuickCastByDefault = true;
    Inputs().SyncInputsToPreferences();
    sdl.Tap(SDLK_q, SDL_SCANCODE_Q);
    EXPECT_EQ(std::vector<std::string>{"use at cursor"}, targets.cursorAction.calls);
    targets.cursorAction.calls.clear();
    targets.cursorAction.usedAbilities.clear();

    // On the release: the press aims, the release casts once and ends the aiming.
    Inputs().GetPreferences().SetShouldQuickCastOnKeyUp(true);
    sdl.Press(SDLK_q, SDL_SCANCODE_Q);
    EXPECT_EQ(std::vector<std::string>{"target standing"}, targets.cursorAction.calls);
    sdl.Release(SDLK_q, SDL_SCANCODE_Q);
    EXPECT_EQ((std::vector<std::string>{"target standing", "use at cursor", "cancel targeting"}),
              targets.cursorAction.calls);
    EXPECT_EQ(std::vector<Entity*>{lance}, targets.cursorAction.usedAbilities);
    EXPECT_TRUE(client.sentCommands.empty());
    // Undoes the change to the definition. The checks since it was set are all EXPECT, which do
    // not leave the test, so this line is reached even when one of them fails.
    def.isQuickCastByDefault = false;
}

TEST_F(UseAbilityInputTest, AReleaseWhileAnotherAbilityIsAimedCastsNothing)
{
    Entity* lance = LearnedSpecial(0);
    // Leap can stay unlearned here, since it only takes the place of the aimed ability.
    Entity* leap = client.heroUnit->IUnit()->abilities.SpecialAbility(3);
    Inputs().GetPreferences().SetShouldQuickCastOnKeyUp(true);
    sdl.Press(SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT);
    EXPECT_EQ(lance, targets.cursorAction.TargetedAbility());
    // Something else took over the aiming before the key came up.
    targets.cursorAction.targetedAbility = leap;
    sdl.Release(SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT);
    EXPECT_TRUE(targets.cursorAction.usedAbilities.empty());
    // A release that ends its own aiming also cancels targeting; here the aiming belongs to leap
    // and must go on.
    EXPECT_EQ("targeting", targets.cursorAction.state);
}

TEST_F(UseAbilityInputTest, ARefusedUseIsAnsweredWithFeedbackAlone)
{
    // Leap is not learned: its key reports why and does nothing else.
    ASSERT_LT(client.heroUnit->IUnit()->abilities.SpecialAbility(3)->IAbility()->Level(), 0);
    sdl.Tap(SDLK_r, SDL_SCANCODE_R);
    EXPECT_EQ((std::vector<std::string>{"begin", "UseAbilityFailedInvalidLevel", "end UseAbility"}),
              targets.feedback.lines);
    EXPECT_TRUE(targets.cursorAction.calls.empty());
    EXPECT_TRUE(client.sentCommands.empty());
}

TEST_F(UseAbilityInputTest, AnItemMovedToAnotherButtonTakesItsPreferenceThere)
{
    client.SetActivePlayer(3, false);
    PlayerItems& items = player->IPlayer()->items;
    EntityDefId tonicId;
    tonicId.SetName("Item_MarshTonic");
    Entity* tonic = items.CreateItem(tonicId.GetProxyItem(), 0, 0.0f);
    ASSERT_NE(nullptr, tonic);
    Entity* drink = tonic->IItem()->Ability();
    ASSERT_NE(nullptr, drink);
    // The preference is stored under the definition id of the drink, not of the tonic or its
    // button, which lets it follow the item.
    Inputs().GetPreferences().SetCastBehavoir(drink->Def()->entityDefId, UseAbilityInputCastBehavoir::Smart);
    UseAbilityInput& first = *Inputs().GetUseAbilityInput(GameInputId::UseItemAbility0);
    UseAbilityInput& second = *Inputs().GetUseAbilityInput(GameInputId::UseItemAbility1);
    EXPECT_EQ(UseAbilityInputCastBehavoir::Smart, first.GetPreferredCastBehavoir(false));
    EXPECT_EQ(UseAbilityInputCastBehavoir::Normal, second.GetPreferredCastBehavoir(false));

    // The tonic goes from button 0 to button 1, so after the sync the second input finds the drink
    // and its Smart preference there.
    items.inventoryItems.SwapButtons(0, 1);
    Inputs().SyncInputsToPreferences();
    EXPECT_EQ(UseAbilityInputCastBehavoir::Smart, second.GetPreferredCastBehavoir(false));
    items.ReleaseInventoryItem(tonic);
    client.SetActivePlayer(-1, false);
}
