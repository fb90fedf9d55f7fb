// Where the output hook forwards every error and failed assertion it reports:
// the crash-report client, which queues the text for its own worker thread.
#pragma once

class CrashReportSender
{
public:
    // Called on the reporting thread, with the output's lock held; must not block on the network.
    virtual void SendError(const char* text) = 0;

protected:
    ~CrashReportSender() = default;
};
