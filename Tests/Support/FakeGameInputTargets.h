// Fakes of the windows and systems the game inputs act on, each recording what it was asked, and
// a set of them handed to a GameInputs for the life of a scope. The HUD has its minimap, team hero
// icons and ping wheels only when a test gives them.
#pragma once

#include "Core/Math/Point.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/EntityList.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/Window/FrontEnd/FrontEndInputs.h"
#include "Game/Window/Hud/HudChatManagerInputs.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/Window/Hud/HudMiniMapInputs.h"
#include "Game/Window/Hud/HudPingWheelInputs.h"
#include "Game/Window/Hud/HudTeamMemberHeroIconsInputs.h"
#include "Game/Window/Options/RebindKeysListBoxInputs.h"
#include "Game/Window/UiTips/UiTipWindowInputs.h"

#include <algorithm>
#include <string>
#include <vector>

// Lets tests drive the game inputs without real windows. The fakes answer from public fields that
// a test sets beforehand, and most of them note the calls they get as short texts in a list. The
// lists are separate, so the order of calls can be read within one fake but not across two.
// FakeGameInputTargets owns the main fakes and puts their addresses into the targets of a
// GameInputs; FakeHud in turn hands out its chat and whichever minimap, hero icons and ping wheels
// a test has attached.
class FakeHudChatManager : public HudChatManagerInputs
{
public:
    bool IsAnyTextEntryOpen() const override { return isTextEntryOpen; }
    void ActivateChannelWindow(int32_t channelIndex) override { activatedChannels.push_back(channelIndex); }

    bool isTextEntryOpen = false;
    std::vector<int32_t> activatedChannels;
};

// A rectangle of the screen that stands for one unit and, on the minimap, one world point.
struct FakeHudArea
{
    // Left and top belong to the area, right and bottom do not: with left 0 and right 100, x from
    // 0 to 99 is inside. The default area of all zeros therefore contains no point.
    bool Contains(const Point& point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    // The location and unit of the area for a cursor inside it, and the world point when withPoint.
    bool Fill(const Point& cursor, CursorInputEventLocation location, bool withPoint,
              CursorInputEventParams& params) const
    {
        // A miss leaves params untouched, so what the caller had filled in before still stands.
        if (!Contains(cursor))
            return false;
        params.SetLocation(location);
        // Set even when unit is null, so a hit on an area without a unit passes on null.
        params.SetUnit(unit);
        if (withPoint)
            params.SetTerrainPosition(worldPoint);
        return true;
    }

    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    // Not owned; the test keeps the entity alive while the area is in use.
    Entity* unit = nullptr;
    Vector3 worldPoint;
};

class FakeHudMiniMap : public HudMiniMapInputs
{
public:
    // Not noted in calls, which holds only the starts and clears of presses.
    bool FillCursorParams(const Point& cursor, CursorInputEventParams& params) override
    {
        return area.Fill(cursor, CursorInputEventLocation::MiniMap, true, params);
    }
    // A press outside the area is noted too, and it resets isPressed even if an earlier press had
    // set it.
    bool StartPress(const Point& cursor) override
    {
        calls.push_back("start press");
        isPressed = area.Contains(cursor);
        return isPressed;
    }
    void ClearPress() override
    {
        calls.push_back("clear press");
        isPressed = false;
    }

    FakeHudArea area;
    bool isPressed = false;
    std::vector<std::string> calls;
};

class FakeHudTeamMemberHeroIcons : public HudTeamMemberHeroIconsInputs
{
public:
    bool FillCursorParams(const Point& cursor, CursorInputEventParams& params) override
    {
        return area.Fill(cursor, CursorInputEventLocation::TeamMemberHeroIcon, false, params);
    }

    FakeHudArea area;
};

// Chooses hoveredType wherever the cursor is.
class FakeHudPingWheel : public HudPingWheelInputs
{
public:
    // Adds to shownAt on each call, and Hide leaves the list alone, so a test can still see where
    // the wheel was after it has gone.
    void ShowAt(const Point& centre) override
    {
        isShown = true;
        shownAt.push_back(centre);
    }
    // Answers the same whether or not the wheel is shown.
    WorldPingType HoveredPingType(const Point&) const override { return hoveredType; }
    void Hide() override { isShown = false; }

