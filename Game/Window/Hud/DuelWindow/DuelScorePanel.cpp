/*
 * Paints one kill limit of the duel script for both teams and fills its info card. The panel index
 * selects the limit's definition in the script and the matching entry in each team's state.
 * Painting starts at KillLimitDef, which reaches the script through the owner's client world; the
 * limit's render type then picks one of three render methods, each called once per side. No script
 * pointer is kept between calls, so a change of world needs no reset here.
 */
#include "Game/Window/Hud/DuelWindow/DuelScorePanel.h"

#include "Core/Render/Color.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/UserInterface/PipCount.h"
#include "Game/UserInterface/PipCountValues.h"
#include "Game/UserInterface/UnitCompositeBars.h"
#include "Game/Window/Hud/DuelWindow/DuelScoreSharedDef.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Script/DuelWorldScript.h"
#include "Game/World/Script/WorldScriptKillLimitDef.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>
#include <cstdio>

DuelScorePanel::DuelScorePanel()
    : ScreenPanel(kWindowName)
{
}

DuelScorePanel::~DuelScorePanel() = default;

void DuelScorePanel::Setup(const Hud* owner_, DuelScoreSharedDef* sharedDef_, int32_t panelIndex_)
{
    // The pointers are kept, not copied, so the shared look must live as long as the panel paints.
    owner = owner_;
    sharedDef = sharedDef_;
    panelIndex = panelIndex_;
}

const DuelWorldScript* DuelScorePanel::DuelScript() const
{
    // Each link of the chain may be missing, and the first null carries through to the result.
    WorldClient* client = owner != nullptr ? owner->GetWorldClient() : nullptr;
    World* world = client != nullptr ? client->GetWorld() : nullptr;
    const WorldScript* script = world != nullptr ? world->GetScript() : nullptr;
    return script != nullptr ? script->GetDuelWorldScript() : nullptr;
}

const WorldScriptKillLimitDef* DuelScorePanel::KillLimitDef() const
{
    // A panel not set up yet gives null quietly, while a missing script or a limit past the end
    // asserts. The unset index -1 has to be turned away here, since the check further down tests
    // only the upper bound.
    if (panelIndex == -1 || owner == nullptr || sharedDef == nullptr)
        return nullptr;
    const DuelWorldScript* duelScript = DuelScript();
    if (!ASSERT_AS(duelScript != nullptr, "duelScript != NULL"))
        return nullptr;
    const DuelWorldScriptDef::KillLimitDefs& limits = duelScript->GetDef().killLimitDefs;
    if (!ASSERT_AS(panelIndex < limits.Count(), "scriptDef._killLimitDefs.IsIndexValid(_panelIndex)"))
        return nullptr;
    return &limits[panelIndex];
}

void DuelScorePanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    const WorldScriptKillLimitDef* limit = KillLimitDef();
    if (limit == nullptr || context.painter == nullptr)
        return;
    // The owner and its client are used unchecked because a non-null limit proves that both exist;
    // the same holds for the script below. Keep the KillLimitDef test ahead of these lines.
    WorldClientActivePlayerView& active = owner->GetWorldClient()->GetActivePlayer();
    const int32_t teamIndex = active.TeamIndex();
    const int32_t enemyTeamIndex = active.EnemyTeamIndex();
    // Without both a local team and an enemy team there are no sides to compare, so neither the
    // bars nor the icon is painted.
    if (teamIndex == -1 || enemyTeamIndex == -1)
        return;
    const DuelWorldScript& script = *DuelScript();
    const DuelWorldScriptTeamState::KillLimits& own = script.GetKillLimits(teamIndex);
    const DuelWorldScriptTeamState::KillLimits& enemy = script.GetKillLimits(enemyTeamIndex);
    // The team states hold one limit per definition; a state short of them shows nothing.
    if (!own.IsIndexValid(panelIndex) || !enemy.IsIndexValid(panelIndex))
        return;
    Painter& painter = *context.painter;
    switch (limit->scoreWindowRenderType)
    {
    // Here each side shows its own team's kills, unlike the lowest health case, where the two
    // states are swapped.
    case DuelScoreRenderType::ProgressBar:
        RenderProgressBar(painter, own[panelIndex].GetKillCount(), limit->killThreshold, true);
        RenderProgressBar(painter, enemy[panelIndex].GetKillCount(), limit->killThreshold, false);
        break;
    case DuelScoreRenderType::PipBar:
        RenderPipBar(painter, own[panelIndex].GetKillCount(), limit->killThreshold, true);
        RenderPipBar(painter, enemy[panelIndex].GetKillCount(), limit->killThreshold, false);
        break;
    case DuelScoreRenderType::LowestHealth:
        // A team's state tracks the target that team must destroy: the friendly side shows the
        // enemy's target of ours, which is the local team's own unit.
        RenderLowestHealth(painter, enemy[panelIndex].GetLabeledTarget(), true);
        RenderLowestHealth(painter, own[panelIndex].GetLabeledTarget(), false);
        break;
    default:
        break;
    }
    // Painted after the bars, so the icon covers them wherever their layouts overlap.
    RenderBrushInRect(context, limit->icon.GetBrush(), sharedDef->iconLayout.CalculateArea(Area(), LayoutScale()));
    if (limit->scoreWindowRenderType == DuelScoreRenderType::ProgressBar)
    {
        // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 bytes
        // hold any threshold.
        char threshold[16];
        std::snprintf(threshold, sizeof(threshold), "%d", limit->killThreshold);
        RenderText(sharedDef->thresholdTextLayout.CalculateArea(Area(), LayoutScale()), sharedDef->thresholdTextFont,
                   context, threshold);
    }
}

