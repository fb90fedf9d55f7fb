/*
 * Looks the running quest up on each call and takes the brush from that quest's own definition, so
 * nothing is cached and the icon follows the quest. An entity without a quest part gives null,
 * like no quest at all.
 */
#include "Game/Window/Hud/QuestWindow/QuestTitleIconPanel.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/ActivePlayerQuestStatus.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanel.h"

QuestTitleIconPanel::QuestTitleIconPanel(const Hud* hud_)
    : ScreenPanel(kWindowName)
    , hud(hud_)
{
    ignoresMouse = true;
}

Brush* QuestTitleIconPanel::UnderlayBrush()
{
    const Entity* quest = QuestStatusPanel::ActiveQuest(hud);
    const IQuest* part = quest != nullptr ? quest->IQuest() : nullptr;
    if (part == nullptr)
        return nullptr;
    return part->Def().questIcons[static_cast<int32_t>(ActivePlayerQuestStatus::Normal)].GetBrush();
}
