/*
 * Aims one ability with the cursor and uses it on the press. The state stores only the ability's
 * proxy; the drawing, unit choice and value queries each resolve it afresh to the active hero's
 * own ability through GetControllableAbility, where null means it can no longer be aimed. Game
 * signals repeat that check and end the state when it fails, or move the aim to a replacement when
 * the hero's ability set changes.
 */
#include "Game/UserInterface/CursorAction/UseAbilityState.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/World/Action/WorldActionParams.h"

void UseAbilityState::Enter(Entity* proxy, bool shouldMove)
{
    proxyAbility = proxy;
    shouldMoveWithinRange = shouldMove;
}

Entity* UseAbilityState::GetControllableAbility() const
{
    const Entity* hero = cursorAction.ActiveHero();
    if (hero == nullptr || !ASSERT_AS(proxyAbility != NULL, "proxyAbility != NULL"))
        return nullptr;
    // The lookup starts from the current hero, so after a hero change the same proxy gives the new
    // hero's ability or null.
    Entity* ability = hero->IUnit()->abilities.FindAbilityByProxy(proxyAbility);
    if (ability == nullptr)
        return nullptr;
    const Entity* primary = ability->IAbility()->PrimaryAbility();
    // Of a swapping pair only the half now in use counts, and the flag is read on the primary.
    // With isSwappedToChild true the primary gives null and its child is returned; with false it
    // is the reverse. An ability outside a pair has no primary and passes while its own flag is
    // false.
    const bool isActiveOfPair =
        primary != nullptr ? primary->IAbility()->isSwappedToChild : !ability->IAbility()->isSwappedToChild;
    return isActiveOfPair ? ability : nullptr;
}

CursorIconType UseAbilityState::GetCursorIcon(const CursorInputEventParams&) const
{
    return CursorIconType::UseAbility;
}

bool UseAbilityState::OnPressed(const CursorInputEventParams& params)
{
    // The state ends whatever the use answered: a refused use has told the player why.
    if (proxyAbility != nullptr)
        cursorAction.UseAbilityAtCursor(*proxyAbility, params, shouldMoveWithinRange);
    cursorAction.CancelToDefaultState();
    return true;
}

void UseAbilityState::RenderDecals(UserInterfaceBillboards& billboards)
{
    const Entity* ability = GetControllableAbility();
    if (ability == nullptr)
    {
        const EntityDef* def = proxyAbility != nullptr ? proxyAbility->Def() : nullptr;
        REPORT_ERROR("CursorAction::UseAbilityState is still active but %s is no longer controllable.",
                     def != nullptr ? def->entityDefId.GetName() : "");
        return;
    }
    ability->IAbility()->RenderRangeDecals(billboards, true, false, shouldMoveWithinRange);
}

// The hero flag is ignored, since the ability's own target constraints decide which candidate is
// best. Abilities that do not target an entity choose no unit.
Entity* UseAbilityState::ChooseUnit(const EntityList& candidates, bool) const
{
    const Entity* ability = GetControllableAbility();
    if (!ASSERT_AS(ability != NULL, "controllableAbility != NULL"))
        return nullptr;
    const IAbility& part = *ability->IAbility();
    if (!part.HasActiveAction() || part.ActiveTargettingType() != WorldActionTargetingType::EntityTarget ||
        candidates.IsEmpty())
        return nullptr;
    const TargetConstraintSatisfiedQuery best = part.BestEntityTarget(candidates);
    return best.IsSatisfied() ? best.target : nullptr;
}

Entity* UseAbilityState::GetAbilityTargetLocationAbility() const
{
    const IAbility* proxy = proxyAbility != nullptr ? proxyAbility->IAbility() : nullptr;
    // The definition is checked on the proxy first, so the assertion below concerns only abilities
    // that need a valid unit near their target point.
    if (proxy == nullptr || proxy->Def() == nullptr || !proxy->Def()->pointTargetRequiresValidNearbyUnit)
        return nullptr;
    Entity* ability = GetControllableAbility();
    ASSERT_AS(ability != NULL, "abilityTargetLocationAbility != NULL");
    return ability;
}

void UseAbilityState::GetTargetedAbilityValues(WorldActionParams& out) const
{
    // Reset first, so that each early return leaves empty params rather than the caller's old
    // values.
    out = WorldActionParams();
    const Entity* ability = GetControllableAbility();
    if (ability == nullptr || !ability->IAbility()->HasActiveAction())
        return;
    const int32_t level = ability->IAbility()->Level();
    if (level < 0)
        return;
    // The level comes from the hero's ability, while the params are built by the proxy for that
    // level. The proxy is not null here, as no ability would have been found without it.
    proxyAbility->IAbility()->CreateActionParams(cursorAction.ActivePlayer(), out, WorldActionValueType::Invalid,
                                                 cursorAction.ActiveHero(), level);
}

void UseAbilityState::OnGameSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::ActiveHeroAbilityChanged:
    case GameSignalType::AbilityReleased:
    case GameSignalType::ActivePlayerHeroChanged:
    case GameSignalType::PlayerItemsChanged:
    case GameSignalType::QuestEnded:
        // These signals can each make the ability unavailable, so the state looks it up again
        // instead of reading the signal's details. An ability that is still controllable stays
        // aimed.
        if (GetControllableAbility() == nullptr)
            cursorAction.CancelToDefaultState();
        break;
    case GameSignalType::AbilitySetChanged:
        OnAbilitySetChanged();
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

// Decides whether the aim survives a change of the hero's active ability set: it stays when the
// ability is unaffected, ends when the definition asks for that or no counterpart exists, and
// otherwise passes to the counterpart.
void UseAbilityState::OnAbilitySetChanged()
{
    const Entity* ability = GetControllableAbility();
    const IAbilityDef* def = ability != nullptr ? ability->IAbility()->Def() : nullptr;
    const Entity* hero = cursorAction.ActiveHero();
    // An ability whose context is outside the ability sets is not touched by the change and stays
    // aimed.
    if (def == nullptr || hero == nullptr || !ability->IAbility()->HasActiveAction() || !IsInAbilitySet(def->context))
        return;
    const UnitAbilities& abilities = hero->IUnit()->abilities;
    if (abilities.IsInActiveSet(ability))
        return;
    if (def->clearCursorActionOnAbilitySetChange)
    {
        cursorAction.CancelToDefaultState();
        return;
    }
    // Looks in the newly active set for the ability that answers to the same proxy.
    Entity* replacement = abilities.SetAbilityForProxy(abilities.ActiveAbilitySetIndex(), proxyAbility);
    if (replacement == nullptr)
    {
        cursorAction.CancelToDefaultState();
        return;
    }
    Entity* replacementProxy = replacement->IAbility()->Proxy();
    // The walk-into-range choice is read anew for the replacement's proxy definition, not carried
    // over from the old ability. It is false when the inputs, the proxy or its definition is
    // absent.
    const bool shouldMove = g_gameInputs != nullptr && replacementProxy != nullptr &&
                            replacementProxy->Def() != nullptr &&
                            g_gameInputs->GetPreferences().ShouldMoveWithinRange(replacementProxy->Def()->entityDefId);
    cursorAction.EnterUseAbilityState(*replacement, shouldMove);
}
