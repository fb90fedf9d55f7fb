/*
 * Runs the cursor's state machine and turns its decisions into commands. One state object is
 * current at a time; presses, updates, icons and drawing are forwarded to it, and the Enter
 * methods replace it through SwitchTo. States call back into the Try methods and
 * UseAbilityAtCursor, which check the target against the hero's abilities, build a command and
 * pass it to SendCommand, the one gate to the client. The states are members, so changing state
 * allocates nothing and the current pointer is never null.
 */
#include "Game/UserInterface/CursorAction/CursorAction.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Cursor.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/PickUpCommand.h"
#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/PointTargetQuery.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Query/CaptureTargetQuery.h"
#include "Game/Entity/Unit/Query/PickUpQuery.h"
#include "Game/Input/Cursor/CursorInput.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorIcons.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// The definition index of ability, which the hero's commands name it by.
int32_t DefIndexOf(const Entity& ability)
{
    return ability.Def() != nullptr ? ability.Def()->entityDefId.Index() : -1;
}
} // namespace

CursorAction::CursorAction(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

CursorAction::~CursorAction()
{
    // The owner has to bring the cursor back to the default state before destruction, for example
    // through the WorldClientTornDown signal; only the debug spawn state may still be current.
    ASSERT_AS(currentState == &defaultState || currentState == &debugSpawnEntityState,
              "currentState == &defaultState || currentState == &debugSpawnEntityState");
}

void CursorAction::RegisterSignals()
{
    // Makes a repeated call harmless: the signals are watched once.
    if (watchedSignals.Count() > 0)
        return;
    WatchSignals({GameSignalType::AbilitySetChanged, GameSignalType::ActiveHeroAbilityChanged,
                  GameSignalType::AbilityReleased, GameSignalType::PlayerItemsChanged,
                  GameSignalType::ActivePlayerHeroChanged, GameSignalType::QuestEnded, GameSignalType::GameOver,
                  GameSignalType::WorldClientTornDown});
}

void CursorAction::OnSignal(const GameSignal& signal)
{
    // These two signals end the state from outside, so the state itself is not told of them except
    // through its OnExit.
    if (signal.Type() == GameSignalType::GameOver || signal.Type() == GameSignalType::WorldClientTornDown)
        CancelToDefaultState();
    else
        currentState->OnGameSignal(signal);
}

bool CursorAction::CancelToDefaultState()
{
    // The default state gets no OnExit here, and false tells the caller that there was nothing to
    // cancel.
    if (currentState == &defaultState)
        return false;
    // The old state is still current while it exits, so an OnExit must not call
    // CancelToDefaultState: it would enter itself again without end.
    currentState->OnExit();
    currentState = &defaultState;
    return true;
}

void CursorAction::SwitchTo(CursorActionState& state)
{
    // No check for the same state: entering a state anew exits it first, which lets its Enter
    // begin from a cleared one.
    currentState->OnExit();
    currentState = &state;
}

void CursorAction::EnterPingState(WorldPingType pingType)
{
    ASSERT_AS(pingType != WorldPingType::Invalid, "_pingType != WorldPingType::Invalid");
    // The switch comes before Enter here and in the methods below. The other way round,
    // re-entering the current state would run its OnExit after the new values were set.
    SwitchTo(pingState);
    pingState.Enter(pingType);
}

void CursorAction::EnterAttackState()
{
    SwitchTo(attackState);
}

void CursorAction::EnterUseAbilityState(Entity& ability, bool shouldMoveWithinRange)
{
    ASSERT_AS(ability.IAbility() != nullptr && ability.IAbility()->IsActiveActionCursorTargetted(),
              "proxyAbility->IAbility()->IsActiveActionCursorTargetted()");
    // The state is given the proxy, not the ability passed in; UseAbilityAtCursor later finds the
    // hero's own ability from a proxy. Without an ability part the state is still entered, with
    // null.
    Entity* proxy = ability.IAbility() != nullptr ? ability.IAbility()->Proxy() : nullptr;
    SwitchTo(useAbilityState);
    useAbilityState.Enter(proxy, shouldMoveWithinRange);
}

void CursorAction::EnterItemDragState(ItemType itemType, int32_t buttonIndex, const Point& grabOffset, const Size& size)
{
    SwitchTo(itemDragState);
    itemDragState.Enter(itemType, buttonIndex, grabOffset, size);
}

void CursorAction::EnterDebugSpawnEntityState(Entity& proxy, const DebugSpawnEntityState::SpawnParams& params)
{
    SwitchTo(debugSpawnEntityState);
    debugSpawnEntityState.Enter(&proxy, params);
}

Entity* CursorAction::TargetedAbility() const
{
    return currentState == &useAbilityState ? useAbilityState.GetControllableAbility() : nullptr;
}

Entity* CursorAction::ActivePlayer() const
{
    return worldClient.GetActivePlayer().GetPlayer();
}

Entity* CursorAction::ActiveHero() const
{
    // The player is checked first, so the hero is asked for only when there is an active player.
    return ActivePlayer() != nullptr ? worldClient.GetActivePlayer().HeroUnit() : nullptr;
}

const Entity* CursorAction::HeroLeftOutOfChoice(bool includeActiveHero) const
{
    const bool isHeroIncluded =
        includeActiveHero ||
        (g_debug != nullptr && g_debug->GetRenderDebugSettings().includeActiveHeroForUnderCursorOutline.GetValue());
    // Null means that nobody is left out, which is also the answer when there is no active hero.
    return isHeroIncluded ? nullptr : ActiveHero();
}

void CursorAction::SendCommand(Command& command) const
{
    // A command names no player without an active one, and none has a tick before the game starts.
    // A recording played back runs its own commands alone.
    if (!worldClient.IsGameStarted() || worldClient.GetActivePlayer().PlayerIndex() == -1 ||
        worldClient.GetRecordPlaybacker().IsPlaybacking())
        return;
    worldClient.SendCommand(command);
}

bool CursorAction::TryAttackUnit(Entity& unitToAttack)
{
    Entity* hero = ActiveHero();
    if (hero == nullptr)
        return false;
    const UnitAbilities& abilities = hero->IUnit()->abilities;
    // The attack belongs to the hero's active ability set, so the same target may be valid in one
    // set and refused in another.
    Entity* attackAbility = abilities.AttackAbilityOfSet(abilities.ActiveAbilitySetIndex());
    if (!ASSERT_AS(attackAbility != NULL, "attackAbility != NULL"))
        return false;
    // A refusal gives the player no feedback here; the false lets the caller try something else,
    // as AttackState does with an order to the ground.
    if (!attackAbility->IAbility()->IsEntityTargetValid(&unitToAttack).IsSatisfied())
        return false;
    HeroAttackTargetCommand command;
    command.targetId = EntityReference(unitToAttack.GetId());
    command.isInputTypeHold = false;
    SendCommand(command);
    return true;
}

bool CursorAction::TryCaptureUnit(Entity& unitToCapture)
{
    Entity* hero = ActiveHero();
    // The query answers no for a unit that is no objective before it looks for the ability.
    if (hero == nullptr || !CaptureTargetQuery::CanCapture(hero, &unitToCapture))
        return false;
    // The unit to capture chooses the ability: its definition holds the index into the hero's
    // capture abilities.
    const int32_t index = unitToCapture.IUnit()->Def()->captureTarget.captureSourceCaptureAbilityIndex;
    Entity* captureAbility = hero->IUnit()->abilities.CaptureAbility(index);
    if (!ASSERT_AS(captureAbility != NULL, "captureAbility != NULL"))
        return false;
    // Only reports a wrong targeting type; the command below is built with an entity target in
    // either case.
    ASSERT_AS(captureAbility->IAbility()->ActiveTargettingType() == WorldActionTargetingType::EntityTarget,
              "captureAbility->IAbility()->ActiveTargettingType() == WorldActionTargetingType::EntityTarget");
    HeroUseAbilityCommand command;
    command.abilityDefId.SetIndex(DefIndexOf(*captureAbility));
    command.targetId = EntityReference(unitToCapture.GetId());
    SendCommand(command);
    return true;
}

bool CursorAction::TryPickUpUnit(Entity& unitToPickup)
{
    Entity* hero = ActiveHero();
    if (hero == nullptr || !PickUpQuery::CanPickUp(hero, &unitToPickup, nullptr))
        return false;
    PickUpCommand command;
    // The hero is the only source, even though the command takes a list.
    command.sourceIds.PushBack(EntityId(hero));
    command.targetId = EntityReference(unitToPickup.GetId());
    SendCommand(command);
    return true;
}

bool CursorAction::UseAbilityAtCursor(Entity& ability, const CursorInputEventParams& params, bool shouldMoveWithinRange)
{
    Entity* hero = ActiveHero();
    if (hero == nullptr || ability.IAbility() == nullptr)
        return false;
    // The ability passed in may be a proxy or belong to something else, so the hero's own one with
    // the same proxy is looked up and used from here on.
    Entity* heroAbility = hero->IUnit()->abilities.FindAbilityByProxy(ability.IAbility()->Proxy());
    if (!ASSERT_AS(heroAbility != NULL, "ability != NULL"))
        return false;
    const IAbility& part = *heroAbility->IAbility();
    InputFeedbackSystem* feedback = worldClient.GetInputFeedbackSystem();
    UseAbilityQuery useQuery;
    part.CreateUseAbilityQuery(false, useQuery);
    // Asked before the target is looked at, so an ability that cannot be used now says so even
    // when the cursor is over nothing.
    if (!useQuery.CanUse(false, false))
    {
        if (feedback != nullptr)
            feedback->UseAbility(useQuery);
        return false;
    }
    HeroUseAbilityCommand command;
    command.abilityDefId.SetIndex(DefIndexOf(*heroAbility));
    switch (part.ActiveTargettingType())
    {
    case WorldActionTargetingType::EntityTarget:
    {
        Entity* target = params.GetLiveUnit();
        // An empty spot under the cursor fails silently; feedback is kept for a unit that was
        // there and was refused.
        if (target == nullptr)
            return false;
        const TargetConstraintSatisfiedQuery targetQuery = part.IsEntityTargetValid(target);
        if (!targetQuery.IsSatisfied())
        {
            if (feedback != nullptr)
                feedback->IsTargetValid(targetQuery);
            return false;
        }
        command.targetId = EntityReference(target->GetId());
        break;
    }
    case WorldActionTargetingType::PointTarget:
    case WorldActionTargetingType::DirectionTarget:
    {
        if (!params.HasTerrainPosition())
            return false;
        PointTargetQuery pointQuery = part.IsPointTargetValid(params.GetTerrainPosition());
        // Set before IsValid is asked, so the check and the feedback below work from the same
        // query.
        pointQuery.checkRange = true;
        if (!pointQuery.IsValid())
        {
            if (feedback != nullptr)
                feedback->IsPointTargetValid(pointQuery);
            return false;
        }
        command.targetPosition = params.GetTerrainPosition();
        // Only point and direction targets pass this wish on; for an entity target the parameter
        // has no effect.
        command.shouldMoveToWithinRange = shouldMoveWithinRange;
        break;
    }
    // Any other targeting type has no target to take from the cursor, so nothing is sent.
    default:
        ASSERT_AS(false, "false");
        return false;
    }
    SendCommand(command);
    return true;
}

UnitSelectionMode CursorAction::GetEffectiveSelectionMode() const
{
    return g_gameInputs != nullptr ? g_gameInputs->GetUnitSelectionMode() : UnitSelectionMode::All;
}

CursorIconType CursorAction::ChooseCursorIcon(const CursorInputEventParams& atCursor) const
{
    // Panning goes before the state's icon but leaves the state current, so its icon returns when
    // the input is let go.
    if (worldClient.IsGameStarted() && g_gameInputs != nullptr &&
        g_gameInputs->IsInputDown(GameInputId::IsCameraPanActive))
        return CursorIconType::Pan;
    return currentState->GetCursorIcon(atCursor);
}

bool CursorAction::SetCursorIcon()
{
    ProfilerScope scope("SetCursorIcon");
    const CursorInput* input =
        g_gameInputs != nullptr ? g_gameInputs->GetCursorInput(GameInputId::ContextSensitiveActionCursor) : nullptr;
    // Without a cursor input the state is asked with default params, so an icon is still chosen.
    const CursorIconType icon =
        ChooseCursorIcon(input != nullptr ? input->BuildEventParams() : CursorInputEventParams());
    const int32_t i = static_cast<int32_t>(icon);
    // The range check comes first, so a bad icon is reported even while the icon table or the
    // cursor does not exist yet.
    if (!ASSERT_AS(i >= 0 && i < kCursorIconTypeCount, "IsIndexValid(i)") || g_cursorIcons == nullptr ||
        g_cursor == nullptr)
        return false;
    // An icon the archive did not load would hide the pointer: the one shown stays.
    CursorIcon* handle = g_cursorIcons->GetIconHandle(icon);
    if (handle == nullptr)
        return false;
    g_cursor->SelectIcon(handle);
    return true;
}

void CursorAction::RenderBillboardMarkers(UserInterfaceBillboards& billboards)
{
    ProfilerScope scope("CursorAction::RenderDecals");
    // The hook and the state's method have different names: billboard markers are drawn by the
    // state's RenderDecals.
    currentState->RenderDecals(billboards);
}

void CursorAction::RenderBeforeMeshes()
{
    ProfilerScope scope("CursorAction::RenderBeforeMeshes");
    currentState->RenderBeforeMeshes();
}

void CursorAction::RenderAfterMeshes(MainView& view)
{
    ProfilerScope scope("CursorAction::RenderAfterMeshes");
    currentState->RenderAfterMeshes(view);
}

void CursorAction::RenderAfterWindows(const WindowRenderContext& context)
{
    ProfilerScope scope("CursorAction::RenderAfterWindows");
    // Takes the window render context, unlike the two mesh passes above, so a state can draw over
    // the finished windows.
    currentState->RenderAfterWindows(context);
}
