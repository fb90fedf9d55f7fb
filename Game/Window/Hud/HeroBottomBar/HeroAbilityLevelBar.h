// The level bar under one of the hero's four special ability buttons ("HeroAbilityLevelBar"): the
// special ability of its index, its learned levels (an unlearned ability lights none) of the
// definition's level count.
#pragma once

#include "Game/Window/Hud/HeroBottomBar/AbilityLevelBar.h"

class HeroAbilityLevelBar : public AbilityLevelBar
{
public:
    static constexpr const char* kWindowName = "HeroAbilityLevelBar";

    HeroAbilityLevelBar()
        : AbilityLevelBar(kWindowName)
    {
    }

    Entity* GetAbility() const override { return HeroSpecialAbility(); }
    // The ability's level + 1; -1 without an ability.
    int32_t GetCurrentLevel() const override;
    // The definition's level count; -1 without an ability.
    int32_t GetMaxLevelCount() const override;
};