    bool isShown = false;
    std::vector<Point> shownAt;
    WorldPingType hoveredType = WorldPingType::Invalid;
};

class FakeHud : public HudInputs
{
public:
    bool IsHudVisible() const override { return isVisible; }
    // The toggles only leave a line in calls; no window state changes with them.
    void ToggleShop() override { calls.push_back("shop"); }
    void ToggleHeroOverview() override { calls.push_back("hero overview"); }
    void ToggleDeathSummary() override { calls.push_back("death summary"); }
    // The answer is the flag as the test set it. Closing does not clear it, so repeated calls keep
    // returning true until the test changes it.
    bool CloseTopWindow() override
    {
        calls.push_back("close top window");
        return hasClosableWindow;
    }
    UnitSelectionMode GetUnitSelectionMode() const override { return selectionMode; }
    // Stored without a line in calls; a test checks selectionMode itself.
    void SetUnitSelectionMode(UnitSelectionMode mode) override { selectionMode = mode; }
    bool CanToggleQuickGlyphPurchasePanel(int32_t) const override { return canToggleGlyphPanel; }
    // Notes the request without consulting canToggleGlyphPanel, so a caller that skips the
    // question is visible. Index 2 gives "glyph panel 2".
    void ToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex) override
    {
        calls.push_back("glyph panel " + std::to_string(glyphButtonIndex));
    }
    HudChatManagerInputs* GetChatManager() override { return &chat; }
    bool IsCameraFollowSuspended() const override { return isFollowSuspended; }
    HudMiniMapInputs* GetMiniMap() override { return miniMap; }
    HudTeamMemberHeroIconsInputs* GetTeamMemberHeroIcons() override { return heroIcons; }
    HudPingWheelInputs* GetMainViewPingWheel() override { return mainViewWheel; }
    HudPingWheelInputs* GetMiniMapPingWheel() override { return miniMapWheel; }

    bool isVisible = true;
    bool hasClosableWindow = false;
    bool canToggleGlyphPanel = false;
    bool isFollowSuspended = false;
    UnitSelectionMode selectionMode = UnitSelectionMode::All;
    FakeHudChatManager chat;
    std::vector<std::string> calls;
    // These four are borrowed and null by default, which stands for a HUD without that part. What
    // a test attaches must outlive its use through the HUD.
    HudMiniMapInputs* miniMap = nullptr;
    HudTeamMemberHeroIconsInputs* heroIcons = nullptr;
    HudPingWheelInputs* mainViewWheel = nullptr;
    HudPingWheelInputs* miniMapWheel = nullptr;
};

class FakeFrontEnd : public FrontEndInputs
{
public:
    bool IsEscapeMenuVisible() const override { return isEscapeMenuVisible; }
    // The escape menu really changes state here, so a test reads the outcome from the flag: two
    // toggles restore it, while two shows leave it visible.
    void ToggleEscapeMenu() override { isEscapeMenuVisible = !isEscapeMenuVisible; }
    void ShowEscapeMenu() override { isEscapeMenuVisible = true; }
    void HideEscapeMenu() override { isEscapeMenuVisible = false; }
    bool IsLoadingPanelVisible() const override { return isLoadingPanelVisible; }

    bool isEscapeMenuVisible = false;
    bool isLoadingPanelVisible = false;
};

// The state text decides the answers: "default" is the resting state and any other text counts as
// being elsewhere. The Enter methods set it, and CancelToDefaultState brings it back.
class FakeCursorAction : public CursorActionInputs
{
public:
    void RenderBeforeMeshes() override { calls.push_back("render before meshes"); }
    void RenderAfterMeshes(MainView&) override { calls.push_back("render after meshes"); }
    bool IsInDefaultState() const override { return state == "default"; }
    bool CancelToDefaultState() override
    {
        // Noted before the reset so that the line names the state being left. From attack it reads
        // "cancel attack" and the result is true; from rest it reads "cancel default" and the
        // result is false.
        calls.push_back("cancel " + state);
        const bool wasElsewhere = !IsInDefaultState();
        state = "default";
        return wasElsewhere;
    }
    void EnterPingState(WorldPingType pingType) override
    {
        state = std::string("ping ") + ToString(pingType);
        calls.push_back(state);
    }
    void EnterAttackState() override
    {
        state = "attack";
        calls.push_back(state);
    }
    void EnterUseAbilityState(Entity& ability, bool shouldMoveToWithinRange) override
    {
        // The state is "targeting", but the line in calls is "target moving" or "target standing",
        // so the range choice can be checked.
        state = "targeting";
        targetedAbility = &ability;
        calls.push_back(std::string("target ") + (shouldMoveToWithinRange ? "moving" : "standing"));
    }
    // Leaves state and targetedAbility as they are and reports success for whatever ability it is
    // given.
    bool UseAbilityAtCursor(Entity& ability, const CursorInputEventParams&, bool) override
    {
        usedAbilities.push_back(&ability);
        calls.push_back("use at cursor");
        return true;
    }
    // Cancelling does not clear the stored pointer, so the state check is what keeps an old
    // ability from being reported after targeting ends.
    Entity* TargetedAbility() const override { return state == "targeting" ? targetedAbility : nullptr; }
    // A state other than the default one takes presses and releases when it says so.
    bool OnPressed(const CursorInputEventParams&) override
    {
        // Noted even when the press is then refused, with the state at that moment, as in "press
        // attack".
        calls.push_back("press " + state);
        return !IsInDefaultState() && takesPresses;
    }
    bool OnReleased(const CursorInputEventParams&) override
    {
        calls.push_back("release " + state);
        return !IsInDefaultState() && takesPresses;
    }
    // Each accepts the units of its list.
    bool TryAttackUnit(Entity& unit) override { return Tried("attack", unit, attackableUnits); }
    bool TryCaptureUnit(Entity& unit) override { return Tried("capture", unit, capturableUnits); }
    bool TryPickUpUnit(Entity& unit) override { return Tried("pick up", unit, pickUpUnits); }
    // The last candidate, so that a test sees the choice was the cursor action's.
    Entity* ChooseUnit(const EntityList& candidates, bool) override
    {
        calls.push_back("choose");
        // The empty check comes first because Count() - 1 would otherwise ask for index -1. With
        // three candidates the one at index 2 is chosen.
        return candidates.IsEmpty() ? nullptr : candidates.GetAt(candidates.Count() - 1);
    }

