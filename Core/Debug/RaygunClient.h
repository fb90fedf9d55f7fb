// Sends the program's reported errors and failed assertions to the crash-report web
// service as JSON documents, each with the error text, the current call stack, the
// program's version, the player's identity and the tags the game supplies. The posts are
// made by a worker thread of its own (a ThreadedRestClient named "RaygunClient"), so
// reporting never waits on the network; the service's answers are not examined. The
// service address and the API key are the settings "ServiceAddress" and "ApiKey" of the
// group "CrashReport", empty by default: while either is empty nothing is sent. An address that is
// neither https nor http to this machine is refused with a report (SecretSafeAddress). A post that
// receives or sends fewer than "LowSpeedBytesPerSecond" bytes a second (8) for
// "LowSpeedSeconds" seconds (30) in a row, settings of the same group, fails, so that a
// stalled service holds no report for long. At most eleven reports leave in a run. The
// output hook hands every error and assertion it reports to SendError.
#pragma once

#include "Core/Debug/CrashReportSender.h"
#include "Core/Debug/RaygunStackWalker.h"
#include "Core/Network/ThreadedRestClient.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Setting.h"

#include <cstdint>
#include <mutex>

class RaygunTagProvider;
class RestTransfer;

class RaygunClient final : public CrashReportSender, public SettingChangedCallback
{
public:
    static constexpr int32_t kMaxErrorsToSend = 10;
    static constexpr const char* kSettingGroup = "CrashReport";

    // transfer: the platform's HTTP exchange, the caller's, outliving the client.
    explicit RaygunClient(RestTransfer* transfer);
    // Stops the worker when it still runs.
    ~RaygunClient();
    RaygunClient(const RaygunClient&) = delete;
    RaygunClient& operator=(const RaygunClient&) = delete;

    // Adds the settings to the setting system, before it loads; removed again before the
    // client goes.
    void RegisterSettings();
    void UnregisterSettings();
    // Where the reports are posted.
    Setting<SettingString>& GetServiceAddressSetting() { return serviceAddressSetting; }
    // The service's API key, sent as "X-ApiKey: %s".
    Setting<SettingString>& GetApiKeySetting() { return apiKeySetting; }
    // The posts' low-speed limit; a zero in either turns it off.
    Setting<int32_t>& GetLowSpeedBytesPerSecondSetting() { return lowSpeedBytesPerSecondSetting; }
    Setting<int32_t>& GetLowSpeedSecondsSetting() { return lowSpeedSecondsSetting; }

    // The player's identity, written in decimal.
    void SetUserIdentifier(int64_t identifier);
    // Null for no tags.
    void SetTagProvider(RaygunTagProvider* provider) { tagProvider = provider; }
    // Without the stack trace, a report holds one empty frame.
    void SetIncludeStackTrace(bool value) { includeStackTrace = value; }
    bool IncludesStackTrace() const { return includeStackTrace; }

    // Starts the worker thread.
    void Start() { restClient.Start(); }
    // Aborts a post in progress, which ends as a failed transfer, and ends the worker.
    void Stop() { restClient.Stop(); }

    // Queues one report of the message. Nothing is reported about reporting: without a running
    // worker, an address or a key, and once the count is used up, nothing is sent (the last
    // with one log line). A report made while one is being built is dropped.
    void SendError(const char* message) override;

    int32_t ErrorsSent() const { return errorsSent; }
    const ThreadedRestClient& GetRestClient() const { return restClient; }

    // Takes the settings' new values; reports on other threads read only the copies.
    void OnSettingChanged(SettingBase& setting) override;

private:
    void BuildReport(const char* message, DynamicString& out);

    DynamicString apiKey;
    DynamicString userIdentifier;
    ThreadedRestClient restClient;
    RaygunTagProvider* tagProvider = nullptr;
    int32_t maxErrorsToSend = kMaxErrorsToSend;
    int32_t errorsSent = 0;
    bool includeStackTrace = false;
    RaygunStackWalker stackWalker;
    Setting<SettingString> serviceAddressSetting;
    Setting<SettingString> apiKeySetting;
    Setting<int32_t> lowSpeedBytesPerSecondSetting;
    Setting<int32_t> lowSpeedSecondsSetting;
    DynamicString serviceAddress;
    // The last address refused for want of TLS, so that it is reported once.
    DynamicString refusedServiceAddress;
    // Reports from several threads are built one at a time, so the count holds exactly.
    std::recursive_mutex sendLock;
    bool isSending = false;
};
