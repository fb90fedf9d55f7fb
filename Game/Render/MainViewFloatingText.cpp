/*
 * Shows short texts that rise from units on the screen, fade out and disappear. Update first polls
 * the listed units, whose components supply new texts, then ages and moves every instance; Render
 * draws each one at its unit's current screen position plus the offset gathered so far. Lifetimes
 * run on the world's tick clock, while movement, fading and braking advance by the seconds passed
 * to Update. Units and instances sit in two separate lists holding plain unit pointers, so a unit
 * that goes away has to be taken out of both.
 */
#include "Game/Render/MainViewFloatingText.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

ListNodeFactory* g_mainViewFloatingTextInstanceListNodeFactory = nullptr;

// The factory is only returned, not stored in the global above, so the caller has to keep it. Its
// node size fits lists of MainViewFloatingTextInstance.
ListNodeFactory* CreateMainViewFloatingTextInstanceListNodeFactory()
{
    return new ListNodeFactory("MainViewFloatingTextInstanceListNodeFactory",
                               List<MainViewFloatingTextInstance>::kNodeSize,
                               MainViewFloatingText::kNodeFactoryCapacity);
}

namespace
{
constexpr float kFloatingTextSecondsPerTick = 0.01f;

// The colour with its opacity scaled by the instance's.
Color FadedFloatingTextColor(Color color, float alpha)
{
    color.a *= alpha;
    return color;
}
} // namespace

MainViewFloatingText::MainViewFloatingText(MainView& mainView_)
    : mainView(mainView_)
    , instances(g_mainViewFloatingTextInstanceListNodeFactory)
{
}

// Empties nothing on purpose of its own accord but checks that both lists were emptied beforehand,
// which Clear does.
MainViewFloatingText::~MainViewFloatingText()
{
    ASSERT_AS(unitsWithFloatingText.Count() == 0, "unitsWithFloatingText.Count() == 0");
    ASSERT_AS(instances.Count() == 0, "instances.Count() == 0");
}

// The clock that start and end times are measured on: tick 250 gives 2.5 seconds. It stands still
// while the tick does, and gives 0 without a world.
float MainViewFloatingText::Now() const
{
    const World* world = mainView.GetWorldClient().GetWorld();
    return world != nullptr ? static_cast<float>(world->GetTick()) * kFloatingTextSecondsPerTick : 0.0f;
}

void MainViewFloatingText::AddUnit(Entity* unit)
{
    // A second entry would be polled twice per Update and would outlive RemoveUnit, which stops at
    // the first match.
    if (!ASSERT_AS(!unitsWithFloatingText.Contains(unit), "!Contains(data)"))
        return;
    ASSERT_AS(unitsWithFloatingText.TryPushBack(unit) != nullptr, "node != NULL");
}

MainViewFloatingTextInstance* MainViewFloatingText::AddInstance(const MainViewFloatingTextInstance& data)
{
    if (instances.Count() > kMaxInstanceCount)
    {
        OUTPUT_PRINT("*** Warning *** Exceeded MainViewFloatingText Instance Count (%d)", kMaxInstanceCount);
        return nullptr;
    }
    MainViewFloatingTextInstance* newInstance = instances.TryPushBack(data);
    if (!ASSERT_AS(newInstance != nullptr, "newInstance != NULL"))
        return nullptr;
    // Start time and opacity are set on the stored instance, so whatever data held in these two
    // fields is overwritten.
    newInstance->startTime = Now();
    newInstance->alpha = 1.0f;
    return newInstance;
}

bool MainViewFloatingText::AddUnitText(MainViewFloatingTextType type, Entity* unit, const char* text)
{
    MainViewFloatingTextInstance instance;
    instance.Setup(type, unit, text);
    return AddInstance(instance) != nullptr;
}

// Stops the polling only; texts already on the screen stay until RemoveUnitInstances or their end.
void MainViewFloatingText::RemoveUnit(const Entity* unit)
{
    // Listed once at most (AddUnit refuses a second entry).
    for (auto it = unitsWithFloatingText.Begin(); it != unitsWithFloatingText.End(); ++it)
    {
        if (*it == unit)
        {
            unitsWithFloatingText.Erase(it);
            return;
        }
    }
}

// A unit can have several texts at once, so the whole list is walked. Erase gives the next
// position, hence no increment after it.
void MainViewFloatingText::RemoveUnitInstances(const Entity* unit)
{
    for (auto it = instances.Begin(); it != instances.End();)
    {
        if ((*it).sourceUnit == unit)
            it = instances.Erase(it);
        else
            ++it;
    }
}

