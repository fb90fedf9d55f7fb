/*
 * Ties the row of level-up buttons to the active player's hero. The constructor wires up the
 * buttons and the slide's values; after that, Update decides on each call whether the row should
 * be open and leaves the movement to UpdateSlide.
 */
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanel.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/WorldClient/WorldClient.h"

IncreaseAbilityLevelsPanel::IncreaseAbilityLevelsPanel(WorldClient* client)
    : SlidingRowPanel(kWindowName, def)
    , worldClient(client)
    , def(ButtonsPanel().GetDef(), ButtonDefs(buttons))
{
    SetSlideValues(def.animationDuration, def.buttonsPanelOpenLayout, def.closedVerticalOffset);
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        buttons[i].Bind(*this, i, def.infoCardDef);
        buttons[i].SetSharedDef(&def.increaseAbilityLevelButtonSharedDef);
        ButtonsPanel().AddChild(buttons[i]);
    }
}

IncreaseAbilityLevelsPanel::~IncreaseAbilityLevelsPanel()
{
    // The buttons are destroyed before the base class, so they are taken off its panel here.
    ButtonsPanel().RemoveAllChildren();
}

Entity* IncreaseAbilityLevelsPanel::Hero() const
{
    if (worldClient == nullptr || worldClient->GetActivePlayer().GetPlayer() == nullptr)
        return nullptr;
    Entity* hero = worldClient->GetActivePlayer().HeroUnit();
    return hero != nullptr && hero->IUnit() != nullptr ? hero : nullptr;
}

void IncreaseAbilityLevelsPanel::Update(float elapsedSeconds)
{
    const Entity* hero = Hero();
    // A hero implies a client, so the hero test must stay first. UpdateSlide is called even when
    // the condition is false, as that is what lets the row slide shut: one unspent point asks for
    // open, none for closed.
    UpdateSlide(hero != nullptr && worldClient->GetWorld() != nullptr &&
                    !worldClient->GetRecordPlaybacker().IsPlaybacking() &&
                    hero->IUnit()->experience.UnspentAbilityPoints() > 0,
                elapsedSeconds);
}
