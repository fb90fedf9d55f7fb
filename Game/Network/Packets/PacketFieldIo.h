// The packet field kinds beyond those of the shared field reader and writer: growable texts, the
// tick encoding and plain integers packed as a range; 64-bit integers and enumerations as bounded
// numbers come from the lobby's field kinds.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/DynamicString.h"
#include "Game/Command/TickFormats.h"
#include "Game/World/Lobby/LobbyFieldIo.h"

#include <cstdint>

inline void DynamicStringField(FieldReader& io, const char* label, DynamicString& value)
{
    io.archive.ReadString(label, value);
}

inline void DynamicStringField(FieldWriter& io, const char* label, DynamicString& value)
{
    io.archive.WriteString(label, value);
}

inline void TickField(FieldReader& io, const char* label, int32_t& tick)
{
    ReadTick(io.archive, label, tick);
}

inline void TickField(FieldWriter& io, const char* label, int32_t& tick)
{
    WriteTick(io.archive, label, tick);
}
