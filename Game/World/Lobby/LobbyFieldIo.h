// The field kinds of the lobby's records that the shared field reader and writer do not carry:
// 64-bit integers, enumerations as bounded numbers and the lists of a lobby delta. Each record
// visits its fields once through a template, given a FieldReader or a FieldWriter.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/EnumNames.h"
#include "Game/World/Lobby/LobbyDeltaList.h"

#include <cstdint>

inline void Int64Field(FieldReader& io, const char* label, int64_t& value)
{
    io.archive.ReadInt64(label, value);
}

inline void Int64Field(FieldWriter& io, const char* label, int64_t& value)
{
    io.archive.WriteInt64(label, value);
}

template <typename E>
void EnumNumberField(FieldReader& io, const char* label, E& value)
{
    ReadEnumNumber(io.archive, label, value);
}

template <typename E>
void EnumNumberField(FieldWriter& io, const char* label, E& value)
{
    WriteEnumNumber(io.archive, label, value);
}

template <typename T>
void DeltaListField(FieldReader& io, const char* countLabel, const char* itemLabel, LobbyDeltaList<T>& list)
{
    ReadLobbyDeltaList(io.archive, countLabel, itemLabel, list);
}

template <typename T>
void DeltaListField(FieldWriter& io, const char* countLabel, const char* itemLabel, LobbyDeltaList<T>& list)
{
    WriteLobbyDeltaList(io.archive, countLabel, itemLabel, list);
}