void DuelScorePanel::RenderLowestHealth(Painter& painter, const Entity* unit, bool isFriendly)
{
    // A unit the local player does not detect is left out, so its bar gives away no hidden health.
    // The owner and client are used unchecked: a caller must have made sure of them, as OnRender
    // does through KillLimitDef.
    if (unit == nullptr || sharedDef == nullptr || !owner->GetWorldClient()->GetActivePlayer().IsUnitDetected(unit))
        return;
    const WindowLayout& layout = isFriendly ? sharedDef->friendlyBarLayout : sharedDef->enemyBarLayout;
    CompositeBar bar(layout.CalculateArea(Area(), LayoutScale()), sharedDef->barData);
    bar.layoutScale = LayoutScale();
    bar.teamType = isFriendly ? UnitTeamType::FriendlyPlayer : UnitTeamType::EnemyPlayer;
    UnitCompositeBars::RenderCompositeUnitHealthBar(painter, bar, unit);
}

void DuelScorePanel::RenderProgressBar(Painter& painter, int32_t value, int32_t maximum, bool isFriendly)
{
    if (sharedDef == nullptr)
        return;
    const WindowLayout& layout = isFriendly ? sharedDef->friendlyBarLayout : sharedDef->enemyBarLayout;
    CompositeBar bar(layout.CalculateArea(Area(), LayoutScale()), sharedDef->barData);
    bar.layoutScale = LayoutScale();
    bar.textScale = TextScale();
    bar.teamType = isFriendly ? UnitTeamType::FriendlyPlayer : UnitTeamType::EnemyPlayer;
    bar.showText = true;
    bar.textFormat = CompositeBarTextFormatType::Value;
    CompositeBarValues values;
    // Kills beyond the threshold do not overfill the bar: 7 kills against a threshold of 5 give 5
    // of 5, in the text as well.
    values.current = static_cast<float>(std::min(value, maximum));
    values.maximum = static_cast<float>(maximum);
    values.maximumShownInText = values.maximum;
    CompositeBar::RenderBar(bar, values, painter);
}

void DuelScorePanel::RenderPipBar(Painter& painter, int32_t value, int32_t maximum, bool isFriendly)
{
    if (sharedDef == nullptr)
        return;
    const WindowLayout& layout = isFriendly ? sharedDef->friendlyPipCountLayout : sharedDef->enemyPipCountLayout;
    PipCount pips(sharedDef->pipCountData, layout.CalculateArea(Area(), LayoutScale()));
    pips.layoutScale = LayoutScale();
    pips.tint = Color::FromColorId(ColorId::White);
    pips.objectiveType = isFriendly ? QuestObjectiveType::Friendly : QuestObjectiveType::Enemy;
    PipCountValues values;
    // Keeps 0 <= completed <= total for any input: 7 against 5 gives 5 of 5, and 2 against -1
    // gives 0 of 0.
    values.completed = std::max(0, std::min(value, maximum));
    values.total = std::max(0, maximum);
    PipCount::Render(pips, painter, values);
}

void DuelScorePanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // Takes the same route as painting, so a panel without a limit leaves the card untouched.
    const WorldScriptKillLimitDef* limit = KillLimitDef();
    if (limit == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, limit->icon.GetBrush(), limit->infoCardTitle.GetText());
    DynamicString description;
    // The description is treated as a format only when the limit says it includes the threshold,
    // which is then passed in as text, "5" for 5. Otherwise the text is appended as it is, with
    // nothing substituted.
    if (limit->infoCardDescriptionIncludesThreshold)
    {
        char threshold[16];
        std::snprintf(threshold, sizeof(threshold), "%d", limit->killThreshold);
        limit->infoCardDescription.Format(description, threshold);
    }
    else
    {
        description.Append(limit->infoCardDescription.GetText());
    }
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              description.GetBuffer());
    renderer.AddSectionGap();
}
