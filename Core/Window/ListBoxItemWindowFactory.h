// Makes the window that shows one item of a list box, and takes it back; kept alive by its owner,
// and outliving every item it made a window for.
#pragma once

class ListBox;
class ListBoxItem;
class Window;

class ListBoxItemWindowFactory
{
public:
    // Never null.
    virtual Window* CreateItemWindow(ListBox& listBox, ListBoxItem& item) = 0;
    // The window is no longer in any tree.
    virtual void DestroyItemWindow(ListBox& listBox, Window& window) = 0;

protected:
    ~ListBoxItemWindowFactory() = default;
};
