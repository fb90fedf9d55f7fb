// The library of one kind of styled widget, a window definition of its own ("ScreenLibrary-Button"
// ...): "styleCount", then each style as an object "style". Every read replaces the whole list and
// raises the screen library's one generation, so the styles of every kind are looked up afresh on
// their next use. Its members are defined, and made for the ten style definitions, beside the
// screen library.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/Screen/ScreenLibraryStyle.h"

class ScreenLibrary;

template <typename StyleDef>
class ScreenLibraryDef final : public WindowDef
{
public:
    // owner: not owned; it holds this library and the generation.
    explicit ScreenLibraryDef(ScreenLibrary& owner);

    // A count the file cannot hold is refused by the archive, and a list the archive failed in is
    // not kept half read: the library is then empty.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The style of the first entry named exactly name (letter case counts). Otherwise the default
    // style, after a report naming the window being drawn once the library has been read (a widget
    // drawn before the definitions load finds no style silently). Never null.
    StyleDef& FindStyle(const char* name);

    bool IsLoaded() const { return loaded; }
    const DynamicVector<ScreenLibraryStyle<StyleDef>>& Styles() const { return styles; }
    DynamicVector<ScreenLibraryStyle<StyleDef>>& Styles() { return styles; }
    StyleDef& DefaultStyle() { return defaultStyle; }

private:
    ScreenLibrary& owner;
    bool loaded = false;
    StyleDef defaultStyle;
    DynamicVector<ScreenLibraryStyle<StyleDef>> styles;
};
