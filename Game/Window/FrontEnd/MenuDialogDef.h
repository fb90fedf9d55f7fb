// The menu dialog's definition "FrontEnd-MenuDialog": the keys of a modal dialog, then the
// front-end panel ("frontEndPanel") and the in-game panel ("inGamePanel"), each a nested panel
// definition. The dialog and its panels own their definitions; this names them.
#pragma once

#include "Core/Window/WindowDef.h"

class FrontEndPanelDef;
class InGamePanelDef;
class ScreenModalDialogDef;

class MenuDialogDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-MenuDialog";

    MenuDialogDef(ScreenModalDialogDef& dialog, FrontEndPanelDef& frontEndPanel, InGamePanelDef& inGamePanel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    FrontEndPanelDef& frontEndPanel;
    InGamePanelDef& inGamePanel;

private:
    template <typename Io>
    void Visit(Io& io);
};
