/*
 * Draws the running quest's status, with the quest itself deciding what is shown. On each render
 * the panel finds the active quest and hands itself to the quest's behaviour, which calls back
 * into one of the three icon layouts with its parameters. Those methods check the client world,
 * then place each bar, pip row and icon inside the panel's area at its current scale. The panel
 * stores nothing about the quest, so a change of quest shows on the next render.
 */
#include "Game/Window/Hud/QuestWindow/QuestStatusPanel.h"

#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/UserInterface/PipCount.h"
#include "Game/UserInterface/PipCountRenderData.h"
#include "Game/UserInterface/UnitCompositeBars.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/QuestWindow/QuestPipCountLayoutDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardQuestRenderer.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// How a unit's bar is coloured for the local player: its own, its team's, or the other side's.
UnitTeamType TeamTypeOfUnit(WorldClient& client, const Entity& unit)
{
    const IUnit* part = unit.IUnit();
    // An entity without a unit part has no owner to compare, so it is coloured as the other
    // side's.
    if (part == nullptr)
        return UnitTeamType::EnemyPlayer;
    const WorldClientActivePlayer& active = client.GetActivePlayer();
    // Ownership is tested before the team, because the player's own unit normally matches the team
    // as well and would otherwise be coloured as a teammate's.
    if (part->ownership.HasPlayer() && part->ownership.PlayerIndex() == active.PlayerIndex())
        return UnitTeamType::Owned;
    // A team index of -1 means no team. Without the first test, a unit without a team would count
    // as friendly to a player whose index is also -1.
    if (part->ownership.TeamIndex() != -1 && part->ownership.TeamIndex() == active.TeamIndex())
        return UnitTeamType::FriendlyPlayer;
    return UnitTeamType::EnemyPlayer;
}

// Maps the bar's team number straight to a colour without looking at the local player: 0 is
// friendly, 1 is enemy, and any other number, such as -1, is neutral.
UnitTeamType TeamTypeOfValueBar(int32_t team)
{
    if (team == 0)
        return UnitTeamType::FriendlyPlayer;
    if (team == 1)
        return UnitTeamType::EnemyPlayer;
    return UnitTeamType::Neutral;
}
} // namespace

QuestStatusPanel::QuestStatusPanel(const Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
{
}

// Static, so that the reward panel can share the lookup. A missing HUD, client or world gives null
// just as a pause between quests does, and none of these is reported.
Entity* QuestStatusPanel::ActiveQuest(const Hud* hud)
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? world->Quests().ActiveQuest() : nullptr;
}

// Counts as off while there are no game settings.
bool QuestStatusPanel::IsCinematicModeOn()
{
    return g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue();
}

// Unlike ActiveQuest, this reports a missing client or world. The drawing methods use it because a
// quest calling them implies that a world exists.
WorldClient* QuestStatusPanel::CheckedClient() const
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    if (!ASSERT_AS(client != nullptr && client->GetWorld() != nullptr, "worldClient != NULL"))
        return nullptr;
    return client;
}

void QuestStatusPanel::RenderOneIconOneBar(Painter& painter, const QuestStatusRenderParams& params,
                                           QuestStatusOneIconOneBarDef& layout) const
{
    WorldClient* client = CheckedClient();
    if (client == nullptr)
        return;
    RenderBar(painter, *client, params.primaryBar, layout.barLayout, layout.barRenderData);
    // The icon comes after the bar so that it lies on top where their layouts overlap.
    RenderIcon(painter, params.icon, layout.iconLayout);
}

void QuestStatusPanel::RenderOneIconTwoBars(Painter& painter, const QuestStatusRenderParams& params,
                                            QuestStatusOneIconTwoBarsDef& layout) const
{
    WorldClient* client = CheckedClient();
    if (client == nullptr)
        return;
    RenderBar(painter, *client, params.primaryBar, layout.primaryBarLayout, layout.primaryBarRenderData);
    RenderBar(painter, *client, params.secondaryBar, layout.secondaryBarLayout, layout.secondaryBarRenderData);
    RenderIcon(painter, params.icon, layout.iconLayout);
}

void QuestStatusPanel::RenderIconAndPipCounts(Painter& painter, const QuestStatusRenderParams& params,
                                              const QuestPipCountLayoutDef& layout) const
{
    // Pip rows need nothing from the client, so it is only checked here and not passed on.
    if (CheckedClient() == nullptr)
        return;
    RenderPipCount(painter, params.primaryPipCount, layout.primaryPipCountLayout);
    RenderPipCount(painter, params.secondaryPipCount, layout.secondaryPipCountLayout);
    RenderIcon(painter, params.icon, layout.iconLayout);
}

