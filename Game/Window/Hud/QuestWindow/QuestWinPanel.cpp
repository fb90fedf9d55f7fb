/*
 * Turns a relation, own team or other, into a team index and counts that team's quest wins in the
 * client world. The count selects the icon painted on render and the ability level shown on the
 * card. Nothing is stored between calls, so a changed count shows at the next render.
 */
#include "Game/Window/Hud/QuestWindow/QuestWinPanel.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/QuestWindow/QuestWinPanelSharedDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>

QuestWinPanel::QuestWinPanel(const Hud* hud_, const QuestWinPanelSharedDef& sharedDef_, int32_t relation_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , sharedDef(sharedDef_)
    , relation(relation_)
{
}

int32_t QuestWinPanel::TeamIndex() const
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    if (client == nullptr || client->GetWorld() == nullptr)
        return -1;
    return client->GetActivePlayer().RelativeTeamIndex(relation);
}

int32_t QuestWinPanel::Wins() const
{
    // The value -1 already covers a missing HUD, client or world, which is why the chain below is
    // followed without checks.
    const int32_t team = TeamIndex();
    if (team == -1)
        return 0;
    return hud->GetWorldClient()->GetWorld()->Quests().CountQuestsWonBy(team);
}

Brush* QuestWinPanel::WinIcon() const
{
    const int32_t wins = Wins();
    if (wins <= 0)
        return sharedDef.noWinIcon.GetBrush();
    // Icons start at one win, so the index is one less than the count: 1 win gives 0, 5 wins give
    // 4, and 7 wins also give 4. With only three icons in the list, 4 wins give index 3, which the
    // check below reports.
    const int32_t i = std::min(wins - 1, kLastIconIndex);
    // A definition with fewer icons than wins shows none of its icons rather than another's.
    if (!ASSERT_AS(i < sharedDef.icons.Count(), "IsIndexValid(i)"))
        return sharedDef.noWinIcon.GetBrush();
    return sharedDef.icons[i].GetBrush();
}

void QuestWinPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    // Without a team the icon is left out entirely, whereas a team with no wins still gets the
    // no-win icon.
    if (context.painter == nullptr || TeamIndex() == -1 || !def.questWinIconLayout.isValid)
        return;
    const float scale = LayoutScale();
    context.painter->PaintBrush(PaintBrush(def.questWinIconLayout.CalculateArea(Area(), scale), WinIcon(),
                                           static_cast<int32_t>(BrushState::Normal), scale));
}

void QuestWinPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    const WorldScript* script = world != nullptr ? world->GetScript() : nullptr;
    const SkirmishWorldScript* skirmish = script != nullptr ? script->GetSkirmishWorldScript() : nullptr;
    // The reward is read from the skirmish script's definition, so a world run by another script
    // is reported and leaves the card unfilled.
    if (!ASSERT_AS(skirmish != nullptr, "skirmishScript != NULL"))
        return;
    // A game mode that rewards no quest win has nothing to tell.
    const EntityDefId& rewardId = skirmish->Def().quests.questVictoryAbility;
    if (rewardId.IsEmpty())
        return;
    Entity* reward = rewardId.GetProxyAbility();
    const IAbilityDef* rewardDef =
        reward != nullptr && reward->IAbility() != nullptr ? reward->IAbility()->Def() : nullptr;
    if (rewardDef == nullptr)
        return;
    // Levels count from zero and stop at the ability's last one. With three levels, 2 wins give
    // level 1 and 5 wins give level 2. No wins give -1, and the outer bound keeps an ability with
    // no levels at -1 too.
    const int32_t level = std::max(std::min(Wins() - 1, rewardDef->levelCount - 1), -1);
    card.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardAbilityRenderer renderer(card.GetRenderer());
    renderer.SetAbilityAtLevel(reward, level);
    renderer.showAllSections = true;
    renderer.Render();
}
