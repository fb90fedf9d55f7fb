// One item of a list box: where it lies in the content once laid out (-1 before), its text and
// data for the owner, and the window that shows it when the list box has a factory.
#pragma once

#include "Core/String/DynamicString.h"

#include <cstdint>

class ListBox;
class Window;

class ListBoxItem
{
public:
    // Not owned.
    ListBox* owner = nullptr;
    int32_t top = -1;
    int32_t height = -1;
    // UTF-8.
    DynamicString text;
    // Not owned; free for derived lists.
    void* userData = nullptr;
    int32_t data = 0;
    int32_t userValue1 = -1;
    int32_t userValue2 = -1;
    // Made and destroyed by the list box's factory; null without one.
    Window* proxyWindow = nullptr;
};