void QuestStatusPanel::RenderIcon(Painter& painter, const QuestStatusRenderParams::Icon& icon,
                                  const WindowLayout& layout) const
{
    // Invalid has its own check ahead of the index check, so a quest that never set the type is
    // reported as such. Either failure leaves out the whole icon, frames included.
    if (!ASSERT_AS(icon.objectiveType != QuestObjectiveType::Invalid,
                   "iconParams.objectiveType != QuestObjectiveType::Invalid"))
        return;
    const int32_t type = static_cast<int32_t>(icon.objectiveType);
    const QuestObjectiveIconDef& frames = def.commonDef.icon;
    if (!ASSERT_AS(frames.underlays.IsIndexValid(type), "IsIndexValid(i)"))
        return;
    const float scale = LayoutScale();
    const Rect area = layout.CalculateArea(Area(), scale);
    const int32_t state = static_cast<int32_t>(BrushState::Normal);
    // Array order is paint order: underlay, quest icon, overlay, all in the same area. Without a
    // quest icon the middle entry is null and the frames keep their places.
    Brush* const brushes[] = {frames.underlays[type].GetBrush(), icon.icon != nullptr ? icon.icon->GetBrush() : nullptr,
                              frames.overlays[type].GetBrush()};
    for (Brush* brush : brushes)
        painter.PaintBrush(PaintBrush(area, brush, state, scale));
}

void QuestStatusPanel::RenderBar(Painter& painter, WorldClient& client, const QuestStatusRenderParams::Bar& bar,
                                 const WindowLayout& layout, CompositeBarRenderData& renderData) const
{
    using Bar = QuestStatusRenderParams::Bar;
    // The two unit kinds take their numbers from a unit's health, while a value bar brings its
    // own. Any other kind is reported and not drawn.
    const bool isUnitBar = bar.kind == Bar::kUnitHealth || bar.kind == Bar::kUnitHealthShare;
    if (!ASSERT_AS(isUnitBar || bar.kind == Bar::kValue, "false"))
        return;
    // Health of a unit the local player has not detected must not show, so the bar is left out.
    // The caller goes on to draw the other bar and the icon, so the status does not vanish with
    // it.
    if (isUnitBar && (bar.unit == nullptr || !client.GetActivePlayer().IsUnitDetected(bar.unit)))
        return;
    CompositeBar composite(layout.CalculateArea(Area(), LayoutScale()), renderData);
    composite.layoutScale = LayoutScale();
    composite.textScale = TextScale();
    composite.showText = bar.showText;
    if (isUnitBar)
    {
        composite.teamType = TeamTypeOfUnit(client, *bar.unit);
        // A share is shown as a single percentage, and plain health as the value together with its
        // maximum.
        const bool isShare = bar.kind == Bar::kUnitHealthShare;
        composite.textFormat = isShare ? CompositeBarTextFormatType::Value : CompositeBarTextFormatType::ValueAndMax;
        composite.textNumberFormat = isShare ? FloatFormat::PercentageZeroDecimal : FloatFormat::Roof;
        UnitCompositeBars::RenderCompositeUnitHealthBar(painter, composite, bar.unit);
        return;
    }
    // From here on the bar is a value bar: its colour comes from the team number in the
    // parameters, and its unit is not looked at.
    composite.teamType = TeamTypeOfValueBar(bar.team);
    composite.textFormat =
        bar.showMaximumInText ? CompositeBarTextFormatType::ValueAndMax : CompositeBarTextFormatType::Value;
    composite.textNumberFormat = FloatFormat::Floor;
    composite.showPipDivisions = bar.showPipDivisions;
    CompositeBar::RenderBar(composite, bar.values, painter);
}

void QuestStatusPanel::RenderPipCount(Painter& painter, const QuestStatusRenderParams::PipCount& pips,
                                      const WindowLayout& layout) const
{
    // A quest that uses only one pip row leaves the other's render data null, and that row is
    // skipped without a report.
    if (pips.renderData == nullptr)
        return;
    const float scale = LayoutScale();
    PipCount count(*pips.renderData, layout.CalculateArea(Area(), scale));
    count.layoutScale = scale;
    // The row's index serves as its objective type, so the quest picks the pips' look by number.
    count.objectiveType = static_cast<QuestObjectiveType>(pips.index);
    PipCount::Render(count, painter, pips.values);
}

void QuestStatusPanel::OnRender(const WindowRenderContext& context)
{
    // The base draws first, so the status lies over it. It also draws in cinematic mode, which
    // hides only what the quest adds.
    ScreenPanel::OnRender(context);
    if (context.painter == nullptr || IsCinematicModeOn())
        return;
    Entity* quest = ActiveQuest(hud);
    IQuest* part = quest != nullptr ? quest->IQuest() : nullptr;
    // The behaviour receives this panel as its drawing interface and calls one of the Render
    // methods above before returning, while the painter is still in use.
    if (part != nullptr)
        part->RenderStatusPanel(*this, *context.painter);
}

void QuestStatusPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // Cinematic mode is not considered here, so the card is still filled while the status is
    // hidden. Between quests the card is left untouched.
    Entity* quest = ActiveQuest(hud);
    if (quest == nullptr)
        return;
    card.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardQuestRenderer renderer(card.GetRenderer());
    renderer.quest = quest;
    renderer.RenderSummary();
}
