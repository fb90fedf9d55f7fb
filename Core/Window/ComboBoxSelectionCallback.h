// Told after a combo box's selection changed; kept alive by its owner.
#pragma once

class ComboBox;

class ComboBoxSelectionCallback
{
public:
    virtual void OnSelectionChanged(ComboBox& comboBox) = 0;

protected:
    ~ComboBoxSelectionCallback() = default;
};
