// The debug tools' preview selection: a debug setting ("previewSelection" of the group "Debug", 0 by
// default, every run from its default) that shows a front-end window to look at without the state
// that normally opens it (1 the log-in panel, 2 the loading screen, 3 the message dialog with the
// preview text "previewText"). Every change of the value raises the game signal
// DebugPreviewSelectionChanged with the previous and the new value. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"

#include <cstdint>

class DebugPreviewSelection final : public SettingChangedCallback
{
public:
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kLoginPanel = 1;
    static constexpr int32_t kLoadingScreen = 2;
    static constexpr int32_t kMessageDialog = 3;

    explicit DebugPreviewSelection(const char* groupName);
    ~DebugPreviewSelection();
    DebugPreviewSelection(const DebugPreviewSelection&) = delete;
    DebugPreviewSelection& operator=(const DebugPreviewSelection&) = delete;

    // Assigns and notifies; the same value again changes nothing and raises nothing.
    void Set(int32_t newValue);
    int32_t Get() const { return selection.GetValue(); }

    // Sends DebugPreviewSelectionChanged when the value differs from the one last told.
    void OnSettingChanged(SettingBase& setting) override;

    Setting<int32_t> selection;
    Setting<SettingString> previewText;

private:
    int32_t toldValue = kNone;
};
