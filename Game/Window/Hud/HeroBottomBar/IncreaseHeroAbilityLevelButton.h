// One button of the ability level-up row ("IncreaseHeroAbilityLevelButton"): it levels the hero's
// special ability of its slot (0 to 3). Enabled while the ability learns its levels and the hero
// has a point to spend; a press sends the level-up when the rule allows it and otherwise tells the
// player the first reason why not. Its card names the ability and shows its next level (or that it
// has none) with the slot's level-up key.
#pragma once

#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButton.h"

#include <cstdint>

class IncreaseAbilityLevelCardDef;
class IncreaseAbilityLevelsPanel;

class IncreaseHeroAbilityLevelButton : public IncreaseAbilityLevelButton
{
public:
    static constexpr const char* kWindowName = "IncreaseHeroAbilityLevelButton";

    IncreaseHeroAbilityLevelButton();
    ~IncreaseHeroAbilityLevelButton() override;
    IncreaseHeroAbilityLevelButton(const IncreaseHeroAbilityLevelButton&) = delete;
    IncreaseHeroAbilityLevelButton& operator=(const IncreaseHeroAbilityLevelButton&) = delete;

    // Once, by the row: the row, its slot and the card's texts (not owned).
    void Bind(IncreaseAbilityLevelsPanel& owner, int32_t slot, IncreaseAbilityLevelCardDef& card);
    int32_t Index() const { return index; }

    void OnPressed(ButtonPressType pressType) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    bool IsOpening() const override;
    float UpgradeableSinceTime() const override;
    Entity* GetAbility() const override;
    // The level-up rule for the ability: below its top level, learned, the hero's level and a point.
    bool CanUpgrade() const override;

    // The enabled state: an ability of the hero that learns its levels, and an unspent point.
    bool IsLevelUpEnabled() const;

private:
    IncreaseAbilityLevelsPanel* panel = nullptr;
    IncreaseAbilityLevelCardDef* cardDef = nullptr;
    int32_t index = -1;
    WindowFlagMethod<&IncreaseHeroAbilityLevelButton::IsLevelUpEnabled> isLevelUpEnabled{*this};
};
