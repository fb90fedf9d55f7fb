// The base of a grid box's item windows that can be selected: a release on it selects it when the
// grid allows selecting, and is taken in every case.
#pragma once

#include "Core/Window/Window.h"

class ScreenGridBox;

class ScreenGridBoxItem : public Window
{
public:
    ScreenGridBoxItem(const char* name, ScreenGridBox& grid);
    ~ScreenGridBoxItem() override;

    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;

    ScreenGridBox& Grid() const { return grid; }

private:
    ScreenGridBox& grid;
};
