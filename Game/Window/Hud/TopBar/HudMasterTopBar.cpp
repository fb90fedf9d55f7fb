/*
 * Builds the three mode bars at once and lets the world's script pick the one to show. Nothing
 * stores the current mode: the visibility callback looks the script up at each call, so a change
 * of world switches the bars without a notice. The constructor sets up every team window before
 * RegisterDefs can hand out the definitions. Cursor and tip queries go to the bars in a fixed
 * order and stop at the first that serves.
 */
#include "Game/Window/Hud/TopBar/HudMasterTopBar.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

HudMasterTopBar::HudMasterTopBar(const Hud* hud_)
    : ScreenPanel(kWindowName)
    , hud(hud_)
    , duelTopBar(hud_)
    , skirmishTopBar(hud_)
    , tryHeroTopBar(hud_)
{
    // The bar spans the screen's top; only the mode bar on show takes the mouse.
    trapsMouseInput = false;
    ignoresMouse = true;
    // Setup has to come before the definitions are read, since it settles whether a team window's
    // score label key is handled. The counts come from the bars' constants: 2 for each duel team,
    // 5 for each skirmish team.
    duelTopBar.GetAlliedTeamStatusWindow().Setup(HudDuelTopBar::kTeamMemberCount, HudDuelTopBar::kHasTeamScoreLabels);
    duelTopBar.GetEnemyTeamStatusWindow().Setup(HudDuelTopBar::kTeamMemberCount, HudDuelTopBar::kHasTeamScoreLabels);
    skirmishTopBar.GetAlliedTeamStatusWindow().Setup(HudSkirmishTopBar::kTeamMemberCount,
                                                     HudSkirmishTopBar::kHasTeamScoreLabels);
    skirmishTopBar.GetEnemyTeamStatusWindow().Setup(HudSkirmishTopBar::kTeamMemberCount,
                                                    HudSkirmishTopBar::kHasTeamScoreLabels);
    tryHeroTopBar.GetAlliedTeamStatusWindow().Setup(HudTryHeroTopBar::kTeamMemberCount,
                                                    HudTryHeroTopBar::kHasTeamScoreLabels);
    tryHeroTopBar.GetEnemyTeamStatusWindow().Setup(HudTryHeroTopBar::kTeamMemberCount,
                                                   HudTryHeroTopBar::kHasTeamScoreLabels);
    // The casts give the braced list one element type; three different pointer types would not
    // compile. The team windows join after the centre panel, which the base constructor has
    // already added.
    for (HudTopBarTeamPanel* bar :
         {static_cast<HudTopBarTeamPanel*>(&duelTopBar), static_cast<HudTopBarTeamPanel*>(&skirmishTopBar),
          static_cast<HudTopBarTeamPanel*>(&tryHeroTopBar)})
    {
        bar->AddChild(bar->GetAlliedTeamStatusWindow());
        bar->AddChild(bar->GetEnemyTeamStatusWindow());
        bar->SetVisibleCallback(&modeBarVisible);
        AddChild(*bar);
    }
}

// Undoes the constructor while the bars still exist: the team windows leave their bars first, then
// the bars leave this panel.
HudMasterTopBar::~HudMasterTopBar()
{
    for (HudTopBarTeamPanel* bar :
         {static_cast<HudTopBarTeamPanel*>(&duelTopBar), static_cast<HudTopBarTeamPanel*>(&skirmishTopBar),
          static_cast<HudTopBarTeamPanel*>(&tryHeroTopBar)})
    {
        bar->SetVisibleCallback(nullptr);
        bar->RemoveChild(bar->GetAlliedTeamStatusWindow());
        bar->RemoveChild(bar->GetEnemyTeamStatusWindow());
    }
    RemoveAllChildren();
}

void HudMasterTopBar::RegisterDefs(WindowDefRegistrations& registrations)
{
    registrations.Register(duelTopBar.GetTopBarDef(), HudDuelTopBar::kSetName);
    registrations.Register(skirmishTopBar.GetTopBarDef(), HudSkirmishTopBar::kSetName);
    registrations.Register(tryHeroTopBar.GetTopBarDef(), HudTryHeroTopBar::kSetName);
}

