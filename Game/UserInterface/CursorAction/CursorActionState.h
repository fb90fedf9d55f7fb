// One state of the cursor action: what the cursor shows, what a press and a release in the world
// view do, what the state draws in the main view's passes and after the windows, which of the units
// under the cursor it outlines or acts on, and how it hears of a unit leaving the world and of the
// game signals the cursor action watches. An operation a state does not override does nothing (the
// press and release are not taken); the unit it chooses is the default state's choice.
#pragma once

#include "Game/UserInterface/CursorIconType.h"
#include "Game/World/WorldEnums.h"

class CursorAction;
class CursorInputEventParams;
class Entity;
class EntityList;
class MainView;
class UserInterfaceBillboards;
class WorldActionParams;
struct GameSignal;
struct WindowRenderContext;

class CursorActionState
{
public:
    // atCursor: what lies under the cursor in the world view.
    virtual CursorIconType GetCursorIcon(const CursorInputEventParams& atCursor) const = 0;
    // Whether the state took the press, respectively the release.
    virtual bool OnPressed(const CursorInputEventParams& params);
    virtual bool OnReleased(const CursorInputEventParams& params);
    // As the state is left.
    virtual void OnExit() {}
    // Once per 10 ms step of the client world.
    virtual void Update() {}
    // The ground markers of the main view's scene.
    virtual void RenderDecals(UserInterfaceBillboards& billboards);
    virtual void RenderBeforeMeshes() {}
    // view: the main view whose scene was just drawn.
    virtual void RenderAfterMeshes(MainView& view);
    virtual void RenderAfterWindows(const WindowRenderContext& context);
    // Among the units under the cursor, in screen order: the first not on the active player's
    // team, else the first that can be captured, else the first that can move, else the first;
    // the active player's hero only when includeActiveHero or the debug switch
    // "includeActiveHeroForUnderCursorOutline" lets it in. Null for none.
    virtual Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) const;
    virtual WorldPingType GetPingType() const { return WorldPingType::Invalid; }
    // The hero's ability whose valid target locations the minimap marks while it is aimed; null
    // for none.
    virtual Entity* GetAbilityTargetLocationAbility() const { return nullptr; }
    // The values of the ability being aimed, for the hero bar to show; empty params (no ability)
    // when none is aimed.
    virtual void GetTargetedAbilityValues(WorldActionParams& out) const;
    virtual void OnEntityRemoved(const Entity& entity);
    virtual void OnGameSignal(const GameSignal& signal);

protected:
    explicit CursorActionState(CursorAction& cursorAction)
        : cursorAction(cursorAction)
    {
    }
    ~CursorActionState() = default;
    CursorActionState(const CursorActionState&) = delete;
    CursorActionState& operator=(const CursorActionState&) = delete;

    CursorAction& cursorAction;
};
