// One chat channel of the service with the number of its members.
#pragma once

#include "Core/String/DynamicString.h"

#include <cstdint>

class QorRestJsonObject;

class QorChatChannelInfo
{
public:
    void ReadJson(const QorRestJsonObject& json);

    DynamicString channelName;
    int32_t memberCount = 0;
};
