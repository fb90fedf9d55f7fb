// A styled widget's reference to its style: the style's name (its "style" key) and the kind of
// widget, fixed when the widget is made. The style definition it names is looked up in the screen
// library at most once per library generation and kept as a borrowed pointer; a read name is looked
// up afresh. Widgets read their style through the typed accessors on every use, so a library read
// again takes effect at once.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"
#include "Game/Window/Screen/ScreenStyleComponentType.h"

#include <cstdint>

class ButtonStyleDef;
class CheckBoxStyleDef;
class ComboBoxStyleDef;
class GridBoxStyleDef;
class LabelStyleDef;
class ListBoxStyleDef;
class ModalDialogStyleDef;
class SliderStyleDef;
class TextEntryStyleDef;
class ToggleBoxStyleDef;

class ScreenStyle : public ArchivableField
{
public:
    explicit ScreenStyle(ScreenStyleComponentType componentType_)
        : componentType(componentType_)
    {
    }
    ScreenStyle(const ScreenStyle& copy) = default;
    // Styles of different kinds are never assigned to each other (reported, then copied).
    ScreenStyle& operator=(const ScreenStyle& copy);

    // The name as a text under the label; the next use looks the style up again.
    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;

    void SetName(const char* newName);
    const char* Name() const { return name.GetBuffer(); }
    ScreenStyleComponentType ComponentType() const { return componentType; }

    // The style definition of the name in the current library generation; null only without a
    // screen library or for a kind outside the ten (both reported).
    Archivable* ResolveStyleDef() const;

    // Each reports a style of another kind and answers null for it: a definition of one kind is
    // never read as another's.
    ButtonStyleDef* Button() const;
    CheckBoxStyleDef* CheckBox() const;
    ComboBoxStyleDef* ComboBox() const;
    LabelStyleDef* Label() const;
    ListBoxStyleDef* ListBox() const;
    ModalDialogStyleDef* ModalDialog() const;
    SliderStyleDef* Slider() const;
    TextEntryStyleDef* TextEntry() const;
    ToggleBoxStyleDef* ToggleBox() const;
    GridBoxStyleDef* GridBox() const;

private:
    ScreenStyleComponentType componentType;
    DynamicString name;
    mutable int32_t libraryGeneration = -1;
    // Borrowed from the screen library.
    mutable Archivable* cachedStyleDef = nullptr;
};
