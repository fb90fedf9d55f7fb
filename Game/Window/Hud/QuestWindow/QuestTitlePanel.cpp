/*
 * Shows the running quest through two child windows: the icon finds its own brush, and the label
 * asks this panel for its text through FillText. Both look up the active quest when asked, so no
 * quest pointer is held between calls.
 */
#include "Game/Window/Hud/QuestWindow/QuestTitlePanel.h"

#include "Core/String/StringLib.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardQuestRenderer.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

QuestTitlePanel::QuestTitlePanel(const Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , iconPanel(hud_)
{
    nameLabel.SetTextCallback(this);
    AddChild(iconPanel);
    AddChild(nameLabel);
}

QuestTitlePanel::~QuestTitlePanel()
{
    // The label and icon are members, destroyed before the base class, so the callback and the
    // child links are undone while both still exist.
    nameLabel.SetTextCallback(nullptr);
    RemoveAllChildren();
}

void QuestTitlePanel::FillText(const Window&, char* buffer, int32_t capacity) const
{
    const Entity* quest = QuestStatusPanel::ActiveQuest(hud);
    const IQuest* part = quest != nullptr ? quest->IQuest() : nullptr;
    if (part != nullptr)
        StringCopy(buffer, static_cast<size_t>(capacity), part->Def().name.GetText());
}

void QuestTitlePanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    Entity* quest = QuestStatusPanel::ActiveQuest(hud);
    if (quest == nullptr)
        return;
    card.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardQuestRenderer renderer(card.GetRenderer());
    renderer.quest = quest;
    // Needs no null checks: an active quest was found above, which takes a client world.
    renderer.questIndex = hud->GetWorldClient()->GetWorld()->Quests().CurrentQuestIndex();
    renderer.RenderQuestTitle();
}
