// One combat-log event of the client world as one localised line of the chat's Combat channel:
// the text by the event's kind and by whether it concerns the active player's hero, with names and
// amounts filled in, and the line kind that colours it. The event's unit is its target, the
// attacking unit its source; its root source and source are the root ability of what caused it
// and the ability used.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Window/Hud/Chat/HudChatMessageType.h"

class Entity;
class HudChatCombatLogDef;
class WorldCombatLogEvent;

class HudChatCombatLogHelper
{
public:
    struct Message
    {
        // Invalid, with an empty text, when the event makes no line.
        HudChatMessageType kind = HudChatMessageType::Invalid;
        DynamicString text;
    };

    // activeHero: the active player's hero; null with no active player or no hero.
    static Message BuildMessage(const HudChatCombatLogDef& def, const WorldCombatLogEvent& event,
                                const Entity* activeHero);
    // The root source's interface name when it has one, else the source's; empty, and logged, when
    // neither names itself.
    static DynamicString SourceName(const WorldCombatLogEvent& event);
    // The "ui" name of a unit's, ability's or buff's definition; empty for anything else.
    static const char* UiNameOf(const Entity* entity);
};
