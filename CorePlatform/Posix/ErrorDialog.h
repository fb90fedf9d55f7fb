// The error-box callback the output hook asks after an error or a failed
// assertion. This program never shows the box: reports go to standard error,
// the log and the crash-report service, and the program goes on after each.
// The box's size is kept all the same in the setting "ErrorDialogSize" of the
// group "User", so the group keeps its form for the settings file.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Utility/ErrorBoxCallback.h"
#include "Core/Utility/Setting.h"

#include <cstdint>

class ErrorDialog final : public ErrorBoxCallback
{
public:
    // The size of the box in pixels, as the "ErrorDialogSize" setting gives it by default.
    static constexpr int32_t kDefaultWidth = 400;
    static constexpr int32_t kDefaultHeight = 200;

    ErrorDialog();
    // Outside a show; the setting must have left its group.
    ~ErrorDialog();
    ErrorDialog(const ErrorDialog&) = delete;
    ErrorDialog& operator=(const ErrorDialog&) = delete;

    // Answers Continue without showing anything.
    ErrorBoxAnswer Show(const char* caption, const char* text) override;

    void RegisterSettings();
    void UnregisterSettings();

    Setting<Point>& ErrorDialogSize() { return errorDialogSize; }

private:
    // The texts of a show in progress, null otherwise.
    const char* caption = nullptr;
    const char* text = nullptr;
    Setting<Point> errorDialogSize;
};