void MainViewFloatingText::Update(float seconds)
{
    // Each listed unit's floating-text component turns its values into instances and keeps the
    // unit listed while it has more.
    for (auto it = unitsWithFloatingText.Begin(); it != unitsWithFloatingText.End();)
    {
        IUnit* unit = *it != nullptr ? (*it)->IUnit() : nullptr;
        // The null test comes first, so an entry without a unit is dropped without its component
        // being called.
        if (unit == nullptr || !unit->floatingText.Update())
            it = unitsWithFloatingText.Erase(it);
        else
            ++it;
    }

    // Read after the components have run, so that a text they have just added is handled by the
    // loop below in this same call.
    const float now = Now();
    for (auto it = instances.Begin(); it != instances.End();)
    {
        MainViewFloatingTextInstance& instance = *it;
        const MainViewFloatingTextData* data = instance.Data();
        const float duration = data != nullptr ? data->duration : 0.0f;
        const float end = instance.startTime + duration;
        if (data == nullptr || now >= end)
        {
            it = instances.Erase(it);
            continue;
        }
        // The offset moves with the velocity left by the previous update; gravity and braking
        // below take effect from the next one.
        instance.screenSpaceOffset = instance.screenSpaceOffset + instance.velocity * seconds;
        if (data->pathType == MainViewFloatingTextPathType::Arc)
            instance.velocity.y -= instance.gravityAcceleration * seconds;
        const float fadeStart = end - data->fadeOutDuration;
        // Only the part of the step after the fade began counts: with a step of 0.05, a fade begun
        // 0.02 ago and a rate of 2, the opacity drops by 0.04, not 0.1.
        if (now > fadeStart)
            instance.alpha = Max(0.0f, instance.alpha - data->fadeOutRate * Min(seconds, now - fadeStart));
        const float decelerationStart = end - data->decelerationDuration;
        const float speed = instance.velocity.Length();
        // The speed test keeps the division below from dividing by zero. Scaling the whole vector
        // keeps its direction: (30, 40) slowed from 50 to 40 becomes (24, 32).
        if (now > decelerationStart && speed > 0.0f)
        {
            const float newSpeed = Max(0.0f, speed - data->decelerationRate * Min(seconds, now - decelerationStart));
            instance.velocity = instance.velocity * (newSpeed / speed);
        }
        ++it;
    }
}

void MainViewFloatingText::Render(Camera& camera, Painter& painter)
{
    ProfilerScope scope("MainViewFloatingText::Render");
    // Cinematic mode only hides the texts; Update does not test it, so they go on ageing.
    if (g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue())
        return;
    for (MainViewFloatingTextInstance& instance : instances)
    {
        IUnit* unit = instance.sourceUnit != nullptr ? instance.sourceUnit->IUnit() : nullptr;
        MainViewFloatingTextData* data = instance.Data();
        if (unit == nullptr || data == nullptr)
            continue;
        // A unit behind the camera has no point on the screen to rise from.
        const Vector3 position = unit->basis.GetRenderBasis().position;
        Vector3 pixel;
        if (!camera.IsInFront(position))
            continue;
        camera.WorldToScreen(position, pixel);
        // Position and offset become whole pixels separately, the first rounded, the second
        // truncated: 100.6 and 7.9 give 101 + 7 = 108.
        const int32_t anchorX =
            static_cast<int32_t>(Round(pixel.x)) + static_cast<int32_t>(instance.screenSpaceOffset.x);
        // The offset is subtracted because it counts upwards while screen y grows downwards.
        const int32_t anchorY =
            static_cast<int32_t>(Round(pixel.y)) - static_cast<int32_t>(instance.screenSpaceOffset.y);
        Font* font = data->font.fontId.GetFont();
        const int32_t width = static_cast<int32_t>(data->font.fontId.MeasureTextWidth(instance.text.GetBuffer(), 1.0f));
        const int32_t height = font != nullptr ? static_cast<int32_t>(font->GetLineHeight(1.0f)) : 0;
        // Centres the text on the anchor with integer halves: a width of 41 starts 20 pixels to
        // the left.
        const float left = static_cast<float>(anchorX - width / 2);
        const float top = static_cast<float>(anchorY - height / 2);
        PaintTextParams params(FadedFloatingTextColor(data->font.fontStyle.textDefaultColor, instance.alpha));
        params.hasDropShadowColor = true;
        params.dropShadowColor = FadedFloatingTextColor(data->font.fontStyle.dropShadowDefaultColor, instance.alpha);
        painter.PaintTextWithEffects(
            params, font, instance.text.GetBuffer(), 1.0f,
            FontRect(left, top, left + static_cast<float>(width), top + static_cast<float>(height)),
            data->font.fontStyle);
    }
}

// Has to run before destruction if either list still has entries.
void MainViewFloatingText::Clear()
{
    unitsWithFloatingText.Clear();
    instances.Clear();
}
