/*
 * Looks up the running quest anew on each call and takes both the icon and the card from it, so no
 * quest is stored between calls. The lookup is the status panel's, which keeps the two panels on
 * the same quest.
 */
#include "Game/Window/Hud/QuestWindow/QuestRewardPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardQuestRenderer.h"
#include "Game/WorldClient/WorldClient.h"

QuestRewardPanel::QuestRewardPanel(const Hud* hud_)
    : ScreenPanel(kWindowName)
    , hud(hud_)
{
}

// The second half of the condition runs only with a client present, so a null HUD or client is
// reported rather than dereferenced.
bool QuestRewardPanel::HasClientWorld() const
{
    const WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    return ASSERT_AS(client != nullptr && hud->GetWorldClient()->GetWorld() != nullptr, "worldClient != NULL");
}

Brush* QuestRewardPanel::UnderlayBrush()
{
    if (!HasClientWorld())
        return nullptr;
    const Entity* quest = QuestStatusPanel::ActiveQuest(hud);
    // Between quests, or for an entity without a quest part, this ends in a null brush with no
    // report.
    const IQuest* part = quest != nullptr ? quest->IQuest() : nullptr;
    return part != nullptr ? part->Def().rewardSummaryIcon.GetBrush() : nullptr;
}

void QuestRewardPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    if (!HasClientWorld())
        return;
    Entity* quest = QuestStatusPanel::ActiveQuest(hud);
    if (quest == nullptr)
        return;
    card.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardQuestRenderer renderer(card.GetRenderer());
    renderer.quest = quest;
    renderer.RenderRewards();
}
