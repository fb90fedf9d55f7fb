/*
 * Keeps a team panel and an index rather than a player, and looks the player up on each use. The
 * icon and the press therefore follow the team's current list, and both go through Player().
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamMemberButton.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"

HeroOverviewTeamMemberButton::HeroOverviewTeamMemberButton()
    : ScreenButton(kWindowName)
{
}

HeroOverviewTeamMemberButton::~HeroOverviewTeamMemberButton() = default;

void HeroOverviewTeamMemberButton::Assign(const Hud* owningHud, HeroOverviewTeamPanel* panel, int32_t index)
{
    // Until this runs the panel is null and the index -1, and either makes Player() return null.
    hud = owningHud;
    teamPanel = panel;
    memberIndex = index;
}

Entity* HeroOverviewTeamMemberButton::Player() const
{
    const Entity* team = teamPanel != nullptr ? teamPanel->Team() : nullptr;
    // In a team of 3, the buttons with index 3 and 4 end here.
    if (team == nullptr || team->ITeam() == nullptr || memberIndex < 0 ||
        memberIndex >= team->ITeam()->GetPlayerCount())
        return nullptr;
    Entity* player = team->ITeam()->GetPlayer(memberIndex);
    // Only an entity with a player part is returned, so callers use IPlayer() unchecked.
    return player != nullptr && player->IPlayer() != nullptr ? player : nullptr;
}

void HeroOverviewTeamMemberButton::OnPressed(ButtonPressType)
{
    const Entity* player = Player();
    if (player == nullptr)
        return;
    PlayPressedSound();
    // Player() found someone, which needs a team panel, so the pointer is set here.
    teamPanel->OverviewWindow().SelectPlayer(*player);
}

Brush* HeroOverviewTeamMemberButton::IconBrush()
{
    const Entity* player = Player();
    const Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    if (hero == nullptr || hero->IUnit() == nullptr)
        return nullptr;
    const UnitSkinGroupDef* group = hero->IUnit()->skins.GetCurrentSkinGroupDef();
    return group != nullptr ? group->ui.smallWideIcon.GetBrush() : nullptr;
}
