/*
 * Composes the hero panel from child windows that are members and share two callback objects, one
 * for presses and one for visibility. Each callback leads back to a method here that tells the
 * children apart by address. The hero is looked up through the HUD whenever it is needed and is
 * not stored. The death summary button's glow is driven by signals instead, so it changes only
 * when OnSignal or ResetGlow runs, and signals arrive between ConnectSlots and DisconnectSlots.
 */
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindow.h"

#include "Core/Render/Cursor.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusPanelOwner.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Statistic/WorldStatisticType.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientMainView.h"

namespace
{
// Without settings the answer is false, which selects the plain overview button over the quick
// overview.
bool ShowsHeroStatQuickOverview()
{
    return g_gameSettings != nullptr && g_gameSettings->showHeroStatQuickOverview.GetValue();
}
} // namespace

// def comes last because it takes the definition of each child, and so must be declared after
// them. The callback objects are members too, which makes their addresses valid in the body.
HeroStatusWindow::HeroStatusWindow(Hud& owner_)
    : MultiLayoutScreenPanel(kWindowName)
    , owner(owner_)
    , experienceWindow(&owner_)
    , portraitPanel(&owner_)
    , respawnOverlayPanel(&owner_)
    , twitchPanel(&owner_)
    , levelPanel(&owner_)
    , quickOverviewPanel(&owner_)
    , def(MultiLayoutScreenPanel::GetDef(), experienceWindow.GetDef(), portraitPanel.GetDef(),
          respawnOverlayPanel.GetDef(), twitchPanel.GetDef(), levelPanel.GetDef(), toggleHeroOverviewButton.GetDef(),
          openDeathSummaryButton.GetDef(), statisticsWindow.GetDef(), quickOverviewPanel.GetWindowDef())
{
    trapsMouseInput = false;
    statisticsWindow.SetOwner(&owner_);
    toggleHeroOverviewButton.SetSimpleCard(GameInfoCardAnchorType::MainViewBottomLeft, GameInfoCardTitleType::Standard,
                                           static_cast<int32_t>(GameInputId::ToggleHeroOverviewWindow));
    openDeathSummaryButton.SetSimpleCard(GameInfoCardAnchorType::MainViewBottomLeft, GameInfoCardTitleType::Standard,
                                         static_cast<int32_t>(GameInputId::ToggleDeathSummaryWindow));
    openDeathSummaryButton.SetGlowing(false);
    // One object serves these three windows, and OnButtonPressed sorts them out by address. A
    // further window given this callback needs a branch there or it ends in the assertion.
    toggleHeroOverviewButton.SetPressedCallback(&buttonPress);
    openDeathSummaryButton.SetPressedCallback(&buttonPress);
    quickOverviewPanel.SetPressedCallback(&buttonPress);
    // The four windows given this callback are the ones IsChildVisible knows; the two lists must
    // be kept in step.
    toggleHeroOverviewButton.SetVisibleCallback(&isChildVisible);
    openDeathSummaryButton.SetVisibleCallback(&isChildVisible);
    twitchPanel.SetVisibleCallback(&isChildVisible);
    quickOverviewPanel.SetVisibleCallback(&isChildVisible);
    AddChild(experienceWindow);
    AddChild(portraitPanel);
    AddChild(respawnOverlayPanel);
    AddChild(twitchPanel);
    AddChild(levelPanel);
    AddChild(toggleHeroOverviewButton);
    AddChild(openDeathSummaryButton);
    AddChild(statisticsWindow);
    AddChild(quickOverviewPanel);
}

// The visibility callback is declared after the children and is therefore destroyed before them,
// so their pointers to it are cleared first.
HeroStatusWindow::~HeroStatusWindow()
{
    // The press callbacks stay: a button keeps its one press callback for life, and is gone
    // before anything could press it.
    toggleHeroOverviewButton.SetVisibleCallback(nullptr);
    openDeathSummaryButton.SetVisibleCallback(nullptr);
    twitchPanel.SetVisibleCallback(nullptr);
    quickOverviewPanel.SetVisibleCallback(nullptr);
    // The children are members and die before the base class that lists them.
    RemoveAllChildren();
}

void HeroStatusWindow::ConnectSlots()
{
    // OnSignal has a case for each of these two types and asserts on others, so a type added here
    // needs a case there.
    WatchSignals({GameSignalType::UnitKilled, GameSignalType::ActiveHeroRespawned});
}

void HeroStatusWindow::DisconnectSlots()
{
    StopWatchingSignals();
}

void HeroStatusWindow::ResetGlow()
{
    openDeathSummaryButton.SetGlowing(false);
}

Entity* HeroStatusWindow::ActiveHero() const
{
    return HeroStatusActiveHero(&owner);
}

// The press type is ignored: whatever kind of press is reported toggles the window.
void HeroStatusWindow::ButtonPress::OnButtonPressed(Button& button, ButtonPressType)
{
    owner.OnButtonPressed(button);
}

