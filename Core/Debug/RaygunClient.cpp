/*
 * Turns a reported error into a JSON document and queues it as an HTTP post for the REST client's
 * worker. Setting changes are copied into plain members under sendLock, and SendError reads those
 * copies under the same lock, so a report never sees a half-changed address or key. Nothing is
 * sent until the REST client runs and both an address and a key are present. The reporting thread
 * does the stack walk and builds the text; the network transfer is left to the queue.
 */
#include "Core/Debug/RaygunClient.h"

#include "Core/Debug/RaygunTagProvider.h"
#include "Core/Network/RestTransfer.h"
#include "Core/Network/SecretSafeAddress.h"
#include "Core/Network/ThreadedRestRequest.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

#include <cinttypes>
#include <ctime>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace
{
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// The current time in UTC as "%Y-%m-%dT%H:%M:%SZ".
FixedString<256> CurrentUtcTimeText()
{
    FixedString<256> text;
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    // Either failure, splitting the time into fields or formatting it, gives the placeholder text
    // instead of an error.
    if (gmtime_r(&now, &fields) == nullptr ||
        std::strftime(text.GetBuffer(), static_cast<size_t>(text.Capacity()), "%Y-%m-%dT%H:%M:%SZ", &fields) == 0)
        text = "???";
    return text;
}

void WriteMember(JsonWriter& writer, const char* name, const char* value)
{
    writer.Key(name);
    // A null value is written as an empty string, so the member is present in any case.
    writer.String(value != nullptr ? value : "");
}

// className is written empty for every frame; the method name is the only name a frame carries.
void WriteFrame(JsonWriter& writer, int32_t lineNumber, const char* fileName, const char* methodName)
{
    writer.StartObject();
    writer.Key("lineNumber");
    writer.Int(lineNumber);
    WriteMember(writer, "className", "");
    WriteMember(writer, "fileName", fileName);
    WriteMember(writer, "methodName", methodName);
    writer.EndObject();
}
}

RaygunClient::RaygunClient(RestTransfer* transfer)
    : restClient("RaygunClient", transfer)
    , serviceAddressSetting("ServiceAddress", kSettingGroup, SettingString(""))
    , apiKeySetting("ApiKey", kSettingGroup, SettingString(""))
    , lowSpeedBytesPerSecondSetting("LowSpeedBytesPerSecond", kSettingGroup,
                                    RestTransfer::kDefaultLowSpeedBytesPerSecond)
    , lowSpeedSecondsSetting("LowSpeedSeconds", kSettingGroup, RestTransfer::kDefaultLowSpeedSeconds)
{
    serviceAddressSetting.AddChangedCallback(this);
    apiKeySetting.AddChangedCallback(this);
    lowSpeedBytesPerSecondSetting.AddChangedCallback(this);
    lowSpeedSecondsSetting.AddChangedCallback(this);
}

RaygunClient::~RaygunClient()
{
    // The REST client is stopped first, while the members it may still work with exist.
    restClient.Stop();
    serviceAddressSetting.RemoveChangedCallback(this);
    apiKeySetting.RemoveChangedCallback(this);
    lowSpeedBytesPerSecondSetting.RemoveChangedCallback(this);
    lowSpeedSecondsSetting.RemoveChangedCallback(this);
}

// The settings are members of this object and the destructor does not take them out of the setting
// system, so UnregisterSettings must be called before destruction.
void RaygunClient::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->AddSetting(&serviceAddressSetting);
    g_settingSystem->AddSetting(&apiKeySetting);
    g_settingSystem->AddSetting(&lowSpeedBytesPerSecondSetting);
    g_settingSystem->AddSetting(&lowSpeedSecondsSetting);
}

void RaygunClient::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->RemoveSetting(&serviceAddressSetting);
    g_settingSystem->RemoveSetting(&apiKeySetting);
    g_settingSystem->RemoveSetting(&lowSpeedBytesPerSecondSetting);
    g_settingSystem->RemoveSetting(&lowSpeedSecondsSetting);
}

// All four settings share this callback and it does not look at which one changed: each call reads
// all of them again.
void RaygunClient::OnSettingChanged(SettingBase&)
{
    std::lock_guard<std::recursive_mutex> guard(sendLock);
    // Cleared before anything is reported: the error below can come back into SendError on this
    // thread, where the recursive lock lets it in and the empty address makes it return.
    serviceAddress.Clear();
    // The key travels in a header of every post: an address where it could be read on its way is
    // refused, and said once for each such address taken.
    const char* address = serviceAddressSetting.GetValue();
    // An empty address is accepted without an error and simply switches sending off.
    if (IsStringEmpty(address) || SecretSafeAddress::CanCarrySecret(address))
    {
        serviceAddress.Append(address);
        refusedServiceAddress.Clear();
    }
    else if (!AreStringsEqual(refusedServiceAddress.GetBuffer(), address))
    {
        // Remembering the refused address keeps a later change of another setting, such as
        // LowSpeedSeconds, from reporting the same address again. An accepted address clears it,
        // so a return to the refused one is reported anew.
        refusedServiceAddress.Clear();
        refusedServiceAddress.Append(address);
        REPORT_ERROR("RaygunClient : ServiceAddress refused: the API key goes only over https, or over http to this "
                     "machine. Nothing is sent. { ServiceAddress:%s }",
                     address);
    }
    apiKey.Clear();
    apiKey.Append(apiKeySetting.GetValue());
    restClient.SetLowSpeedLimit(lowSpeedBytesPerSecondSetting.GetValue(), lowSpeedSecondsSetting.GetValue());
}

