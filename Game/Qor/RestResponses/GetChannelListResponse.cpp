/*
 * Holds the chat channels and finds a channel's member count by a linear search.
 */
#include "Game/Qor/RestResponses/GetChannelListResponse.h"

#include "Core/String/StringLib.h"
#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetChannelListResponse::OnReceived()
{
    _channels.Clear();
}

void GetChannelListResponse::ParseJson(const rapidjson::Value& root)
{
    QorRestJsonObject(root).GetObjectArray("Channels", &_channels);
}

void GetChannelListResponse::Finish()
{
    RaiseSignal(QorSignalType::ChannelListReceived);
}

int32_t GetChannelListResponse::GetMemberCount(const char* channelName) const
{
    for (const QorChatChannelInfo& channel : _channels)
    {
        // A null name is replaced first, so the comparison is not handed a null pointer.
        if (StringCompare(channel.channelName, channelName != nullptr ? channelName : "") == 0)
            return channel.memberCount;
    }
    // An unknown channel and a listed one without members give the same 0.
    return 0;
}
