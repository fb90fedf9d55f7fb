// The platform's output hook (the Windows build's WinOutputHook): writes every report to
// the standard error, the place a debugger or a terminal shows; forwards errors and failed
// assertions to the crash-report client; and asks an error-box callback whether to go on,
// to silence the reporting source location for the rest of the run, or to break into the
// debugger.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <mutex>

class CrashReportSender;
class ErrorBoxCallback;

class PosixOutputHook : public OutputHook
{
public:
    PosixOutputHook() = default;
    PosixOutputHook(const PosixOutputHook&) = delete;
    PosixOutputHook& operator=(const PosixOutputHook&) = delete;

    void Print(const char* file, int line, const char* text) override;
    void OnError(const char* file, int line, const char* message, const char* context) override;
    void OnAssert(const char* file, int line, const char* expression, const char* context) override;
    bool IsIgnored(const char* file, int line) override;
    void Flush() override;

    // Set once.
    void SetErrorBoxCallback(ErrorBoxCallback* callback);
    // Null stops the forwarding.
    void SetCrashReportSender(CrashReportSender* sender) { crashReportSender = sender; }

    int32_t IgnoredLocationCount() const { return ignoredLocations.Count(); }

private:
    struct IgnoredLocation
    {
        // Compared by address: the reporting site's own file text.
        const char* file = nullptr;
        int32_t line = 0;
    };

    void Report(const char* file, int line, const char* debugText, const char* context, const char* caption,
                const char* reportText);

    // The output calls its hook from every reporting thread at once.
    std::mutex ignoredLocationsLock;
    DynamicVector<IgnoredLocation> ignoredLocations;
    ErrorBoxCallback* showErrorBoxCallback = nullptr;
    CrashReportSender* crashReportSender = nullptr;
};
