/*
 * Keeps the comparison as two player indices, left and right, where -1 means an empty side.
 * SelectPlayer changes them on a portrait press, Show fills the left one when both are empty, and
 * ForgetPlayers clears them. Readers go through WorldPlayer, which looks the entity up in the
 * HUD's client world on each call, so the window holds no entity pointer that could go stale.
 * Attribute comparisons use the players' last detected state rather than their live one.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>
#include <cmath>

// The panels receive this window while it is still being constructed, so their constructors may
// keep the reference but not call into the window. windowDef is declared after the panels because
// its initializer asks each of them for its definition.
HeroOverviewWindow::HeroOverviewWindow(const Hud* hud_)
    : ScreenModalDialog(kWindowName)
    , hud(hud_)
    , leftDetailsPanel(hud_, *this)
    , rightDetailsPanel(hud_, *this)
    , team0Panel(hud_, *this, 0)
    , team1Panel(hud_, *this, 1)
{
    ContentPanel().AddChild(leftDetailsPanel);
    ContentPanel().AddChild(rightDetailsPanel);
    ContentPanel().AddChild(team0Panel);
    ContentPanel().AddChild(team1Panel);
}

HeroOverviewWindow::~HeroOverviewWindow()
{
    // The panels are members and die before the base class, so they are taken out of the content
    // panel while they still exist.
    ContentPanel().RemoveAllChildren();
}

Entity* HeroOverviewWindow::WorldPlayer(int32_t index) const
{
    // An empty side is an ordinary state and returns before the range check, which reports other
    // bad indices.
    if (index == -1)
        return nullptr;
    if (!ASSERT_AS(index >= 0 && index < WorldPlayers::kMaxPlayerCount, "players.IsIndexValid(i)"))
        return nullptr;
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr)
        return nullptr;
    Entity* player = world->Players().GetPlayer(index);
    // An entity without the player interface counts as no player, which lets LastDetectedValue use
    // IPlayer() untested on what comes from here.
    return player != nullptr && player->IPlayer() != nullptr ? player : nullptr;
}

void HeroOverviewWindow::OnDefsLoaded()
{
    ScreenModalDialog::OnDefsLoaded();
    LeftDetailsPanel().GetAttributeSummaryPanel().AssignAttributes();
    RightDetailsPanel().GetAttributeSummaryPanel().AssignAttributes();
}

void HeroOverviewWindow::Show()
{
    // A right side without a left one is left alone: after choosing 2 and 5 and pressing 2 again,
    // the dialog reopens with only 5 on the right.
    if (leftPlayerIndex == -1 && rightPlayerIndex == -1)
    {
        WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
        leftPlayerIndex = client != nullptr ? client->GetActivePlayer().PlayerIndex() : -1;
    }
    highlightedRowY = -1;
    SetVisible(true);
}

void HeroOverviewWindow::ForgetPlayers()
{
    leftPlayerIndex = -1;
    rightPlayerIndex = -1;
}

Entity* HeroOverviewWindow::DetailsPanelPlayer(const HeroOverviewHeroDetailsPanel& panel) const
{
    // Both panels have the same type, so the address tells which side is asking.
    if (&panel == &leftDetailsPanel)
        return WorldPlayer(leftPlayerIndex);
    if (&panel == &rightDetailsPanel)
        return WorldPlayer(rightPlayerIndex);
    return nullptr;
}

// From two empty sides, pressing 3 gives left 3, pressing 5 gives right 5, pressing 5 again
// empties the right, and pressing 3 again empties the left.
void HeroOverviewWindow::SelectPlayer(const Entity& player)
{
    // An entity without the player interface becomes -1 here, fails the range check below and
    // leaves the choice unchanged.
    const int32_t i = player.IPlayer() != nullptr ? player.IPlayer()->playerIndex : -1;
    if (!ASSERT_AS(i >= 0 && i < WorldPlayers::kMaxPlayerCount, "players.IsIndexValid(i)"))
        return;
    // Tested first, so that the left player's press never reaches the right side. The right player
    // is not moved over.
    if (i == leftPlayerIndex)
        leftPlayerIndex = -1;
    else if (leftPlayerIndex != -1)
        rightPlayerIndex = rightPlayerIndex == i ? -1 : i;
    else
        leftPlayerIndex = i;
}

// The player must have the player interface. The caps are applied last, after the extras are
// added, so the result is comparable with the value in IsHighestValue.
float HeroOverviewWindow::LastDetectedValue(const Entity& player, UnitAttributeType type)
{
    const PerLevelUnitValueQuery& query = player.IPlayer()->lastDetectedState.AttributeQuery(type);
    return query.ApplyCaps(query.CalculateUncappedValueWithExtras());
}

// With shown values of 120 and 95, a query worth 120 differs from the best by 0 and is highest,
// while one worth 95 differs by 25 and is not. Equal values are both highest.
bool HeroOverviewWindow::IsHighestValue(UnitAttributeType type, const PerLevelUnitValueQuery& query) const
{
    // Stays at this floor when neither side resolves to a player, so ordinary attribute values
    // then do not count as highest.
    float best = -9999.0f;
    for (int32_t index : {leftPlayerIndex, rightPlayerIndex})
        if (const Entity* player = WorldPlayer(index))
            best = std::max(best, LastDetectedValue(*player, type));
    return std::fabs(best - query.ApplyCaps(query.CalculateUncappedValueWithExtras())) < 0.001f;
}

void HeroOverviewWindow::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ScreenModalDialog::OnRenderAfterChildren(context);
    const Point cursor = context.Cursor();
    if (!leftDetailsPanel.Area().Contains(cursor) && !rightDetailsPanel.Area().Contains(cursor))
        highlightedRowY = -1;
    if (highlightedRowY == -1 || context.painter == nullptr)
        return;
    const int32_t w = static_cast<int32_t>(static_cast<float>(windowDef.attributeRowDividerSize.width) * LayoutScale());
    const int32_t h =
        static_cast<int32_t>(static_cast<float>(windowDef.attributeRowDividerSize.height) * LayoutScale());
    const Rect& area = Area();
    const int32_t centre = (area.left + area.right) / 2;
    Rect divider;
    divider.left = centre - w / 2;
    divider.right = divider.left + w;
    divider.top = highlightedRowY - h / 2;
    divider.bottom = divider.top + h;
    RenderBrushInRect(context, windowDef.attributeRowDividerBrush.GetBrush(), divider);
}
