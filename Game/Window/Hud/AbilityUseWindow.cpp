/*
 * Shows how far the hero's current ability use has come, as a bar with a name. The window is its
 * own visibility callback: Answer calls IsShown, and OnRender looks the ability up again through
 * ShownAbility instead of keeping a pointer, so no entity is held between frames. The HUD test
 * state replaces both the reason to show the bar and the values drawn in it.
 */
#include "Game/Window/Hud/AbilityUseWindow.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
bool IsHudTestShowingTheBar()
{
    return g_debug != nullptr && g_debug->GetHudTestState().Get() == DebugHudTestState::kAbilityUseBar;
}

bool IsShownContext(AbilityContext context)
{
    return context == AbilityContext::Special || context == AbilityContext::Item || context == AbilityContext::Recall;
}
} // namespace

AbilityUseWindow::AbilityUseWindow(const Hud& owner_)
    : Window(kWindowName)
    , owner(owner_)
{
    SetVisibleCallback(this);
}

AbilityUseWindow::~AbilityUseWindow()
{
    // The callback base is destroyed before the Window base, so the window must let go of the
    // pointer here.
    SetVisibleCallback(nullptr);
}

Entity* AbilityUseWindow::ShownAbility() const
{
    WorldClient* client = owner.GetWorldClient();
    if (client == nullptr)
        return nullptr;
    const Entity* hero = client->GetActivePlayer().HeroUnit();
    if (hero == nullptr || hero->IUnit() == nullptr)
        return nullptr;
    Entity* ability = hero->IUnit()->abilities.GetAbilityBeingUsed();
    // The ability's interface and definition are tested here, so OnRender uses both on the
    // returned entity without testing them again.
    if (ability == nullptr || ability->IAbility() == nullptr || ability->IAbility()->Def() == nullptr)
        return nullptr;
    return IsShownContext(ability->IAbility()->Def()->context) ? ability : nullptr;
}

bool AbilityUseWindow::IsShown() const
{
    // Tested first, so cinematic mode hides the debug tools' test bar too.
    if (g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue())
        return false;
    return IsHudTestShowingTheBar() || ShownAbility() != nullptr;
}

bool AbilityUseWindow::Answer(const Window& window) const
{
    if (!ASSERT_AS(&window == this, "false"))
        return false;
    return IsShown();
}

void AbilityUseWindow::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    float progress = 0.0f;
    const char* name = "";
    if (IsHudTestShowingTheBar())
    {
        progress = g_debug->GetHudTestState().testProgress;
        name = g_debug->GetHudTestState().testText.GetBuffer();
    }
    else
    {
        const Entity* ability = ShownAbility();
        // IsShown needs the same lookup to succeed outside the HUD test, so a visible window is
        // expected to find an ability; a null is reported and draws nothing.
        if (!ASSERT_AS(ability != nullptr, "ability != NULL"))
            return;
        // A use that shows no progress now draws nothing this frame.
        if (!ability->IAbility()->UseProgressQuery(progress))
            return;
        name = ability->IAbility()->Def()->ui.name.GetText();
    }
    CompositeBar bar(Area(), def.barRenderData);
    bar.layoutScale = LayoutScale();
    bar.textScale = TextScale();
    CompositeBarValues values;
    values.current = progress;
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    CompositeBar::RenderBar(bar, values, *context.painter);
    // Without a valid name layout the bar is still drawn, only without its text.
    if (def.abilityNameLayout.isValid)
        RenderText(def.abilityNameLayout.CalculateArea(Area(), LayoutScale()), def.abilityNameFont, context, name);
}

void AbilityUseWindow::OnParentAreaChanged()
{
    // Placement needs both a parent and a valid layout; lacking either, the window keeps the area
    // it had.
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
}
