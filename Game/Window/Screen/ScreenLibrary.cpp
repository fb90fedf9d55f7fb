/*
 * Keeps the named styles of each widget kind and hands them out by kind and name. Registration
 * gives each library to the window definition system, whose reads fill it. A read replaces the
 * list and raises the shared generation, which tells holders of style pointers to look them up
 * again. A failed lookup still yields a style, the library's default, so widgets can go on
 * drawing.
 */
#include "Game/Window/Screen/ScreenLibrary.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"

ScreenLibrary* g_screenLibrary = nullptr;

namespace
{
// The registration order, which is not the order of the component types.
constexpr ScreenStyleComponentType kRegistrationOrder[kScreenStyleComponentTypeCount] = {
    ScreenStyleComponentType::Button,      ScreenStyleComponentType::CheckBox, ScreenStyleComponentType::ComboBox,
    ScreenStyleComponentType::GridBox,     ScreenStyleComponentType::Label,    ScreenStyleComponentType::ListBox,
    ScreenStyleComponentType::ModalDialog, ScreenStyleComponentType::Slider,   ScreenStyleComponentType::TextEntry,
    ScreenStyleComponentType::ToggleBox};
} // namespace

template <typename StyleDef>
ScreenLibraryDef<StyleDef>::ScreenLibraryDef(ScreenLibrary& owner_)
    : owner(owner_)
{
}

template <typename StyleDef>
void ScreenLibraryDef<StyleDef>::Read(Archive& archive)
{
    FieldReader reader{archive};
    reader.DynamicList("styleCount", "style", styles);
    // A half-read list is dropped whole, so lookups then fall to the default style.
    if (archive.HasFailed())
        styles.Clear();
    // Raised after a failed read as well, because the earlier styles are gone either way and
    // pointers to them must not be used again.
    owner.RaiseGeneration();
    // Marks that a read has taken place, not that it succeeded; from here on a missing name is
    // reported.
    loaded = true;
}

template <typename StyleDef>
void ScreenLibraryDef<StyleDef>::Write(Archive& archive)
{
    FieldWriter writer{archive};
    writer.DynamicList("styleCount", "style", styles);
}

// The reference points into this library. One to a listed style lasts until the next read replaces
// the list, while the default style is a member and stays in place.
template <typename StyleDef>
StyleDef& ScreenLibraryDef<StyleDef>::FindStyle(const char* name)
{
    // Searched from the front, so of two entries with the same id the earlier one wins.
    for (int32_t i = 0; i < styles.Count(); ++i)
    {
        if (StringCompare(styles[i].id.GetBuffer(), name) == 0)
            return styles[i].style;
    }
    if (loaded)
    {
        char path[RootWindow::kRenderedPathCapacity * 4] = {};
        // There may be no root window yet, in which case the report carries an empty path.
        const char* window = g_rootWindow != nullptr
                                 ? g_rootWindow->WindowBeingRenderedPath(path, static_cast<int32_t>(sizeof path))
                                 : "";
        REPORT_ERROR("Style does not exist: %s\n\nWindow: %s", name != nullptr ? name : "", window);
    }
    // One object shared by every name that is not found, so a change to it shows in all of them.
    return defaultStyle;
}

// The member templates are defined in this source file and the header declares these instances
// extern, so a new kind needs a line in both places, besides its entry in the registration order
// and its cases in the two switches below.
template class ScreenLibraryDef<ButtonStyleDef>;
template class ScreenLibraryDef<CheckBoxStyleDef>;
template class ScreenLibraryDef<ComboBoxStyleDef>;
template class ScreenLibraryDef<LabelStyleDef>;
template class ScreenLibraryDef<ListBoxStyleDef>;
template class ScreenLibraryDef<ModalDialogStyleDef>;
template class ScreenLibraryDef<SliderStyleDef>;
template class ScreenLibraryDef<TextEntryStyleDef>;
template class ScreenLibraryDef<ToggleBoxStyleDef>;
template class ScreenLibraryDef<GridBoxStyleDef>;

ScreenLibrary::ScreenLibrary() = default;

ScreenLibrary::~ScreenLibrary()
{
    // The registrations refer to libraries that are members of this object, so UnregisterDefs must
    // run before it is destroyed.
    ASSERT(registrations == NULL);
}

void ScreenLibrary::RegisterDefs(WindowDefSystem& system)
{
    // A second call without UnregisterDefs in between is reported and changes nothing.
    if (!ASSERT(registrations == NULL))
        return;
    registrations = std::make_unique<WindowDefRegistrations>(system);
    // The result of LibraryDef is dereferenced unchecked, so each type in the order table needs
    // its case there.
    for (ScreenStyleComponentType type : kRegistrationOrder)
        registrations->Register(*LibraryDef(type), ScreenLibraryDefName(type));
}

void ScreenLibrary::UnregisterDefs()
{
    // Destroying the object is what takes the definitions out; it also lets RegisterDefs be called
    // again.
    registrations.reset();
}

WindowDef* ScreenLibrary::LibraryDef(ScreenStyleComponentType type)
{
    switch (type)
    {
    case ScreenStyleComponentType::Button:
        return &buttons;
    case ScreenStyleComponentType::CheckBox:
        return &checkBoxes;
    case ScreenStyleComponentType::ComboBox:
        return &comboBoxes;
    case ScreenStyleComponentType::Label:
        return &labels;
    case ScreenStyleComponentType::ListBox:
        return &listBoxes;
    case ScreenStyleComponentType::ModalDialog:
        return &modalDialogs;
    case ScreenStyleComponentType::Slider:
        return &sliders;
    case ScreenStyleComponentType::TextEntry:
        return &textEntries;
    case ScreenStyleComponentType::ToggleBox:
        return &toggleBoxes;
    case ScreenStyleComponentType::GridBox:
        return &gridBoxes;
    // Quietly null, whereas FindStyle reports an unknown type.
    default:
        return nullptr;
    }
}

// The kind picks the library, and the result comes back as the common base, so the caller has to
// know which style type it asked for.
Archivable* ScreenLibrary::FindStyle(ScreenStyleComponentType type, const char* name)
{
    switch (type)
    {
    case ScreenStyleComponentType::Button:
        return &buttons.FindStyle(name);
    case ScreenStyleComponentType::CheckBox:
        return &checkBoxes.FindStyle(name);
    case ScreenStyleComponentType::ComboBox:
        return &comboBoxes.FindStyle(name);
    case ScreenStyleComponentType::Label:
        return &labels.FindStyle(name);
    case ScreenStyleComponentType::ListBox:
        return &listBoxes.FindStyle(name);
    case ScreenStyleComponentType::ModalDialog:
        return &modalDialogs.FindStyle(name);
    case ScreenStyleComponentType::Slider:
        return &sliders.FindStyle(name);
    case ScreenStyleComponentType::TextEntry:
        return &textEntries.FindStyle(name);
    case ScreenStyleComponentType::ToggleBox:
        return &toggleBoxes.FindStyle(name);
    case ScreenStyleComponentType::GridBox:
        return &gridBoxes.FindStyle(name);
    default:
        ASSERT(false);
        return nullptr;
    }
}