// All three bars start whatever the mode, so this may run before a script is known.
void HudMasterTopBar::StartWatching()
{
    duelTopBar.StartWatching();
    skirmishTopBar.StartWatching();
    tryHeroTopBar.StartWatching();
}

void HudMasterTopBar::StopWatching()
{
    duelTopBar.StopWatching();
    skirmishTopBar.StopWatching();
    tryHeroTopBar.StopWatching();
}

void HudMasterTopBar::LoadModeResources(const WorldScript* script)
{
    if (script == nullptr)
        return;
    // The chain ends at the first mode found, so at most one bar's textures load, whereas
    // IsModeBarVisible asks for each mode separately.
    if (script->GetDuelWorldScript() != nullptr)
        duelTopBar.LoadModeTextures();
    else if (script->GetSkirmishWorldScript() != nullptr)
        skirmishTopBar.LoadModeTextures();
    else if (script->GetTryHeroWorldScript() != nullptr)
        tryHeroTopBar.LoadModeTextures();
}

// Each step passes a null on, so callers have just the result to test.
const WorldScript* HudMasterTopBar::Script() const
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? world->GetScript() : nullptr;
}

bool HudMasterTopBar::IsModeBarVisible(const Window& window) const
{
    const WorldScript* script = Script();
    if (&window == &duelTopBar)
        return script != nullptr && script->GetDuelWorldScript() != nullptr;
    if (&window == &skirmishTopBar)
        return script != nullptr && script->GetSkirmishWorldScript() != nullptr;
    if (&window == &tryHeroTopBar)
        return script != nullptr && script->GetTryHeroWorldScript() != nullptr;
    ASSERT_AS(false, "false");
    return false;
}

bool HudMasterTopBar::FillCursorParams(const Point& cursor, CursorInputEventParams& params)
{
    HudTopBarTeamPanel* shown = nullptr;
    for (HudTopBarTeamPanel* bar :
         {static_cast<HudTopBarTeamPanel*>(&skirmishTopBar), static_cast<HudTopBarTeamPanel*>(&duelTopBar),
          static_cast<HudTopBarTeamPanel*>(&tryHeroTopBar)})
    {
        if (bar->IsVisible())
        {
            shown = bar;
            break;
        }
    }
    // From here a null at any step runs down to a null hero: no bar on show, no member under the
    // cursor, a member without a player, or a player without a hero.
    const TeamMemberStatusWindow* member = shown != nullptr ? shown->MemberAtPoint(cursor) : nullptr;
    const Entity* player = member != nullptr ? member->GetPlayer() : nullptr;
    Entity* hero = player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    // A missing hero is an ordinary miss and stays quiet; a hero that is no unit is reported.
    // Either way params is left untouched, so the caller can go on with it after a false.
    if (hero == nullptr || !ASSERT_AS(hero->IUnit() != nullptr, "underCursorUnit->IUnit() != NULL"))
        return false;
    params.SetLocation(CursorInputEventLocation::TeamMemberHeroIcon);
    params.SetUnit(hero);
    return true;
}

bool HudMasterTopBar::IsPointOverShownBar(const Point& point) const
{
    // While this panel is hidden the answer is no for every point, whatever the bars' own state.
    if (!IsVisible())
        return false;
    return duelTopBar.ContainsVisiblePoint(point) || skirmishTopBar.ContainsVisiblePoint(point) ||
           tryHeroTopBar.ContainsVisiblePoint(point);
}

void HudMasterTopBar::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    // The duel bar is asked without a visibility test here. The skirmish bar gets its turn when
    // the query still has no area, and adds its own test of whether it shows.
    duelTopBar.FillUiTipHighlightArea(query);
    if (!query.HasHighlightArea())
        skirmishTopBar.FillUiTipHighlightArea(query);
}
