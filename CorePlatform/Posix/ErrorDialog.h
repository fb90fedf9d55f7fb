// The error box the output hook asks after an error or a failed assertion.
// Shown through zenity when it is installed and a display is there, with the buttons
// Continue, Ignore (silence this source location) and Debug; otherwise, and always when
// KESTU_NO_DIALOGS or CI is set (tests, build servers), a log line stands in for it and
// the answer is to continue.
#pragma once

#include "Core/Utility/ErrorBoxCallback.h"

#include <cstdint>

class ErrorDialog : public ErrorBoxCallback
{
public:
    // The size of the box in pixels, as the "ErrorDialogSize" setting gives it by default.
    static constexpr int32_t kDefaultWidth = 400;
    static constexpr int32_t kDefaultHeight = 200;

    ErrorDialog() = default;
    ~ErrorDialog();
    ErrorDialog(const ErrorDialog&) = delete;
    ErrorDialog& operator=(const ErrorDialog&) = delete;

    ErrorBoxAnswer Show(const char* caption, const char* text) override;

    // False in tests and on build servers, where nobody could answer.
    static bool AreDialogsAllowed();

private:
    // The texts of a show in progress, null otherwise.
    const char* caption = nullptr;
    const char* text = nullptr;
};
