// One section of the options dialog's communications page: its "headerLabel" title and a row per
// boolean setting, each a label ("<row>Label") followed by a toggle button ("<row>Button") bound to
// the setting between the dialog's set-up and teardown. A row may name a game input whose binding
// the button's card shows. Its definition is the panel's keys, "headerLabel", then each row's
// label and button under their names. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"
#include "Game/Window/Options/BoolSettingToggleButton.h"
#include "Game/Window/Options/OptionsPageDef.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class GameSettings;

class OptionsDialogSectionPanel : public ScreenPanel
{
public:
    struct RowSpec
    {
        // The row's name: its windows add "Label" and "Button".
        const char* name;
        Setting<bool> GameSettings::*setting;
        // The game input whose binding the card shows; -1 for none.
        int32_t inputId = -1;
    };

    // name: the section's window name; both not owned, constants.
    OptionsDialogSectionPanel(const char* name, std::initializer_list<RowSpec> rows);
    ~OptionsDialogSectionPanel() override;
    OptionsDialogSectionPanel(const OptionsDialogSectionPanel&) = delete;
    OptionsDialogSectionPanel& operator=(const OptionsDialogSectionPanel&) = delete;

    // Every button on its setting of the game's settings (none without them).
    void BindSettings();
    void UnbindSettings();
    // The rows' settings to their defaults, in row order.
    void RestoreDefaults();

    OptionsPageDef& GetSectionDef() { return sectionDef; }
    ScreenLabel& GetHeaderLabel() { return headerLabel; }
    int32_t RowCount() const { return static_cast<int32_t>(rows.size()); }
    // Null outside the rows.
    BoolSettingToggleButton* GetButton(int32_t row);
    // By the row's name; null for none.
    BoolSettingToggleButton* FindButton(const char* rowName);

private:
    struct Row
    {
        Row(const RowSpec& spec);
        FixedString<OptionsPageDef::kKeyCapacity> labelName;
        FixedString<OptionsPageDef::kKeyCapacity> buttonName;
        ScreenLabel label;
        BoolSettingToggleButton button;
        const char* name;
        Setting<bool> GameSettings::*setting;
    };

    ScreenLabel headerLabel{"headerLabel"};
    // Built once with the section; each row keeps its windows' names.
    std::vector<std::unique_ptr<Row>> rows;
    OptionsPageDef sectionDef;
};
