// One row of a styled grid box ("InternalListBoxRow"): the proxy window of one item of the grid's
// inner list, holding the row's item windows (not owned) side by side from the style's offset at
// its stride, each of the style's item size.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/Window.h"

class ScreenGridBox;

class ScreenGridBoxRow : public Window
{
public:
    explicit ScreenGridBoxRow(ScreenGridBox& grid);
    ~ScreenGridBoxRow() override;

    // Lays the items out.
    void OnAreaChanged() override;

    // Appended and made a child; the caller lays the row out.
    void AddItem(Window& item);
    // The item list emptied and every child taken off.
    void ClearItems();
    void LayOutItems();

    const DynamicVector<Window*>& Items() const { return items; }

private:
    ScreenGridBox& grid;
    DynamicVector<Window*> items;
};
