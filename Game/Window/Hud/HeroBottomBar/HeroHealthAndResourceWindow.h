// The hero bottom bar's panel of the active player's hero as bars ("HeroHealthAndResourceWindow"):
// its health, and one wide resource bar for a hero of one resource or two narrower ones for a hero
// of two (a Health entry among them never gets a bar of its own). While the player aims an ability,
// or points at an ability or item button, the bars mark what that ability would cost. Everything is
// read from the world as the bars draw; the bottom bar makes it with the HUD and lays it out.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceBar.h"
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class AbilityButtonLocator;
class Entity;
class Hud;

class HeroHealthAndResourceWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroHealthAndResourceWindow";

    // hud: not owned, may be null.
    explicit HeroHealthAndResourceWindow(Hud* hud);
    ~HeroHealthAndResourceWindow() override;
    HeroHealthAndResourceWindow(const HeroHealthAndResourceWindow&) = delete;
    HeroHealthAndResourceWindow& operator=(const HeroHealthAndResourceWindow&) = delete;

    // The rows whose button under the mouse names the ability whose cost is marked, asked in this
    // order (the hero's ability buttons, then the item buttons); not owned, either may be null.
    void SetAbilityButtonLocators(const AbilityButtonLocator* heroButtons, const AbilityButtonLocator* itemButtons);

    // The active player's hero, or null without a client, its world, an active player or a hero.
    virtual Entity* HeroUnit() const;

    // What the ability aimed by the cursor action, else the one of the button under the mouse,
    // costs of the resource type at its current level; 0 for none, or with the display setting off.
    float DesiredExpenditure(AbilityResourceType resourceType) const;
    // The resource bars' visibility: by the hero's count of resources and whether the bar's own
    // resource has bars; hidden without a hero and for any other window.
    bool IsResourceBarVisible(const Window& window) const;

    HeroHealthAndResourceWindowDef& GetWindowDef() { return def; }
    // The look a bar without a look of its own stands on; never drawn.
    CompositeBarRenderData& NoRenderData() { return noRenderData; }
    HeroHealthAndResourceBar& HealthBar() { return healthBar; }
    const HeroHealthAndResourceBar& HealthBar() const { return healthBar; }
    HeroHealthAndResourceBar& SingleResourceBar() { return singleResourceBar; }
    HeroHealthAndResourceBar& DoubleResourceBar(int32_t index)
    {
        return index == 0 ? doubleResourceBar0 : doubleResourceBar1;
    }

private:
    // The ability of the button under the mouse, or null.
    Entity* HoveredAbility() const;

    Hud* hud;
    const AbilityButtonLocator* heroButtons = nullptr;
    const AbilityButtonLocator* itemButtons = nullptr;
    WindowFlagMethod<&HeroHealthAndResourceWindow::IsResourceBarVisible> isResourceBarVisible{*this};
    HeroHealthAndResourceBar healthBar{"healthBar", UnitBarPanel::kHealthBar, true, *this};
    HeroHealthAndResourceBar singleResourceBar{"abilitySingleResourceBar", UnitBarPanel::kFirstResourceBar, true,
                                               *this};
    HeroHealthAndResourceBar doubleResourceBar0{"abilityDoubleResourceBar0", UnitBarPanel::kFirstResourceBar, false,
                                                *this};
    HeroHealthAndResourceBar doubleResourceBar1{"abilityDoubleResourceBar1", UnitBarPanel::kSecondResourceBar, false,
                                                *this};
    CompositeBarRenderData noRenderData;
    HeroHealthAndResourceWindowDef def;
};
