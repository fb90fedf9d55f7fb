/*
 * Copies the five name lists out of the body's "chatters" object, then raises the signal.
 */
#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetTwitchChattersResponse::ParseJson(const rapidjson::Value& root)
{
    // Tested first because rapidjson's operator[] needs the member to exist; without it the
    // earlier lists stay.
    if (!QorRestJsonObject::HasObject(root, "chatters"))
        return;
    const QorRestJsonObject chatters(root["chatters"]);
    _moderators = chatters.GetStringArray("moderators");
    _staff = chatters.GetStringArray("staff");
    _admins = chatters.GetStringArray("admins");
    _globalMods = chatters.GetStringArray("global_mods");
    _viewers = chatters.GetStringArray("viewers");
}

void GetTwitchChattersResponse::Finish()
{
    RaiseSignal(QorSignalType::ChannelChattersReceived);
}
