#include "Game/Window/Screen/ScreenCheckBoxButton.h"

#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/ColorId.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Screen/CheckBoxStyleDef.h"
#include "Game/Window/Screen/ScreenCheckBoxCallback.h"
#include "Game/Window/Screen/ScreenLayoutArea.h"

ScreenCheckBoxButton::ScreenCheckBoxButton(const char* name_)
    : ScreenComponent(name_, def)
{
    // As the styled button: Enter and the left mouse button only.
    for (int32_t i = 0; i < kButtonPressTypeCount; ++i)
        DisablePressType(static_cast<ButtonPressType>(i));
    EnablePressType(ButtonPressType::Enter);
    EnablePressType(ButtonPressType::Left);
}

ScreenCheckBoxButton::~ScreenCheckBoxButton() = default;

CheckBoxStyleDef* ScreenCheckBoxButton::CheckBoxStyle() const
{
    ScreenStyle* style = const_cast<ScreenCheckBoxButton*>(this)->Style();
    return style != nullptr ? style->CheckBox() : nullptr;
}

bool ScreenCheckBoxButton::IsChecked() const
{
    return isChecked;
}

void ScreenCheckBoxButton::OnCheckedChanged()
{
}

void ScreenCheckBoxButton::OnPressed(ButtonPressType)
{
    isChecked = !isChecked;
    OnCheckedChanged();
    if (checkedChangedCallback != nullptr)
        checkedChangedCallback->OnCheckedChanged(*this);
}

Brush* ScreenCheckBoxButton::CheckIcon()
{
    const CheckBoxStyleDef* style = CheckBoxStyle();
    if (style == nullptr)
        return nullptr;
    const bool checked = IsChecked();
    const int32_t generation = g_brushSystem != nullptr ? g_brushSystem->GetGeneration() : -1;
    if (generation == -1 || generation != cachedIconGeneration || checked != cachedIconIsChecked)
    {
        cachedIcon = checked ? style->iconWhenChecked.GetBrush() : style->iconWhenUnchecked.GetBrush();
        cachedIconGeneration = generation;
        cachedIconIsChecked = checked;
    }
    return cachedIcon;
}

void ScreenCheckBoxButton::OnRender(const WindowRenderContext& context)
{
    CheckBoxStyleDef* style = CheckBoxStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const float scale = LayoutScale();
    const Rect iconArea = ScreenLayoutArea(style->iconLayout, Area(), scale);
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(iconArea, WindowColor(), CheckIcon(), static_cast<int32_t>(state), scale,
                                           PaintBrush::kModeWithRotation));
    RenderDebugOutline(context, iconArea, Color::FromColorId(ColorId::Red));
    if (def.text.GetId()[0] == '\0')
        return;
    const Rect textArea = ScreenLayoutArea(style->textLayout, Area(), scale);
    RenderText(textArea, style->textFont, context, def.text.GetText());
    RenderDebugOutline(context, textArea, Color::FromColorId(ColorId::MediumGreen));
}
