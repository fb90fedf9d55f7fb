/*
 * Shows corner pictures for the latest hit on the active player's hero, then fades them out. Each
 * render passes the hero's last damage to CalculateRenderValues, which picks the level and alpha
 * that OnRender then paints. The level, hit time and alpha persist between frames, and Reset
 * clears them together, both when a fade ends and on the watched signals.
 */
#include "Game/Window/Hud/HeroDamageWindow.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <utility>

HeroDamageWindow::HeroDamageWindow()
    : Window(kWindowName)
{
}

void HeroDamageWindow::ConnectSlots()
{
    WatchSignals({GameSignalType::GameStarted, GameSignalType::WorldClientTornDown});
}

void HeroDamageWindow::DisconnectSlots()
{
    StopWatchingSignals();
}

// Clearing the kept hit time matters when a new game's clock starts lower, since hits no later
// than that time would be ignored.
void HeroDamageWindow::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::GameStarted:
    case GameSignalType::WorldClientTornDown:
        Reset();
        break;
    default:
        ASSERT(false);
        break;
    }
}

void HeroDamageWindow::Reset()
{
    currentLevel = -1;
    shownDamageTime = 0.0f;
    alpha = 0.0f;
}

// The first matching band wins, and a hit outside the bands gives -1. With bands of 5 to 15 and 15
// to 30, a hit of exactly 15 falls into the second.
int32_t HeroDamageWindow::MatchLevel(float damagePercentage) const
{
    for (int32_t i = 0; i < HeroDamageWindowDef::kLevelCount; ++i)
    {
        const HeroDamageLevelData& level = def.levels[i];
        if (level.minDamagePercentageThreshold <= damagePercentage &&
            damagePercentage < level.maxDamagePercentageThreshold)
            return i;
    }
    return -1;
}

// Levels must be ordered from light to heavy, because their indices are compared as strength. A
// hit held back leaves shownDamageTime alone, so it is tried again next frame. With a delay of 1
// and a fade of 2 seconds, a smaller hit can replace the shown one after 1 + 2 * 0.5 = 2 seconds.
// With no level shown, any match passes the first test, so levels[-1] is never read.
void HeroDamageWindow::CalculateRenderValues(float now, bool hasHero, float damageTime, float damagePercentage)
{
    ProfilerScope scope("CalculateRenderValues");
    if (hasHero && damageTime > shownDamageTime && damagePercentage > 0.0f)
    {
        const int32_t matched = MatchLevel(damagePercentage);
        if (matched != -1)
        {
            // A smaller hit waits until the shown one is half faded.
            const bool replaces =
                matched >= currentLevel ||
                now - shownDamageTime > def.levels[currentLevel].fadeOutDelay + def.fadeOutDuration * 0.5f;
            if (replaces)
            {
                currentLevel = matched;
                shownDamageTime = damageTime;
            }
        }
    }
    if (currentLevel == -1)
        return;
    const float delay = def.levels[currentLevel].fadeOutDelay;
    const float fade = def.fadeOutDuration;
    const float elapsed = now - shownDamageTime;
    // This test comes first so that a fade duration of 0 never reaches the division. Elapsed time
    // counts from the hit itself, so an old hit matched again after a reset is cleared in the same
    // call.
    if (elapsed >= delay + fade)
        Reset();
    else if (elapsed <= delay)
        alpha = 1.0f;
    else
        alpha = 1.0f - (elapsed - delay) / fade;
}

void HeroDamageWindow::LoadBrushTextures()
{
    for (int32_t i = 0; i < HeroDamageWindowDef::kLevelCount; ++i)
    {
        const HeroDamageLevelData& level = def.levels[i];
        for (const BrushId* brush :
             {&level.topLeftBrush, &level.topRightBrush, &level.bottomLeftBrush, &level.bottomRightBrush})
        {
            // A corner without a brush name has nothing to load.
            if (brush->GetName()[0] != '\0')
                brush->LoadBrushTextures();
        }
    }
}

void HeroDamageWindow::OnRender(const WindowRenderContext& context)
{
    ProfilerScope scope("HeroDamageWindow");
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr)
        return;
    const Entity* hero = client->GetActivePlayer().HeroUnit();
    const IUnit* unit = hero != nullptr ? hero->IUnit() : nullptr;
    // Without a hero no new hit is taken, but the call is still made so that a shown level goes on
    // fading.
    if (unit != nullptr)
        CalculateRenderValues(world->GetTimeSeconds(), true, unit->damage.LastDamage().timeOfLastDamage,
                              unit->damage.LastDamage().percentageOfLastDamage);
    else
        CalculateRenderValues(world->GetTimeSeconds(), false, 0.0f, 0.0f);
    if (currentLevel == -1 || !(alpha > 0.0f) || context.painter == nullptr)
        return;
    const HeroDamageLevelData& level = def.levels[currentLevel];
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    const float scale = LayoutScale();
    const std::pair<const WindowLayout*, const BrushId*> corners[] = {
        {&level.topLeftLayout, &level.topLeftBrush},
        {&level.topRightLayout, &level.topRightBrush},
        {&level.bottomLeftLayout, &level.bottomLeftBrush},
        {&level.bottomRightLayout, &level.bottomRightBrush}};
    for (const auto& [layout, brush] : corners)
    {
        Brush* resolved = brush->GetBrush();
        // A corner lacking a brush or a valid layout is left out on its own; the others are still
        // painted.
        if (resolved == nullptr || !layout->isValid)
            continue;
        context.painter->PaintBrush(PaintBrush(layout->CalculateArea(Area(), scale), Color(1.0f, 1.0f, 1.0f, alpha),
                                               resolved, static_cast<int32_t>(state), scale,
                                               PaintBrush::kModeWithRotation));
    }
}

void HeroDamageWindow::OnParentAreaChanged()
{
    // The layout is applied only while there is a parent and the definition holds a valid layout;
    // otherwise the current area stays.
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
}
