/*
 * Names every bindable and unbindable key by its position in the list. InputMapping shows these
 * names and archives keys by them, so changing a string changes which stored bindings can be read.
 */
#include "Core/Input/KeyboardKey.h"

// Ties the count to the last key, so a key added after F12 stops the build here.
static_assert(static_cast<int32_t>(KeyboardKey::F12) + 1 == kKeyboardKeyCount);
DEFINE_ENUM_NAMES(KeyboardKey, kKeyboardKeyCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "CharCode", "Backspace",
                  "Delete", "Home", "End", "PageDown", "PageUp", "Enter", "Escape", "Tab", "Ctrl", "Shift", "Space",
                  "Left", "Right", "Down", "Up", "Pause", "Insert", "Help", "SemiColon", "Comma", "Period",
                  "ForwardSlash", "BackSlash", "Tilde", "OpenBracket", "CloseBracket", "Plus", "Minus", "Quote",
                  "PrintScreen", "ScrollLock", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                  "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "N0", "N1", "N2", "N3", "N4", "N5", "N6",
                  "N7", "N8", "N9", "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
                  "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12")
