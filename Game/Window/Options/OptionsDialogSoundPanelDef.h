// The sound page's definition: the panel's keys, then "volumeLabel" and the rows "masterPanel",
// "musicPanel", "gamePanel", "ambientPanel", "effectsPanel", "voicePanel", "chroniclerPanel",
// "interfacePanel" and "voiceChatPanel", each its window's own definition.
#pragma once

#include "Game/Window/Options/VolumePanelDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class OptionsDialogSoundPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kRowCount = 9;
    // The rows' keys in the order of the page's rows.
    static constexpr const char* kRowKeys[kRowCount] = {"masterPanel",     "musicPanel",     "gamePanel",
                                                        "ambientPanel",    "effectsPanel",   "voicePanel",
                                                        "chroniclerPanel", "interfacePanel", "voiceChatPanel"};

    OptionsDialogSoundPanelDef(ScreenLabelDef& volumeLabel_, VolumePanelDef* const (&rows_)[kRowCount])
        : volumeLabel(volumeLabel_)
    {
        for (int32_t i = 0; i < kRowCount; ++i)
            rows[i] = rows_[i];
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("volumeLabel", volumeLabel);
        for (int32_t i = 0; i < kRowCount; ++i)
            io.Object(kRowKeys[i], *rows[i]);
    }

    ScreenLabelDef& volumeLabel;
    VolumePanelDef* rows[kRowCount] = {};
};