void HeroStatusWindow::OnButtonPressed(const Window& button) const
{
    // The button and the quick overview are alternatives for the same action; the setting decides
    // which of them is visible.
    if (&button == &toggleHeroOverviewButton || &button == &quickOverviewPanel)
        owner.ToggleHeroOverview();
    else if (&button == &openDeathSummaryButton)
        owner.ToggleDeathSummary();
    else
        ASSERT(false);
}

// A dead hero shows the button at once. A living one needs at least one recorded death and the
// cursor over this window, so with 0 deaths hovering shows nothing.
bool HeroStatusWindow::IsDeathSummaryButtonVisible() const
{
    const Entity* hero = ActiveHero();
    if (hero == nullptr || hero->IUnit() == nullptr)
        return false;
    if (hero->IUnit()->death.IsDead())
        return true;
    // Not tested for null: a hero was found above, and HeroStatusActiveHero finds one only through
    // a client.
    WorldClient* client = owner.GetWorldClient();
    const int32_t playerIndex = client->GetActivePlayer().PlayerIndex();
    World* world = client->GetWorld();
    if (playerIndex == -1 || world == nullptr)
        return false;
    // Taken down to a whole number, as the statistics show it.
    const float deaths = world->Statistics().GetPlayerValue(playerIndex, WorldStatisticType::HeroDeaths);
    // Comparing with 1 gives the same answer as rounding down first: 0.9 hides the button and 1.0
    // lets it through. The negated form also turns away a value that is not a number.
    if (!(deaths >= 1.0f) || g_cursor == nullptr)
        return false;
    Point cursor;
    g_cursor->GetPosition(cursor.x, cursor.y);
    // The area is the whole window's, not the button's, so the player need not find the spot of a
    // button that is still hidden.
    return Area().Contains(cursor);
}

bool HeroStatusWindow::IsChildVisible(const Window& window) const
{
    // This test and the next differ only in the setting, so with a hero exactly one of the two
    // windows is visible, and without a hero neither is.
    if (&window == &toggleHeroOverviewButton)
        return ActiveHero() != nullptr && !ShowsHeroStatQuickOverview();
    if (&window == &quickOverviewPanel)
        return ActiveHero() != nullptr && ShowsHeroStatQuickOverview();
    if (&window == &openDeathSummaryButton)
        return IsDeathSummaryButtonVisible();
    if (&window == &twitchPanel)
        return twitchPanel.IsLoggedIn();
    ASSERT(false);
    return true;
}

void HeroStatusWindow::RenderAbilityRangeUnderCursor(UserInterfaceAbilityDecals& decals, const Point& cursor) const
{
    // A hidden quick overview must not draw a range hint, even when the cursor is where it would
    // be.
    if (quickOverviewPanel.IsVisible())
        quickOverviewPanel.RenderAttackRangeHint(decals, cursor);
}

void HeroStatusWindow::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    switch (query.Tip())
    {
    case UiTipType::HudHeroExperience:
        query.SetHighlightArea(experienceWindow.Area(), &experienceWindow);
        break;
    case UiTipType::HudDeathSummaryButton:
        query.SetHighlightArea(openDeathSummaryButton.Area(), &openDeathSummaryButton);
        break;
    // Other tips leave the query untouched.
    default:
        break;
    }
}

void HeroStatusWindow::OnRenderAfterChildren(const WindowRenderContext& context)
{
    Brush* overlay = def.overlay.GetBrush();
    // Tests what a visible overlay needs, for the count alone; the render call below is made
    // regardless.
    if (overlay != nullptr && context.painter != nullptr)
        ++overlayDrawCount;
    RenderBrush(context, overlay);
}

bool HeroStatusWindow::OnMouseDoubleClicked(const MouseButtonEvent& event)
{
    // Returning false leaves a click that is not a left double click on the visible portrait
    // unhandled.
    if (!portraitPanel.IsVisible() || event.button != MouseButton::Left ||
        !portraitPanel.Area().Contains(event.Cursor()))
        return false;
    Entity* hero = ActiveHero();
    WorldClientMainView* view = owner.GetWorldClient() != nullptr ? owner.GetWorldClient()->GetMainView() : nullptr;
    if (hero != nullptr && view != nullptr)
        view->FocusCameraOnUnit(*hero);
    // The click counts as handled even when there was no hero or view to turn to.
    return true;
}

void HeroStatusWindow::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::UnitKilled:
        // The signal can concern any unit, so it is matched against the active hero. The null test
        // matters: without it, a signal carrying no entity would match a missing hero and start
        // the glow.
        if (signal.entity != nullptr && signal.entity == ActiveHero())
            openDeathSummaryButton.SetGlowing(true);
        break;
    case GameSignalType::ActiveHeroRespawned:
        // No entity is compared here, as the signal type itself speaks of the active hero.
        openDeathSummaryButton.SetGlowing(false);
        break;
    default:
        ASSERT(false);
        break;
    }
}
