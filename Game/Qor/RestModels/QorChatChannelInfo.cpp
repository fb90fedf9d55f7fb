/*
 * Reads one chat channel from JSON; both keys go through the getters for required members.
 */
#include "Game/Qor/RestModels/QorChatChannelInfo.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorChatChannelInfo::ReadJson(const QorRestJsonObject& json)
{
    channelName.Clear();
    channelName.Append(json.GetString("ChannelName"));
    memberCount = json.GetInt("MemberCount");
}
