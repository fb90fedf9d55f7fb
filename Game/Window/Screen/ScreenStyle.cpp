#include "Game/Window/Screen/ScreenStyle.h"

#include "Core/Utility/Output.h"
#include "Game/Window/Screen/ScreenLibrary.h"

ScreenStyle& ScreenStyle::operator=(const ScreenStyle& copy)
{
    ASSERT(componentType == copy.componentType);
    name = copy.name;
    libraryGeneration = copy.libraryGeneration;
    cachedStyleDef = copy.cachedStyleDef;
    return *this;
}

void ScreenStyle::Read(const char* label, Archive& archive)
{
    archive.ReadString(label, name);
    libraryGeneration = -1;
}

void ScreenStyle::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name);
}

void ScreenStyle::SetName(const char* newName)
{
    name.Clear();
    if (newName != nullptr)
        name.Append(newName);
    libraryGeneration = -1;
}

Archivable* ScreenStyle::ResolveStyleDef() const
{
    if (!ASSERT(g_screenLibrary != NULL))
        return nullptr;
    if (libraryGeneration != g_screenLibrary->Generation())
    {
        cachedStyleDef = nullptr;
        libraryGeneration = g_screenLibrary->Generation();
        cachedStyleDef = g_screenLibrary->FindStyle(componentType, name.GetBuffer());
    }
    ASSERT(cachedStyleDef != NULL);
    return cachedStyleDef;
}

ButtonStyleDef* ScreenStyle::Button() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::Button))
        return nullptr;
    return static_cast<ButtonStyleDef*>(ResolveStyleDef());
}

CheckBoxStyleDef* ScreenStyle::CheckBox() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::CheckBox))
        return nullptr;
    return static_cast<CheckBoxStyleDef*>(ResolveStyleDef());
}

ComboBoxStyleDef* ScreenStyle::ComboBox() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::ComboBox))
        return nullptr;
    return static_cast<ComboBoxStyleDef*>(ResolveStyleDef());
}

LabelStyleDef* ScreenStyle::Label() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::Label))
        return nullptr;
    return static_cast<LabelStyleDef*>(ResolveStyleDef());
}

ListBoxStyleDef* ScreenStyle::ListBox() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::ListBox))
        return nullptr;
    return static_cast<ListBoxStyleDef*>(ResolveStyleDef());
}

ModalDialogStyleDef* ScreenStyle::ModalDialog() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::ModalDialog))
        return nullptr;
    return static_cast<ModalDialogStyleDef*>(ResolveStyleDef());
}

SliderStyleDef* ScreenStyle::Slider() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::Slider))
        return nullptr;
    return static_cast<SliderStyleDef*>(ResolveStyleDef());
}

TextEntryStyleDef* ScreenStyle::TextEntry() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::TextEntry))
        return nullptr;
    return static_cast<TextEntryStyleDef*>(ResolveStyleDef());
}

ToggleBoxStyleDef* ScreenStyle::ToggleBox() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::ToggleBox))
        return nullptr;
    return static_cast<ToggleBoxStyleDef*>(ResolveStyleDef());
}

GridBoxStyleDef* ScreenStyle::GridBox() const
{
    if (!ASSERT(componentType == ScreenStyleComponentType::GridBox))
        return nullptr;
    return static_cast<GridBoxStyleDef*>(ResolveStyleDef());
}
