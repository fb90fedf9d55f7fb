// The key mapping capture dialog's definition "FrontEnd-ChangeMappingDialog": the keys of a modal
// dialog, then the instructions label ("instructionsLabel"), the duplicates label
// ("hasDuplicatesLabel"), the keep, clear and cancel buttons ("keepDuplicatesButton",
// "clearDuplicatesButton", "cancelButton"), each a nested window definition, and the four texts:
// "instructionsFormat" ({0} the input's name), "hasOneDuplicateFormat" ({0} the binding, {1} the
// other input), "hasTwoDuplicatesFormat" ({0} the binding, {1} and {2} the other inputs) and
// "hasManyDuplicatesFormat" ({0} the binding, {1} the number of other inputs). The dialog and its
// windows own their definitions; this names them.
#pragma once

#include "Core/String/StringId.h"
#include "Core/Window/WindowDef.h"

class ScreenButtonDef;
class ScreenLabelDef;
class ScreenModalDialogDef;

class KeybindChangeMappingDialogDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-ChangeMappingDialog";

    KeybindChangeMappingDialogDef(ScreenModalDialogDef& dialog, ScreenLabelDef& instructionsLabel,
                                  ScreenLabelDef& hasDuplicatesLabel, ScreenButtonDef& keepDuplicatesButton,
                                  ScreenButtonDef& clearDuplicatesButton, ScreenButtonDef& cancelButton);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    ScreenLabelDef& instructionsLabel;
    ScreenLabelDef& hasDuplicatesLabel;
    ScreenButtonDef& keepDuplicatesButton;
    ScreenButtonDef& clearDuplicatesButton;
    ScreenButtonDef& cancelButton;
    StringId instructionsFormat;
    StringId hasOneDuplicateFormat;
    StringId hasTwoDuplicatesFormat;
    StringId hasManyDuplicatesFormat;

private:
    template <typename Io>
    void Visit(Io& io);
};
