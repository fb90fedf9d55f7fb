/*
 * Draws the latest input feedback message with an alpha worked out anew on each render. OnRender
 * asks MessageAlpha, which returns zero unless sources, channel and message all fit and otherwise
 * lets the fader turn the message's age into an alpha; a zero ends the render before anything is
 * painted. No timer or message copy is kept here, so a newer message replaces the old one by
 * itself.
 */
#include "Game/Window/Hud/InputFeedbackWindow.h"

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// A layout not read yet (its definition not loaded) places nothing.
Rect PlaceTextIn(const WindowLayout& layout, const Rect& parent, float scale)
{
    return layout.isValid ? layout.CalculateArea(parent, scale) : Rect();
}
} // namespace

InputFeedbackWindow::InputFeedbackWindow(int32_t channel_)
    : Window(kWindowName)
    , channel(channel_)
{
}

void InputFeedbackWindow::SetSources(WorldClient* client, const InputFeedbackSystem* system)
{
    worldClient = client;
    feedbackSystem = system;
}

float InputFeedbackWindow::MessageAlpha() const
{
    if (worldClient == nullptr || feedbackSystem == nullptr || worldClient->GetWorld() == nullptr)
        return 0.0f;
    if (channel == kShopChannel && !isShopShown)
        return 0.0f;
    const InputFeedbackId id = feedbackSystem->GetLastId();
    if (id == InputFeedbackId::Invalid)
        return 0.0f;
    // An id outside the table is reported by the lookup.
    const InputFeedbackEntry* entry = feedbackSystem->GetDef().GetEntry(id);
    // The context's integer value is compared with the channel number, so the values of that enum
    // and the two channel constants have to agree.
    if (entry == nullptr || static_cast<int32_t>(entry->context) != channel)
        return 0.0f;
    // A message stamped at 12.0 s has an age of 2.5 s when the world time is 14.5 s.
    const float age = worldClient->GetWorld()->GetTimeSeconds() - feedbackSystem->GetLastSeconds();
    return def.fader.Alpha(age);
}

bool InputFeedbackWindow::IgnoresMouse(const Point&) const
{
    return true;
}

void InputFeedbackWindow::OnRender(const WindowRenderContext& context)
{
    const float alpha = MessageAlpha();
    // A positive alpha also proves that feedbackSystem is set, which the text call below relies
    // on.
    if (!(alpha > 0.0f) || context.painter == nullptr)
        return;
    const Rect& rect = Area();
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(rect, Color(1.0f, 1.0f, 1.0f, alpha), def.feedbackUnderlay.GetBrush(),
                                           static_cast<int32_t>(state), LayoutScale(), PaintBrush::kModeWithRotation));
    const Rect textRect = PlaceTextIn(def.textLayout, rect, LayoutScale());
    context.painter->PaintText(def.font.fontId.GetFont(), feedbackSystem->GetLastText(), TextScale(),
                               FontRect(textRect), def.font.fontStyle.Faded(alpha));
}

void InputFeedbackWindow::OnParentAreaChanged()
{
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
}
