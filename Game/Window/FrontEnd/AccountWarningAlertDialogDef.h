// The account warning alert's definition "FrontEnd-AccountWarningAlertDialog": the keys of a modal
// dialog, then "buttonEnableDelay" (seconds both buttons stay disabled after each show; 0 or less
// for none), the reason label, the level colours ("warningLevel0DescriptionColor" for level 0,
// "warningLevel1DescriptionColor" for every other), the level description label, the appeal and
// close buttons, the timer bar, one reason text per Qor::WarningReason ("warningReasonStrings")
// and one description text per level 0 to 2. The dialog and its windows own their windows'
// definitions; this names them.
#pragma once

#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowDef.h"
#include "Game/ServiceRecords/QorEnums.h"

class ScreenButtonDef;
class ScreenLabelDef;
class ScreenModalDialogDef;
class TimerBarPanelDef;

class AccountWarningAlertDialogDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-AccountWarningAlertDialog";
    // Seconds; a delay outside its negative and positive is refused where it is read.
    static constexpr float kMaxButtonEnableDelay = 3600.0f;
    static constexpr int32_t kLevelCount = 3;

    AccountWarningAlertDialogDef(ScreenModalDialogDef& dialog, ScreenLabelDef& warningReasonLabel,
                                 ScreenLabelDef& warningLevelDescriptionLabel, ScreenButtonDef& openAppealButton,
                                 ScreenButtonDef& closeButton, TimerBarPanelDef& timerBarPanel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    float buttonEnableDelay = 0.0f;
    ScreenLabelDef& warningReasonLabel;
    Color warningLevel0DescriptionColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color warningLevel1DescriptionColor{1.0f, 1.0f, 1.0f, 1.0f};
    ScreenLabelDef& warningLevelDescriptionLabel;
    ScreenButtonDef& openAppealButton;
    ScreenButtonDef& closeButton;
    TimerBarPanelDef& timerBarPanel;
    EnumIndexedArray<Qor::WarningReason, StringId, Qor::kWarningReasonCount> warningReasonStrings;
    // "warningLevel0Description" to "warningLevel2Description".
    StringId warningLevelDescriptions[kLevelCount];

private:
    template <typename Io>
    void Visit(Io& io);
};