void RaygunClient::SetUserIdentifier(int64_t identifier)
{
    // The lock keeps a report being built on another thread from reading the identifier between
    // Clear and Append.
    std::lock_guard<std::recursive_mutex> guard(sendLock);
    const FixedString<32> text("%" PRId64, identifier);
    userIdentifier.Clear();
    userIdentifier.Append(text);
}

void RaygunClient::SendError(const char* message)
{
    std::lock_guard<std::recursive_mutex> guard(sendLock);
    // A report from inside a report (the walk or a tag asserting) would only repeat it.
    if (isSending)
        return;
    if (!restClient.IsRunning() || serviceAddress.IsEmpty() || apiKey.IsEmpty())
        return;
    // Tested before the count is raised: eleven reports leave in a run.
    if (errorsSent > maxErrorsToSend)
    {
        // Printed rather than reported as an error: isSending is still false here, so an error
        // forwarded back to this method would reach this line again without end.
        OUTPUT_PRINT("Not sending error to Raygun. Max errors to send exceeded.");
        return;
    }
    // Other threads wait at the lock, so this flag only ever stops a nested call on the thread
    // that is already sending. No return may be added before it is reset below, or every later
    // report would be dropped.
    isSending = true;

    ThreadedRestRequest request;
    request._url = serviceAddress;
    request._method = RestMethod::Post;
    // Built here and not on the worker, because the stack of interest is the reporting thread's.
    BuildReport(message, request._body);
    const FixedString<256> apiKeyHeader("X-ApiKey: %s", apiKey.GetBuffer());
    request._headers.PushBack().Append(apiKeyHeader);
    restClient.QueueRequest(request);
    // Counts reports queued, whether or not their transfer succeeds later.
    ++errorsSent;

    isSending = false;
}

// The caller holds sendLock, which covers userIdentifier. The root object has two members,
// occurredOn and details, and everything else sits inside details. The writer escapes quotes and
// control characters, so message and tags may hold such text without breaking the document.
void RaygunClient::BuildReport(const char* message, DynamicString& out)
{
    DynamicVector<RaygunStackWalker::Frame> frames;
    if (includeStackTrace)
        stackWalker.CollectFrames(frames);

    DynamicVector<DynamicString> tags;
    if (tagProvider != nullptr)
        tagProvider->GetTags(tags);

    // Without a core app the report carries the version of a default-constructed ExeVersion.
    ExeVersion version;
    if (g_coreApp != nullptr)
        version = g_coreApp->GetExeVersion();

    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    WriteMember(writer, "occurredOn", CurrentUtcTimeText());
    writer.Key("details");
    writer.StartObject();
    WriteMember(writer, "version", version.ToString());

    writer.Key("error");
    writer.StartObject();
    WriteMember(writer, "message", message);
    writer.Key("stackTrace");
    writer.StartArray();
    // A walk that found nothing (no debug-help library) leaves the one empty frame too.
    if (!frames.IsEmpty())
    {
        for (const RaygunStackWalker::Frame& frame : frames)
            WriteFrame(writer, frame.lineNumber, frame.fileName, frame.methodName);
    }
    else
    {
        WriteFrame(writer, 0, "", "");
    }
    writer.EndArray();
    writer.EndObject();

    // Written as an empty object; no details of the machine are filled in.
    writer.Key("environment");
    writer.StartObject();
    writer.EndObject();

    writer.Key("user");
    writer.StartObject();
    WriteMember(writer, "identifier", userIdentifier);
    writer.EndObject();

    writer.Key("tags");
    writer.StartArray();
    for (const DynamicString& tag : tags)
        writer.String(tag.GetBuffer());
    writer.EndArray();

    writer.Key("client");
    writer.StartObject();
    WriteMember(writer, "name", "Raygun4cpp");
    WriteMember(writer, "version", "1.0");
    writer.EndObject();

    // The first call closes details, the second the root object; the buffer holds a complete
    // document only after both.
    writer.EndObject();
    writer.EndObject();

    out.Clear();
    // The length is passed along, so the text is copied by its size and not up to a terminator.
    out.AppendCount(buffer.GetString(), static_cast<int32_t>(buffer.GetSize()));
}
