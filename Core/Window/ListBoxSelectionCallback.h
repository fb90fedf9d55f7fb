// Told after a list box's selection changed; kept alive by its owner.
#pragma once

class ListBox;

class ListBoxSelectionCallback
{
public:
    virtual void OnSelectionChanged(ListBox& listBox) = 0;

protected:
    ~ListBoxSelectionCallback() = default;
};
