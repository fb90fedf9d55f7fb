// A button of a level-up row: it answers only the left mouse button and shows whether its ability
// (or glyph) can gain a level: the "cannot" icon, or the initial animation from the moment the row
// became upgradable and then the looping one. Derived buttons say what a press does, when the row
// opened, which ability and whether it can be upgraded. Placed by its own definition's layout.
#pragma once

#include "Core/Window/Button.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class Brush;
class Entity;
class IncreaseAbilityLevelButtonSharedDef;

class IncreaseAbilityLevelButton : public ScreenComponent<Button>
{
public:
    explicit IncreaseAbilityLevelButton(const char* name);

    // Not owned; null draws nothing.
    void SetSharedDef(IncreaseAbilityLevelButtonSharedDef* def) { sharedDef = def; }

    void OnPressed(ButtonPressType pressType) override;
    void OnRender(const WindowRenderContext& context) override;

    // Whether the row is on its way open.
    virtual bool IsOpening() const = 0;
    // Real-time seconds from which the upgradable animation plays.
    virtual float UpgradeableSinceTime() const = 0;
    virtual Entity* GetAbility() const = 0;
    virtual bool CanUpgrade() const = 0;

    // The brush shown at now: the "cannot" icon unless upgradable; else the initial animation's
    // first frame until since, its frames once through, then the loop's.
    Brush* IconAt(float now) const;

    ScreenPanelDef& GetDef() { return def; }

protected:
    IncreaseAbilityLevelButtonSharedDef* sharedDef = nullptr;

private:
    ScreenPanelDef def;
};
