// The video confirmation's countdown ("TimeRemainingLabel"): "timeRemainingFormat" with the whole
// seconds left before the dialog reverts the display mode by itself. Its definition is the label's
// followed by "timeRemainingFormat".
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

class OptionsDialogSaveVideoSettingsDialog;

class TimeRemainingLabel : public ScreenLabel, private ScreenTextCallback
{
public:
    static constexpr const char* kWindowName = "TimeRemainingLabel";

    class Def : public Archivable
    {
    public:
        explicit Def(ScreenLabelDef& label_)
            : label(label_)
        {
        }
        READ_WRITE_OVERRIDES_THROUGH_VISIT

        template <typename Io>
        void Visit(Io& io)
        {
            label.Visit(io);
            io.Field("timeRemainingFormat", timeRemainingFormat);
        }

        ScreenLabelDef& label;
        StringId timeRemainingFormat;
    };

    // dialog: not owned, outlives the label.
    explicit TimeRemainingLabel(const OptionsDialogSaveVideoSettingsDialog& dialog);
    ~TimeRemainingLabel() override;
    TimeRemainingLabel(const TimeRemainingLabel&) = delete;
    TimeRemainingLabel& operator=(const TimeRemainingLabel&) = delete;

    Def& GetLabelDef() { return labelDef; }

private:
    void FillText(const Window& window, char* buffer, int32_t capacity) const override;

    const OptionsDialogSaveVideoSettingsDialog& dialog;
    Def labelDef{GetDef()};
};
