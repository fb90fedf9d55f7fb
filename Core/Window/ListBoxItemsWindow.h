// The window a list box lays its items out in: it paints the items in view through the list box
// (or holds their proxy windows, which may come and go during a dispatch walk), clips their mouse
// input and asks the list box for the info card of the item under the cursor.
#pragma once

#include "Core/Window/Window.h"

class ListBox;

class ListBoxItemsWindow : public Window
{
public:
    explicit ListBoxItemsWindow(ListBox& owner);
    ~ListBoxItemsWindow() override;

    bool ClipsChildMouseInput() const override;
    bool ShouldRenderClipViewport() const override;
    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;
    void OnAreaChanged() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    bool IsSafeToAddRemoveLockedChildren() const override;

private:
    ListBox& owner;
};
