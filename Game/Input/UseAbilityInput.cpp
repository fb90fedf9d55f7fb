/*
 * Turns one ability key into commands for the world client. A press looks up the ability now
 * behind the key's source and index, asks whether it can be used, then either sends a command or
 * hands the ability to the cursor action for aiming; a release matters only to a quick cast on key
 * up, which it fires at the cursor. The ability is looked up afresh on press, release and sync
 * rather than kept between them. What is kept is the preferred pairings, which SyncToPreferences
 * fills and which need another sync when the slot's ability or the preferences change.
 */
#include "Game/Input/UseAbilityInput.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Type/HeroSmartCastAbilityCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/Cursor/CursorInput.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInputActions.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

namespace
{
// Indices into preferred: the first is for the ability the slot resolves to, the second for the
// one it is currently swapped to.
constexpr int32_t kItselfPairing = 0;
constexpr int32_t kSwapPairing = 1;

// Null for an empty slot or an entity that is no item, so the slot lookups can be passed in
// unchecked.
Entity* AbilityOfItem(const Entity* item)
{
    return item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr;
}

// The ability a glyph grows into when it is upgraded, or null.
Entity* GlyphUpgradeAbility(const Entity* glyph)
{
    const IItemDef* def = glyph != nullptr && glyph->IItem() != nullptr ? glyph->IItem()->Def() : nullptr;
    // Any missing link, such as a glyph without an upgrade, ends the chain in null, and
    // SyncToPreferences then stays with the glyph's own ability.
    const Entity* upgrade = def != nullptr ? def->UpgradeTransformationItem() : nullptr;
    const IItemDef* upgradeDef = upgrade != nullptr && upgrade->IItem() != nullptr ? upgrade->IItem()->Def() : nullptr;
    return upgradeDef != nullptr ? upgradeDef->ability.GetProxyAbility() : nullptr;
}

const char* TrueOrFalse(bool value)
{
    return value ? "true" : "false";
}
} // namespace

UseAbilityInput::UseAbilityInput(GameInputId id, UseAbilityInputCastBehavoir castBehavoir, Source source,
                                 int32_t index_)
    : GameInput(id, InputType::Button, Check::Standard)
    , castBehavoir(castBehavoir)
    , source(source)
{
    index = index_;
}

// Null while a record plays back, without a hero, or when the slot holds nothing usable. The
// hero's own abilities need no player entity; the item sources do.
Entity* UseAbilityInput::ResolveAbility() const
{
    WorldClient* client = GetWorldClient();
    if (client == nullptr || client->GetRecordPlaybacker().IsPlaybacking())
        return nullptr;
    // A hero stands for an active player; the items need the player too.
    WorldClientActivePlayer& active = client->GetActivePlayer();
    Entity* player = active.GetPlayer();
    Entity* hero = active.HeroUnit();
    if (hero == nullptr || hero->IUnit() == nullptr)
        return nullptr;
    const PlayerItems* items = player != nullptr && player->IPlayer() != nullptr ? &player->IPlayer()->items : nullptr;
    switch (source)
    {
    case Source::SpecialAbility:
        return hero->IUnit()->abilities.SpecialAbility(index);
    case Source::EmoteAbility:
        return hero->IUnit()->abilities.EmoteAbility(index);
    case Source::RecallAbility:
        return hero->IUnit()->abilities.RecallAbility();
    case Source::ItemButton:
        return items != nullptr ? AbilityOfItem(items->inventoryItems.GetItemAtButton(index)) : nullptr;
    case Source::GlyphButton:
        return items != nullptr ? AbilityOfItem(items->glyphItems.GetItemAtButton(index)) : nullptr;
    // The two quest sources ignore index and take the first item.
    case Source::QuestItem:
        return items != nullptr ? AbilityOfItem(items->questItems.ItemAt(0)) : nullptr;
    case Source::QuestRewardItem:
        return items != nullptr ? AbilityOfItem(items->questRewardItems.ItemAt(0)) : nullptr;
    }
    return nullptr;
}

// Follows a swap to the ability that is active now. If the slot resolves to A and A is swapped to
// B, B is returned with pairing 1, so B's preferences apply; unswapped, A comes back with pairing
// 0. The pairing is written even when the result is null, so test the result first.
Entity* UseAbilityInput::ResolveActiveAbility(int32_t& pairing) const
{
    Entity* resolved = ResolveAbility();
    Entity* active = IAbility::ActiveSwapAbility(resolved);
    pairing = active == resolved ? kItselfPairing : kSwapPairing;
    return active != nullptr && active->IAbility() != nullptr ? active : nullptr;
}

