/*
 * Formats a field's value first and then prints it behind the prefix and padded name, as one
 * output call per line.
 */
#include "Game/Network/Packets/PacketLogLine.h"

#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

#include <cstdarg>

void LogPacketLine(const char* prefix, const char* name, const char* format, ...)
{
    FixedString<2049> value;
    va_list args;
    va_start(args, format);
    FormatFixedString(value.GetBuffer(), FixedString<2049>::kCapacity, format, args);
    va_end(args);
    // Names of up to 15 characters keep the colons aligned: "Reason" gets nine spaces,
    // "RemainingPauses" fits exactly, and a longer name would push its colon right.
    OUTPUT_PRINT("%s%-15s: %s", prefix, name, value.GetBuffer());
}
