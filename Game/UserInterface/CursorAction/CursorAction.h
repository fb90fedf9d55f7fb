// What the mouse cursor means in the world view of a match: a state machine of six states (plain
// selection with the context actions, an attack order waiting for its target, an ability waiting
// for its target, a dragged item button, a ping waiting to be placed and the debug tools' spawn).
// Each client world owns one for its whole life. The game inputs, the HUD's buttons and the debug
// tools put it into its states; it chooses the cursor's icon every frame, draws its state in the
// main view's passes and after the windows, and turns presses into the player's commands, which
// leave only through WorldClient::SendCommand. A use that cannot be made or a target that is not
// valid is told to the player only through the client's input feedback system.
#pragma once

#include "Game/Core/GameSlot.h"
#include "Game/Render/UserInterfaceBillboardMarkers.h"
#include "Game/UserInterface/CursorAction/AttackState.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/UserInterface/CursorAction/DebugSpawnEntityState.h"
#include "Game/UserInterface/CursorAction/DefaultState.h"
#include "Game/UserInterface/CursorAction/ItemDragState.h"
#include "Game/UserInterface/CursorAction/PingState.h"
#include "Game/UserInterface/CursorAction/UseAbilityState.h"
#include "Game/UserInterface/UnitSelectionMode.h"

class Command;
class WorldClient;

class CursorAction final : public GameSlot, public CursorActionInputs, public UserInterfaceBillboardMarkers
{
public:
    static constexpr const char* kSlotName = "CursorAction";

    // In the default state. The client must outlive it.
    explicit CursorAction(WorldClient& worldClient);
    // Asserts "currentState == &defaultState || currentState == &debugSpawnEntityState".
    ~CursorAction();
    CursorAction(const CursorAction&) = delete;
    CursorAction& operator=(const CursorAction&) = delete;

    // From the client's set-up, once: watches 29, 30, 31, 43, 42, 59, 61 and 5.
    void RegisterSignals();
    // 61 (game over) and 5 (the client torn down) leave the current state for the default one;
    // the others go to the current state.
    void OnSignal(const GameSignal& signal) override;

    // Entering a state first lets the current one exit, also when it is the one entered.
    bool IsInDefaultState() const override { return currentState == &defaultState; }
    bool CancelToDefaultState() override;
    void EnterPingState(WorldPingType pingType) override;
    void EnterAttackState() override;
    // Asserts "proxyAbility->IAbility()->IsActiveActionCursorTargetted()".
    void EnterUseAbilityState(Entity& ability, bool shouldMoveWithinRange) override;
    // The HUD's item buttons as a drag starts; they end it with CancelToDefaultState.
    void EnterItemDragState(ItemType itemType, int32_t buttonIndex, const Point& grabOffset, const Size& size);
    // For the debug tools alone: proxy is the proxy unit of the definition to spawn.
    void EnterDebugSpawnEntityState(Entity& proxy, const DebugSpawnEntityState::SpawnParams& params);
    Entity* TargetedAbility() const override;

    bool OnPressed(const CursorInputEventParams& params) override { return currentState->OnPressed(params); }
    bool OnReleased(const CursorInputEventParams& params) override { return currentState->OnReleased(params); }
    // Once per 10 ms step of the client world.
    void Update() { currentState->Update(); }
    // An entity leaving the client world.
    void OnEntityRemoved(const Entity& entity) { currentState->OnEntityRemoved(entity); }
    Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) override
    {
        return currentState->ChooseUnit(candidates, includeActiveHero);
    }
    // The current state's ability whose target locations the minimap marks (null for none), and
    // the values of the ability it aims for the hero bar (empty params for none).
    Entity* GetAbilityTargetLocationAbility() const { return currentState->GetAbilityTargetLocationAbility(); }
    void GetTargetedAbilityValues(WorldActionParams& out) const { currentState->GetTargetedAbilityValues(out); }

    // The context actions on a unit: whether a command was sent. Nothing without an active player
    // and its hero.
    // A HeroAttackTarget, when the hero's attack of its current set may target the unit.
    bool TryAttackUnit(Entity& unit) override;
    // A HeroUseAbility of the hero's capture ability the unit selects, when the hero may capture it.
    bool TryCaptureUnit(Entity& unit) override;
    // A PickUp of the unit by the hero, when the hero may pick it up.
    bool TryPickUpUnit(Entity& unit) override;
    // The hero's ability of the ability's proxy used on the cursor's target: a unit for an entity
    // target, the ground point for a point or direction target; a use that cannot be made now and
    // a target that is not valid are told through the input feedback and send nothing.
    bool UseAbilityAtCursor(Entity& ability, const CursorInputEventParams& params, bool shouldMoveWithinRange) override;

    // Pan while the camera pan input is held once the client's game has started, else the current
    // state's icon for what lies under the cursor.
    CursorIconType ChooseCursorIcon(const CursorInputEventParams& atCursor) const;
    // Every rendered frame: the loaded icon of ChooseCursorIcon for what the world view's cursor
    // input finds under the cursor goes to the cursor. Whether an icon went to it.
    bool SetCursorIcon();
    // The render hooks, each forwarding to the current state: the ground markers (through the
    // client's billboards), the main view's passes before and after the meshes, and the game's
    // render after the window tree.
    void RenderBillboardMarkers(UserInterfaceBillboards& billboards) override;
    void RenderBeforeMeshes() override;
    void RenderAfterMeshes(MainView& view) override;
    void RenderAfterWindows(const WindowRenderContext& context);

    // The HUD's kept mode with the held selection inputs' override (GameInputs); All without them.
    UnitSelectionMode GetEffectiveSelectionMode() const;

    // What the states act through.
    WorldClient& GetWorldClient() const { return worldClient; }
    // The active player and its hero; null without.
    Entity* ActivePlayer() const;
    Entity* ActiveHero() const;
    // The active hero unless includeActiveHero or the debug switch
    // "includeActiveHeroForUnderCursorOutline" keeps it among the units to choose from.
    const Entity* HeroLeftOutOfChoice(bool includeActiveHero) const;
    // Through the client, once its game has started, while it has an active player and while it
    // plays no recording back; else dropped.
    void SendCommand(Command& command) const;

    const CursorActionState* GetCurrentState() const { return currentState; }
    const DefaultState& GetDefaultState() const { return defaultState; }
    const AttackState& GetAttackState() const { return attackState; }
    const UseAbilityState& GetUseAbilityState() const { return useAbilityState; }
    const ItemDragState& GetItemDragState() const { return itemDragState; }
    const PingState& GetPingState() const { return pingState; }
    const DebugSpawnEntityState& GetDebugSpawnEntityState() const { return debugSpawnEntityState; }

private:
    // The current state exits and state becomes current.
    void SwitchTo(CursorActionState& state);

    WorldClient& worldClient;
    DefaultState defaultState{*this};
    AttackState attackState{*this};
    UseAbilityState useAbilityState{*this};
    ItemDragState itemDragState{*this};
    PingState pingState{*this};
    DebugSpawnEntityState debugSpawnEntityState{*this};
    CursorActionState* currentState = &defaultState;
};