// A fixed behavoir wins over the preferences. The move-within-range flag has no such override:
// callers read it from preferred in either case.
UseAbilityInputCastBehavoir UseAbilityInput::BehavoirOf(int32_t pairing) const
{
    return castBehavoir == UseAbilityInputCastBehavoir::Preference ? preferred[pairing].castBehavoir : castBehavoir;
}

UseAbilityInputCastBehavoir UseAbilityInput::GetPreferredCastBehavoir(bool forSwap) const
{
    return preferred[forSwap ? kSwapPairing : kItselfPairing].castBehavoir;
}

bool UseAbilityInput::GetPreferredMoveWithinRange(bool forSwap) const
{
    return preferred[forSwap ? kSwapPairing : kItselfPairing].shouldMoveWithinRange;
}

// Preferences are keyed by the definition id of the proxy. Only a difference is printed and
// stored, so repeated syncs with nothing new stay silent.
void UseAbilityInput::SyncPairing(const GameInputPreferences& preferences, const Entity& proxy, Preferred& pairing)
{
    const EntityDefId& defId = proxy.Def()->entityDefId;
    const UseAbilityInputCastBehavoir behavoir = preferences.GetCastBehavoir(defId);
    if (behavoir != pairing.castBehavoir)
    {
        // Printed before the assignment because the text shows the old value as well as the new
        // one.
        OUTPUT_PRINT("UseAbilityInput(%s) changing preferred CastBehavoir for ability '%s' : %s -> %s", GetName(),
                     defId.GetName(), ToString(pairing.castBehavoir), ToString(behavoir));
        pairing.castBehavoir = behavoir;
    }
    const bool move = preferences.ShouldMoveWithinRange(defId);
    if (move != pairing.shouldMoveWithinRange)
    {
        OUTPUT_PRINT("UseAbilityInput(%s) changing preferred 'MoveToWithinRange' for ability '%s' : %s -> %s",
                     GetName(), defId.GetName(), TrueOrFalse(pairing.shouldMoveWithinRange), TrueOrFalse(move));
        pairing.shouldMoveWithinRange = move;
    }
}

void UseAbilityInput::SyncToPreferences(const GameInputPreferences& preferences)
{
    ASSERT_AS(castBehavoir == UseAbilityInputCastBehavoir::Preference,
              "_castBehavoir == UseAbilityInputCastBehavoir::Preference");
    Entity* ability = ResolveAbility();
    // A glyph uses the preferences of the ability it upgrades into, one step ahead: if glyph 1
    // upgrades to 2 and 2 to 3, glyph 1 reads those of 2. A glyph with no upgrade reads its own.
    if (source == Source::GlyphButton && ability != nullptr)
    {
        Entity* upgrade =
            GlyphUpgradeAbility(ability->IAbility() != nullptr ? ability->IAbility()->ParentItem() : nullptr);
        if (upgrade != nullptr)
            ability = upgrade;
    }
    // An empty slot leaves both pairings as they were.
    if (ability == nullptr || ability->Def() == nullptr)
        return;
    const Entity* proxy = ability->Def()->entityDefId.GetProxyAbility();
    if (!ASSERT_AS(proxy != NULL, "ability != NULL"))
        return;
    SyncPairing(preferences, *proxy, preferred[kItselfPairing]);
    const IAbilityDef* def = proxy->IAbility() != nullptr ? proxy->IAbility()->Def() : nullptr;
    // Without a valid secondary ability only the first pairing is synced; the swap pairing keeps
    // its values.
    if (def == nullptr || !def->hasSecondaryAction || !def->secondaryAbility.IsValid())
        return;
    const Entity* swapProxy = def->secondaryAbility.GetProxyAbility();
    if (!ASSERT_AS(swapProxy != NULL, "ability != NULL"))
        return;
    SyncPairing(preferences, *swapProxy, preferred[kSwapPairing]);
}

// False without game inputs, which makes a quick cast fire on the press.
bool UseAbilityInput::ShouldQuickCastOnKeyUp() const
{
    return GetGameInputs() != nullptr && GetGameInputs()->GetPreferences().ShouldQuickCastOnKeyUp();
}

void UseAbilityInput::OnInputChanged(const Input& input)
{
    ASSERT_AS(&input == this, "input == this");
    if (!ASSERT_AS(GetInputType() == InputType::Button, "inputType == InputType::Button"))
        return;
    // An ability key refused by the check says nothing.
    if (GetGameInputs() == nullptr || !GameInputActions::PassesCheck(*this, *GetGameInputs()))
        return;
    if (IsDown())
        OnPressed();
    else
        OnReleased();
}

