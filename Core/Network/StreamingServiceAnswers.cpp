#include "Core/Network/StreamingServiceAnswers.h"

#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"

#include <cstring>
#include <rapidjson/document.h>

namespace
{
// The answer's root object; false for a body that is no JSON object (a zero byte inside included).
bool ParseObject(const char* body, size_t size, rapidjson::Document& document)
{
    if (body == nullptr || (size > 0 && std::memchr(body, '\0', size) != nullptr))
        return false;
    document.Parse<rapidjson::kParseIterativeFlag>(size > 0 ? body : "", size);
    return !document.HasParseError() && document.IsObject();
}

const rapidjson::Value* Member(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() ? &member->value : nullptr;
}

// A text member into out, cut between two characters to fit.
template <int N>
bool ReadText(const rapidjson::Value& object, const char* name, FixedString<N>& out)
{
    const rapidjson::Value* member = Member(object, name);
    if (member == nullptr || !member->IsString())
        return false;
    Utf::CopyWholeCharacters(out.GetBuffer(), N, member->GetString());
    return true;
}

bool ReadEvent(const rapidjson::Value& value, StreamingChatEvent& event)
{
    if (!value.IsObject())
        return false;
    const rapidjson::Value* id = Member(value, "id");
    const rapidjson::Value* type = Member(value, "type");
    if (id == nullptr || !id->IsInt64() || id->GetInt64() <= 0 || type == nullptr || !type->IsString())
        return false;
    event.id = id->GetInt64();
    const char* typeName = type->GetString();
    if (AreStringsEqual(typeName, "message"))
    {
        event.type = StreamingChatEvent::Type::Message;
        return ReadText(value, "sender", event.name) && ReadText(value, "text", event.text);
    }
    if (AreStringsEqual(typeName, "joined"))
        event.type = StreamingChatEvent::Type::Joined;
    else if (AreStringsEqual(typeName, "left"))
        event.type = StreamingChatEvent::Type::Left;
    else if (AreStringsEqual(typeName, "cleared"))
        event.type = StreamingChatEvent::Type::Cleared;
    else
        return false;
    event.text.Clear();
    return ReadText(value, "channel", event.name);
}

bool ReadStream(const rapidjson::Value& value, StreamingLiveStream& stream)
{
    if (!value.IsObject())
        return false;
    const rapidjson::Value* viewers = Member(value, "viewerCount");
    if (viewers == nullptr || !viewers->IsInt() || viewers->GetInt() < 0)
        return false;
    stream.viewerCount = viewers->GetInt();
    return ReadText(value, "channelName", stream.channelName) && ReadText(value, "streamTitle", stream.streamTitle) &&
           ReadText(value, "channelUrl", stream.channelUrl);
}
}

int32_t StreamingServiceAnswers::ReadToken(const char* body, size_t size, StreamingAuthToken& out)
{
    rapidjson::Document document;
    if (!ParseObject(body, size, document))
        return StreamingService::kMalformedAnswer;
    const rapidjson::Value* token = Member(document, "token");
    // A token that does not fit would be refused by the service when cut: it is no token.
    if (token == nullptr || !token->IsString() || token->GetStringLength() == 0 ||
        token->GetStringLength() >= static_cast<rapidjson::SizeType>(StreamingAuthToken::kCapacity) ||
        std::memchr(token->GetString(), '\0', token->GetStringLength()) != nullptr)
        return StreamingService::kMalformedAnswer;
    out.text = token->GetString();
    return StreamingService::kOk;
}

int32_t StreamingServiceAnswers::ReadLogin(const char* body, size_t size)
{
    rapidjson::Document document;
    if (!ParseObject(body, size, document))
        return StreamingService::kMalformedAnswer;
    const rapidjson::Value* userName = Member(document, "userName");
    return userName != nullptr && userName->IsString() ? StreamingService::kOk : StreamingService::kMalformedAnswer;
}

int32_t StreamingServiceAnswers::ReadChatConnect(const char* body, size_t size,
                                                 FixedString<StreamingChatEvent::kNameCapacity>& channel)
{
    rapidjson::Document document;
    if (!ParseObject(body, size, document))
        return StreamingService::kMalformedAnswer;
    return ReadText(document, "channel", channel) ? StreamingService::kOk : StreamingService::kMalformedAnswer;
}

int32_t StreamingServiceAnswers::ReadChatEvents(const char* body, size_t size, int64_t& afterId,
                                                DynamicVector<StreamingChatEvent>& out)
{
    out.Clear();
    rapidjson::Document document;
    if (!ParseObject(body, size, document))
        return StreamingService::kMalformedAnswer;
    const rapidjson::Value* events = Member(document, "events");
    if (events == nullptr || !events->IsArray() || events->Size() > static_cast<rapidjson::SizeType>(kMaxEvents))
        return StreamingService::kMalformedAnswer;
    int64_t highestId = afterId;
    for (const rapidjson::Value& value : events->GetArray())
    {
        StreamingChatEvent event;
        if (!ReadEvent(value, event))
        {
            out.Clear();
            return StreamingService::kMalformedAnswer;
        }
        // The service repeats what it sent before until it is told the last id seen.
        if (event.id <= afterId)
            continue;
        if (event.id > highestId)
            highestId = event.id;
        out.PushBack(event);
    }
    afterId = highestId;
    return StreamingService::kOk;
}

int32_t StreamingServiceAnswers::ReadEmpty(const char* body, size_t size)
{
    rapidjson::Document document;
    return ParseObject(body, size, document) ? StreamingService::kOk : StreamingService::kMalformedAnswer;
}

int32_t StreamingServiceAnswers::ReadLiveStreams(const char* body, size_t size, DynamicVector<StreamingLiveStream>& out)
{
    out.Clear();
    rapidjson::Document document;
    if (!ParseObject(body, size, document))
        return StreamingService::kMalformedAnswer;
    const rapidjson::Value* streams = Member(document, "streams");
    if (streams == nullptr || !streams->IsArray() ||
        streams->Size() > static_cast<rapidjson::SizeType>(kMaxLiveStreams))
        return StreamingService::kMalformedAnswer;
    for (const rapidjson::Value& value : streams->GetArray())
    {
        StreamingLiveStream& stream = out.PushBack();
        if (!ReadStream(value, stream))
        {
            out.Clear();
            return StreamingService::kMalformedAnswer;
        }
    }
    return StreamingService::kOk;
}
