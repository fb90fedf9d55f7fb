// The kinds of records of an event capture file, in the order of the file's header counts; the
// numbers are the type bytes of the records.
#pragma once

#include "Core/Type/EnumNames.h"

#define EVENT_CAPTURE_TYPE_VALUES(VALUE) \
    VALUE(TickTime)                      \
    VALUE(CommandExecuted)               \
    VALUE(ChecksumTime)                  \
    VALUE(CommandSent)                   \
    VALUE(CommandReceived)               \
    VALUE(PacketSent)                    \
    VALUE(PacketReceived)                \
    VALUE(CommandsSent)                  \
    VALUE(CommandsReceived)              \
    VALUE(ClientJoined)                  \
    VALUE(ThreadPass)                    \
    VALUE(EnetSend)                      \
    VALUE(EnetEvent)
DEFINE_LISTED_ENUM(EventCaptureType, kEventCaptureTypeCount, EVENT_CAPTURE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
