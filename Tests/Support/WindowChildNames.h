// The names of a window's children, in drawing order.
#pragma once

#include "Core/Window/Window.h"

#include <string>
#include <vector>

inline std::vector<std::string> ChildNamesOf(const Window& window)
{
    std::vector<std::string> names;
    for (const Window* child : window.Children())
        names.emplace_back(child->Name());
    return names;
}
