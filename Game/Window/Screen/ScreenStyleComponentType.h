// The kinds of styled widget, each with its own library of named styles; the number is the
// library's place in the screen library and is never written to a file. A widget without a style
// has None and reads and writes no "style" key.
#pragma once

#include <cstdint>

enum class ScreenStyleComponentType : int32_t
{
    None = -1,
    Button = 0,
    CheckBox = 1,
    ComboBox = 2,
    Label = 3,
    ListBox = 4,
    ModalDialog = 5,
    Slider = 6,
    TextEntry = 7,
    ToggleBox = 8,
    GridBox = 9,
};

constexpr int32_t kScreenStyleComponentTypeCount = 10;

// The window definition name of the kind's library ("ScreenLibrary-Button" ...); null outside the ten.
constexpr const char* ScreenLibraryDefName(ScreenStyleComponentType type)
{
    constexpr const char* kNames[kScreenStyleComponentTypeCount] = {
        "ScreenLibrary-Button",    "ScreenLibrary-CheckBox",    "ScreenLibrary-ComboBox", "ScreenLibrary-Label",
        "ScreenLibrary-ListBox",   "ScreenLibrary-ModalDialog", "ScreenLibrary-Slider",   "ScreenLibrary-TextEntry",
        "ScreenLibrary-ToggleBox", "ScreenLibrary-GridBox"};
    const int32_t i = static_cast<int32_t>(type);
    return i >= 0 && i < kScreenStyleComponentTypeCount ? kNames[i] : nullptr;
}
