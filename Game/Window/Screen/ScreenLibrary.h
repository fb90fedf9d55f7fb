// The ten libraries of named styles, one per kind of styled widget (g_screenLibrary, made and
// destroyed with the game systems), and the one generation that every read of any of them raises.
// The user interface's set-up registers them after every other definition and just before the
// definitions load; its teardown takes them out in the same order. Widgets hold borrowed pointers
// into the libraries and are gone before the libraries are. Main thread only.
#pragma once

#include "Game/Window/Screen/ButtonStyleDef.h"
#include "Game/Window/Screen/CheckBoxStyleDef.h"
#include "Game/Window/Screen/ComboBoxStyleDef.h"
#include "Game/Window/Screen/GridBoxStyleDef.h"
#include "Game/Window/Screen/LabelStyleDef.h"
#include "Game/Window/Screen/ListBoxStyleDef.h"
#include "Game/Window/Screen/ModalDialogStyleDef.h"
#include "Game/Window/Screen/ScreenLibraryDef.h"
#include "Game/Window/Screen/ScreenStyleComponentType.h"
#include "Game/Window/Screen/SliderStyleDef.h"
#include "Game/Window/Screen/TextEntryStyleDef.h"
#include "Game/Window/Screen/ToggleBoxStyleDef.h"

#include <cstdint>
#include <memory>

class Archivable;
class WindowDef;
class WindowDefRegistrations;
class WindowDefSystem;

extern template class ScreenLibraryDef<ButtonStyleDef>;
extern template class ScreenLibraryDef<CheckBoxStyleDef>;
extern template class ScreenLibraryDef<ComboBoxStyleDef>;
extern template class ScreenLibraryDef<LabelStyleDef>;
extern template class ScreenLibraryDef<ListBoxStyleDef>;
extern template class ScreenLibraryDef<ModalDialogStyleDef>;
extern template class ScreenLibraryDef<SliderStyleDef>;
extern template class ScreenLibraryDef<TextEntryStyleDef>;
extern template class ScreenLibraryDef<ToggleBoxStyleDef>;
extern template class ScreenLibraryDef<GridBoxStyleDef>;

class ScreenLibrary
{
public:
    ScreenLibrary();
    // The definitions are unregistered by now.
    ~ScreenLibrary();
    ScreenLibrary(const ScreenLibrary&) = delete;
    ScreenLibrary& operator=(const ScreenLibrary&) = delete;

    // The ten under their names, in the order Button, CheckBox, ComboBox, GridBox, Label, ListBox,
    // ModalDialog, Slider, TextEntry, ToggleBox; just before the definitions load.
    void RegisterDefs(WindowDefSystem& system);
    // In the order they were registered; before the registry's teardown.
    void UnregisterDefs();

    int32_t Generation() const { return generation; }
    // Every read of a library.
    void RaiseGeneration() { ++generation; }

    // The named style of the kind's library (or its default); null, after the report "false", for a
    // type outside the ten.
    Archivable* FindStyle(ScreenStyleComponentType type, const char* name);
    // The kind's library as a definition; null outside the ten.
    WindowDef* LibraryDef(ScreenStyleComponentType type);

    ScreenLibraryDef<ButtonStyleDef> buttons{*this};
    ScreenLibraryDef<CheckBoxStyleDef> checkBoxes{*this};
    ScreenLibraryDef<ComboBoxStyleDef> comboBoxes{*this};
    ScreenLibraryDef<LabelStyleDef> labels{*this};
    ScreenLibraryDef<ListBoxStyleDef> listBoxes{*this};
    ScreenLibraryDef<ModalDialogStyleDef> modalDialogs{*this};
    ScreenLibraryDef<SliderStyleDef> sliders{*this};
    ScreenLibraryDef<TextEntryStyleDef> textEntries{*this};
    ScreenLibraryDef<ToggleBoxStyleDef> toggleBoxes{*this};
    ScreenLibraryDef<GridBoxStyleDef> gridBoxes{*this};

private:
    int32_t generation = 0;
    std::unique_ptr<WindowDefRegistrations> registrations;
};

extern ScreenLibrary* g_screenLibrary;
