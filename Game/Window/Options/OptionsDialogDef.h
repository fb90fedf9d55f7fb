// The options dialog's definition "OptionsDialog": the keys of a modal dialog, then "navPanel",
// "graphicsPanel", "soundPanel", "controlsPanel", "keyBindPanel", "advancedCastingPanel", "interfacePanel",
// "communicationPanel", "languagePanel", "restoreDefaultsButton" and "cancelButton", each the
// nested definition of that child. The dialog and its windows own their definitions; this names them.
#pragma once

#include "Core/Window/WindowDef.h"

class OptionsDialogKeyBindPanelDef;
class OptionsDialogNavigationPanelDef;
class ScreenButtonDef;
class ScreenModalDialogDef;
class ScreenPanelDef;

class OptionsDialogDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "OptionsDialog";

    struct Children
    {
        OptionsDialogNavigationPanelDef& navPanel;
        ScreenPanelDef& graphicsPanel;
        ScreenPanelDef& soundPanel;
        ScreenPanelDef& controlsPanel;
        OptionsDialogKeyBindPanelDef& keyBindPanel;
        ScreenPanelDef& advancedCastingPanel;
        ScreenPanelDef& interfacePanel;
        ScreenPanelDef& communicationPanel;
        ScreenPanelDef& languagePanel;
        ScreenButtonDef& restoreDefaultsButton;
        ScreenButtonDef& cancelButton;
    };

    OptionsDialogDef(ScreenModalDialogDef& dialog, const Children& children);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    Children children;

private:
    template <typename Io>
    void Visit(Io& io);
};
