#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanel.h"

#include "Core/Time/RealTime.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/WorldClient/WorldClient.h"

FixedArray<ScreenPanelDef*, IncreaseAbilityLevelsPanel::kButtonCount> IncreaseAbilityLevelsPanel::ButtonDefs(
    FixedArray<IncreaseHeroAbilityLevelButton, kButtonCount>& buttons)
{
    FixedArray<ScreenPanelDef*, kButtonCount> defs;
    for (int32_t i = 0; i < kButtonCount; ++i)
        defs[i] = &buttons[i].GetDef();
    return defs;
}

IncreaseAbilityLevelsPanel::IncreaseAbilityLevelsPanel(WorldClient* client)
    : ScreenPanel(kWindowName, def)
    , worldClient(client)
    , def(buttonsPanel.GetDef(), ButtonDefs(buttons))
{
    buttonsPanel.GetDef().isLayoutSetByCode = true;
    AddChild(buttonsPanel);
    for (int32_t i = 0; i < kButtonCount; ++i)
    {
        buttons[i].Bind(*this, i, def.infoCardDef);
        buttons[i].SetSharedDef(&def.increaseAbilityLevelButtonSharedDef);
        buttonsPanel.AddChild(buttons[i]);
    }
    SetVisible(false);
}

IncreaseAbilityLevelsPanel::~IncreaseAbilityLevelsPanel()
{
    buttonsPanel.RemoveAllChildren();
    RemoveAllChildren();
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
    const bool wanted = hero != nullptr && worldClient->GetWorld() != nullptr &&
                        !worldClient->GetRecordPlaybacker().IsPlaybacking() &&
                        hero->IUnit()->experience.UnspentAbilityPoints() > 0;
    SetOpen(wanted);
    if (slide.Advance(elapsedSeconds, def.animationDuration) == PanelSlide::Change::Closed)
        SetVisible(false);
    PlaceButtonsPanel();
}

void IncreaseAbilityLevelsPanel::SetOpen(bool wanted)
{
    if (slide.SetOpen(wanted, def.animationDuration, RealTime::GetSeconds()) == PanelSlide::Change::Opened)
        SetVisible(true);
}

void IncreaseAbilityLevelsPanel::OnParentAreaChanged()
{
    ScreenPanel::OnParentAreaChanged();
    const Rect& area = Area();
    if (area.left < area.right && area.top < area.bottom)
        PlaceButtonsPanel();
}

void IncreaseAbilityLevelsPanel::PlaceButtonsPanel()
{
    const Rect open = def.buttonsPanelOpenLayout.CalculateArea(Area(), LayoutScale());
    buttonsPanel.SetArea(slide.Place(open, def.animationDuration, def.closedVerticalOffset, LayoutScale()));
}
