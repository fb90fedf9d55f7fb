/*
 * Chooses and paints the icon of a level-up button. OnRender asks IconAt for the brush at the
 * current real time, and IconAt asks the derived class whether an upgrade is possible and since
 * when. The button stores no animation progress, so the frame follows from those answers and the
 * time alone.
 */
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButton.h"

#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButtonSharedDef.h"

IncreaseAbilityLevelButton::IncreaseAbilityLevelButton(const char* name)
    : ScreenComponent<Button>(name, def)
{
    def.omitUnderlayKey = true;
    // All press types are turned off first, so that the left button is the only one left on,
    // whatever the base class had enabled.
    for (int32_t i = 0; i < kButtonPressTypeCount; ++i)
        DisablePressType(static_cast<ButtonPressType>(i));
    EnablePressType(ButtonPressType::Left);
}

void IncreaseAbilityLevelButton::OnPressed(ButtonPressType)
{
}

Brush* IncreaseAbilityLevelButton::IconAt(float now) const
{
    if (sharedDef == nullptr)
        return nullptr;
    if (!CanUpgrade())
        return sharedDef->cannotUpgradeIcon.GetBrush();
    const BrushAnimationId& initial = sharedDef->canUpgradeIconInitialAnimation;
    const float since = UpgradeableSinceTime();
    // A start time still ahead, or equal to now, holds the first frame.
    if (!(since < now))
        return initial.GetFrameBrush(0.0f);
    const float duration = initial.GetDuration();
    // With since 10 and a duration of 2, the initial animation covers the time up to and including
    // 12; at 12.5 the loop is asked for its time 0.5, so it starts from its own beginning.
    if (now <= since + duration)
        return initial.GetFrameBrushSince(1, since, now);
    return sharedDef->canUpgradeIconLoopingAnimation.GetFrameBrush(now - (since + duration));
}

void IncreaseAbilityLevelButton::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr)
        return;
    PaintBatch batch(context.painter, "IncreaseAbilityLevelButton");
    batch.AddBrush(PaintBrush(Area(), WindowColor(), IconAt(RealTime::GetSeconds()),
                              static_cast<int32_t>(InteractionState(Area(), context, IsEnabled())), LayoutScale(),
                              PaintBrush::kModeWithRotation));
    context.painter->PaintBatch(batch);
}