    std::string state = "default";
    bool takesPresses = true;
    // Empty by default, so a unit is refused until a test lists it.
    std::vector<Entity*> attackableUnits;
    std::vector<Entity*> capturableUnits;
    std::vector<Entity*> pickUpUnits;
    std::vector<std::string> calls;
    // The ability of the targeting state, and each one used at the cursor.
    Entity* targetedAbility = nullptr;
    std::vector<Entity*> usedAbilities;

private:
    // Matches units by address and notes refusals as well, for instance "try attack refused" and
    // then "try capture accepted", so the order in which a caller goes through the actions can be
    // read.
    bool Tried(const char* what, Entity& unit, const std::vector<Entity*>& accepted)
    {
        const bool accepts = std::find(accepted.begin(), accepted.end(), &unit) != accepted.end();
        calls.push_back(std::string("try ") + what + (accepts ? " accepted" : " refused"));
        return accepts;
    }
};

class FakeInputFeedbackSystem : public InputFeedbackSystem
{
public:
    void BeginFeedback() override { lines.push_back("begin"); }
    // Keeps the name of the id and drops the text passed along with it.
    void AddFeedback(InputFeedbackId id, const char*) override { lines.push_back(ToString(id)); }
    // contextName must not be null, since it is appended to a std::string.
    void EndFeedback(const char* contextName) override { lines.push_back(std::string("end ") + contextName); }
    void IncreaseAbilityLevel(const IncreaseAbilityLevelQuery& query) override
    {
        // Tells apart only whether the query carries an ability; which ability it is does not get
        // noted.
        lines.push_back(query.Ability() != nullptr ? "level-up refused" : "level-up of nothing");
    }
    void AddUnitSelectionModeChanged(UnitSelectionMode mode) override
    {
        lines.push_back(std::string("selection ") + ToString(mode));
    }

    std::vector<std::string> lines;
};

class FakeUiTipWindow : public UiTipWindowInputs
{
public:
    bool IsVisible() const override { return isVisible; }

    bool isVisible = false;
};

class FakeRebindKeysListBox : public RebindKeysListBoxInputs
{
public:
    void Refresh() override { ++refreshCount; }

    int32_t refreshCount = 0;
};

// The targets receive addresses of members of this object, so it must stay in place and outlive
// the use of those inputs. A copy would not be connected to them.
struct FakeGameInputTargets
{
    explicit FakeGameInputTargets(GameInputs& inputs)
    {
        // Taken by reference so that the assignments reach the targets held by inputs and not a
        // local copy.
        GameInputTargets& targets = inputs.GetTargets();
        targets.hud = &hud;
        targets.frontEnd = &frontEnd;
        targets.cursorAction = &cursorAction;
        targets.uiTipWindow = &uiTipWindow;
        targets.rebindKeysListBox = &rebindKeysListBox;
        targets.inputFeedbackSystem = &feedback;
    }

    FakeHud hud;
    FakeFrontEnd frontEnd;
    FakeCursorAction cursorAction;
    FakeUiTipWindow uiTipWindow;
    FakeRebindKeysListBox rebindKeysListBox;
    FakeInputFeedbackSystem feedback;
};
