// Fakes of the windows and systems the game inputs act on, each recording what it was asked, and
// a set of them handed to a GameInputs for the life of a scope.
#pragma once

#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/EntityList.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/HudChatManager.h"
#include "Game/Window/Options/RebindKeysListBox.h"
#include "Game/Window/UiTips/UiTipWindow.h"

#include <string>
#include <vector>

class FakeHudChatManager : public HudChatManager
{
public:
    bool IsAnyTextEntryOpen() const override { return isTextEntryOpen; }
    void ActivateChannelWindow(int32_t channelIndex) override { activatedChannels.push_back(channelIndex); }

    bool isTextEntryOpen = false;
    std::vector<int32_t> activatedChannels;
};

class FakeHud : public Hud
{
public:
    bool IsHudVisible() const override { return isVisible; }
    void ToggleShop() override { calls.push_back("shop"); }
    void ToggleHeroOverview() override { calls.push_back("hero overview"); }
    void ToggleDeathSummary() override { calls.push_back("death summary"); }
    bool CloseTopWindow() override
    {
        calls.push_back("close top window");
        return hasClosableWindow;
    }
    HudUnitSelectionMode GetUnitSelectionMode() const override { return selectionMode; }
    void SetUnitSelectionMode(HudUnitSelectionMode mode) override { selectionMode = mode; }
    bool CanToggleQuickGlyphPurchasePanel(int32_t) const override { return canToggleGlyphPanel; }
    void ToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex) override
    {
        calls.push_back("glyph panel " + std::to_string(glyphButtonIndex));
    }
    HudChatManager* GetChatManager() override { return &chat; }
    bool IsCameraFollowSuspended() const override { return isFollowSuspended; }

    bool isVisible = true;
    bool hasClosableWindow = false;
    bool canToggleGlyphPanel = false;
    bool isFollowSuspended = false;
    HudUnitSelectionMode selectionMode = HudUnitSelectionMode::Normal;
    FakeHudChatManager chat;
    std::vector<std::string> calls;
};

class FakeFrontEnd : public FrontEnd
{
public:
    bool IsEscapeMenuVisible() const override { return isEscapeMenuVisible; }
    void ToggleEscapeMenu() override { isEscapeMenuVisible = !isEscapeMenuVisible; }
    void ShowEscapeMenu() override { isEscapeMenuVisible = true; }
    void HideEscapeMenu() override { isEscapeMenuVisible = false; }

    bool isEscapeMenuVisible = false;
};

class FakeCursorAction : public CursorAction
{
public:
    bool IsInDefaultState() const override { return state == "default"; }
    void CancelToDefaultState() override
    {
        calls.push_back("cancel " + state);
        state = "default";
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
    // The last candidate, so that a test sees the choice was the cursor action's.
    Entity* ChooseUnit(const EntityList& candidates, bool) override
    {
        calls.push_back("choose");
        return candidates.IsEmpty() ? nullptr : candidates.GetAt(candidates.Count() - 1);
    }

    std::string state = "default";
    std::vector<std::string> calls;
};

class FakeInputFeedbackSystem : public InputFeedbackSystem
{
public:
    void BeginFeedback() override { lines.push_back("begin"); }
    void AddFeedback(InputFeedbackId id, const char*) override { lines.push_back(ToString(id)); }
    void EndFeedback(const char* contextName) override { lines.push_back(std::string("end ") + contextName); }
    void IncreaseAbilityLevel(const IncreaseAbilityLevelQuery& query) override
    {
        lines.push_back(query.Ability() != nullptr ? "level-up refused" : "level-up of nothing");
    }
    void AddUnitSelectionModeChanged(HudUnitSelectionMode mode) override
    {
        lines.push_back(std::string("selection ") + ToString(mode));
    }

    std::vector<std::string> lines;
};

class FakeUiTipWindow : public UiTipWindow
{
public:
    bool IsVisible() const override { return isVisible; }

    bool isVisible = false;
};

class FakeRebindKeysListBox : public RebindKeysListBox
{
public:
    void SyncGroups() override { ++syncCount; }

    int32_t syncCount = 0;
};

struct FakeGameInputTargets
{
    explicit FakeGameInputTargets(GameInputs& inputs)
    {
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