// The ability travels as the index of its definition, not as the entity. isSmart picks the command
// type; both types carry the same two fields.
void UseAbilityInput::SendUseCommand(const Entity& ability, bool shouldMoveToWithinRange, bool isSmart) const
{
    WorldClient* client = GetWorldClient();
    if (client == nullptr || ability.Def() == nullptr)
        return;
    const int32_t defIndex = ability.Def()->entityDefId.Index();
    if (isSmart)
    {
        HeroSmartCastAbilityCommand command;
        command.abilityDefId.SetIndex(defIndex);
        command.shouldMoveToWithinRange = shouldMoveToWithinRange;
        client->SendCommand(command);
        return;
    }
    HeroUseAbilityCommand command;
    command.abilityDefId.SetIndex(defIndex);
    command.shouldMoveToWithinRange = shouldMoveToWithinRange;
    client->SendCommand(command);
}

// Callers must already have found the game inputs non-null, as they are used here unchecked.
// Without a cursor input the event parameters are default ones.
void UseAbilityInput::UseAtCursor(Entity& ability, bool shouldMoveToWithinRange) const
{
    GameInputs* inputs = GetGameInputs();
    CursorActionInputs* cursorAction = inputs->GetTargets().cursorAction;
    if (cursorAction == nullptr)
        return;
    const CursorInput* cursor = inputs->GetCursorInput(GameInputId::ContextSensitiveActionCursor);
    cursorAction->UseAbilityAtCursor(ability, cursor != nullptr ? cursor->BuildEventParams() : CursorInputEventParams(),
                                     shouldMoveToWithinRange);
}

void UseAbilityInput::OnPressed()
{
    if (!ASSERT_AS(GetInputType() == InputType::Button, "inputType == InputType::Button"))
        return;
    int32_t pairing = kItselfPairing;
    Entity* ability = ResolveActiveAbility(pairing);
    GameInputs* inputs = GetGameInputs();
    if (ability == nullptr || inputs == nullptr)
        return;
    UseAbilityQuery query;
    ability->IAbility()->CreateUseAbilityQuery(false, query);
    // A refused ability gives feedback from the same query and goes no further: no command is sent
    // and no aiming starts.
    if (!query.CanUse(false, false))
    {
        if (inputs->GetTargets().inputFeedbackSystem != nullptr)
            inputs->GetTargets().inputFeedbackSystem->UseAbility(query);
        return;
    }
    const bool move = preferred[pairing].shouldMoveWithinRange;
    const UseAbilityInputCastBehavoir behavoir = BehavoirOf(pairing);
    // May be null. Smart casts and abilities without a cursor target still go out then, while
    // cursor-targeted ones do nothing.
    CursorActionInputs* cursorAction = inputs->GetTargets().cursorAction;
    const bool isCursorTargetted = ability->IAbility()->IsActiveActionCursorTargetted();
    switch (behavoir)
    {
    // Smart does not look at cursor targeting; the last argument selects the smart command.
    case UseAbilityInputCastBehavoir::Smart:
        SendUseCommand(*ability, move, true);
        break;
    // For a cursor-targeted ability the key-up preference decides the moment: off, it is cast at
    // the cursor on the press; on, the press only starts aiming and OnReleased casts.
    case UseAbilityInputCastBehavoir::Quick:
        if (!isCursorTargetted)
            SendUseCommand(*ability, move, false);
        else if (ShouldQuickCastOnKeyUp())
        {
            if (cursorAction != nullptr)
                cursorAction->EnterUseAbilityState(*ability, move);
        }
        else
            UseAtCursor(*ability, move);
        break;
    // Every other behavoir aims first. Letting go of the key does not cast here, since OnReleased
    // acts for Quick alone.
    default:
        if (!isCursorTargetted)
            SendUseCommand(*ability, move, false);
        else if (cursorAction != nullptr)
            cursorAction->EnterUseAbilityState(*ability, move);
        break;
    }
}

// The ability is resolved again and must still be the one being aimed. If aiming was cancelled,
// went to another ability, or the slot's ability changed while the key was held, the release casts
// nothing.
void UseAbilityInput::OnReleased()
{
    int32_t pairing = kItselfPairing;
    Entity* ability = ResolveActiveAbility(pairing);
    GameInputs* inputs = GetGameInputs();
    CursorActionInputs* cursorAction = inputs != nullptr ? inputs->GetTargets().cursorAction : nullptr;
    if (ability == nullptr || cursorAction == nullptr || BehavoirOf(pairing) != UseAbilityInputCastBehavoir::Quick ||
        !ShouldQuickCastOnKeyUp() || cursorAction->TargetedAbility() != ability)
        return;
    // The press only entered the aiming state, so the release has to do both: cast at the cursor,
    // then return the cursor action to its default state.
    UseAtCursor(*ability, preferred[pairing].shouldMoveWithinRange);
    cursorAction->CancelToDefaultState();
}
