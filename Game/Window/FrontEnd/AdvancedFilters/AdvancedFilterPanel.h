// One filter of a group: a label ("label") and a check box ("CheckBox"), laid out and styled as the
// group's shared definition says once the group is set. The label says what the group (or the
// filter's kind) says; a change of the box tells the group. Releasing the primary mouse button
// anywhere on the filter toggles the box as a click on it does, so the label is a target too; the
// release is always handled. A disabled filter has a disabled box. Main thread only.
#pragma once

#include "Game/Window/Screen/ScreenCheckBoxButton.h"
#include "Game/Window/Screen/ScreenCheckBoxCallback.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

#include <cstdint>

class AdvancedFiltersGroupPanel;

class AdvancedFilterPanel : public ScreenPanel
{
public:
    explicit AdvancedFilterPanel(const char* name);
    ~AdvancedFilterPanel() override;
    AdvancedFilterPanel(const AdvancedFilterPanel&) = delete;
    AdvancedFilterPanel& operator=(const AdvancedFilterPanel&) = delete;

    // Once ("_groupPanel == NULL" reported, and the first group kept, for a second): the group
    // whose shared definition places and styles the label and the box. Not owned.
    void SetGroupPanel(AdvancedFiltersGroupPanel& group);
    AdvancedFiltersGroupPanel* GetGroupPanel() const { return groupPanel; }

    // The label's text: the group's for this filter, empty without a group. buffer: capacity
    // characters, empty when called.
    virtual void GetLabelText(char* buffer, int32_t capacity) const;

    bool IsChecked() const { return checkBox.IsChecked(); }
    // Sets the box without telling the group.
    void SetChecked(bool flag) { checkBox.SetChecked(flag); }
    ScreenLabel& GetLabel() { return label; }
    ScreenCheckBoxButton& GetCheckBox() { return checkBox; }

    // The label and the box placed by the group's layouts.
    void OnAreaChanged() override;
    // The group's styles again, as its definition may have been read anew.
    void OnDefsLoaded() override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;

protected:
    // def: a derived filter's extended definition, its own member.
    AdvancedFilterPanel(const char* name, ScreenPanelDef& def);

private:
    class LabelText final : public ScreenTextCallback
    {
    public:
        explicit LabelText(const AdvancedFilterPanel& owner_)
            : owner(owner_)
        {
        }
        void FillText(const Window&, char* buffer, int32_t capacity) const override
        {
            owner.GetLabelText(buffer, capacity);
        }

    private:
        const AdvancedFilterPanel& owner;
    };

    class CheckedChanged final : public ScreenCheckBoxCallback
    {
    public:
        explicit CheckedChanged(AdvancedFilterPanel& owner_)
            : owner(owner_)
        {
        }
        void OnCheckedChanged(ScreenCheckBoxButton& box) override { owner.OnCheckBoxChanged(box); }

    private:
        AdvancedFilterPanel& owner;
    };

    void Wire();
    void CopyGroupStyles();
    void OnCheckBoxChanged(ScreenCheckBoxButton& box);

    ScreenLabel label{"label"};
    ScreenCheckBoxButton checkBox{"CheckBox"};
    LabelText labelText{*this};
    CheckedChanged checkedChanged{*this};
    AdvancedFiltersGroupPanel* groupPanel = nullptr;
};
