/*
 * Draws a team's label and portraits in three layers: the label in OnRender, then the buttons as
 * children, then the overlays that mark the shown players. The team is fetched from the client
 * world on each call and the shown players from the window, so a change in either appears at the
 * next render. The panel owns the buttons, and its definition points at theirs.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamPanel.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClient.h"

HeroOverviewTeamPanel::HeroOverviewTeamPanel(const Hud* hud_, HeroOverviewWindow& window_, int32_t teamIndex_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , window(window_)
    , teamIndex(teamIndex_)
{
    for (int32_t i = 0; i < kMemberCount; ++i)
    {
        // Each button gets its panel and index before it becomes a child, so no child is ever
        // without them.
        buttons[i].Assign(hud_, this, i);
        AddChild(buttons[i]);
    }
}

HeroOverviewTeamPanel::~HeroOverviewTeamPanel()
{
    // Detaches the buttons while they still exist; as members they are destroyed after this body.
    RemoveAllChildren();
}

// Static and given the buttons because it runs from def's initializer, during the panel's
// construction. The buttons must stay declared before def, or the pointers would be taken from
// unbuilt objects.
FixedArray<ScreenButtonDef*, HeroOverviewTeamPanel::kMemberCount> HeroOverviewTeamPanel::ButtonDefs(
    FixedArray<HeroOverviewTeamMemberButton, kMemberCount>& buttons)
{
    FixedArray<ScreenButtonDef*, kMemberCount> defs;
    for (int32_t i = 0; i < kMemberCount; ++i)
        defs[i] = &buttons[i].GetDef();
    return defs;
}

Entity* HeroOverviewTeamPanel::Team() const
{
    if (!ASSERT_AS(teamIndex >= 0 && teamIndex < WorldTeams::kMaxTeamCount, "teams.IsIndexValid(i)"))
        return nullptr;
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? world->Teams().GetTeam(teamIndex) : nullptr;
}

void HeroOverviewTeamPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    // One rectangle serves both the underlay and the name, so they stay aligned.
    const Rect label = def.teamLabelLayout.CalculateArea(Area(), LayoutScale());
    RenderBrushInRect(context, def.teamLabelUnderlay.GetBrush(), label);
    const Entity* team = Team();
    // Without a team the label's underlay remains, with no text.
    if (team == nullptr || team->ITeam() == nullptr)
        return;
    const ITeam::Name name = team->ITeam()->GetName();
    if (!name.IsEmpty())
        RenderText(label, window.GetWindowDef().teamPanelSharedDef.teamLabelFont, context, name.GetBuffer());
}

// Drawn after the children, as a button's portrait would otherwise cover its overlay.
void HeroOverviewTeamPanel::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ScreenPanel::OnRenderAfterChildren(context);
    const HeroOverviewTeamPanelSharedDef& shared = window.GetWindowDef().teamPanelSharedDef;
    for (int32_t i = 0; i < kMemberCount; ++i)
    {
        HeroOverviewTeamMemberButton& button = buttons[i];
        const Entity* player = button.Player();
        if (player == nullptr)
            continue;
        const int32_t index = player->IPlayer()->playerIndex;
        // One test covers both sides, so a player shown on both still gets a single overlay.
        if (index != window.LeftPlayerIndex() && index != window.RightPlayerIndex())
            continue;
        // The place is relative to the button's area and scale, not the panel's.
        RenderBrushInRect(context, shared.selectedHeroOverlay.GetBrush(),
                          shared.selectedHeroOverlayLayout.CalculateArea(button.Area(), button.LayoutScale()));
    }
}
