// A list of a lobby delta: a plain element count, then each element. A lobby has at most 16 free
// slots and 16 seats, so no list of a delta can be longer; a longer stored count is a read error
// and reads none of the list.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

template <typename T>
using LobbyDeltaList = FixedVector<T, 16>;

template <typename T>
void ReadLobbyDeltaList(Archive& archive, const char* countLabel, const char* itemLabel, LobbyDeltaList<T>& list)
{
    list.Clear();
    ReadCountedElements(
        archive, countLabel, ElementCountOptions{},
        [&](int32_t count) {
            if (count <= list.MaxCount())
                return true;
            archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.", countLabel,
                                      count, list.MaxCount());
            archive.MarkFailed();
            return false;
        },
        [&]() { ArchiveElement<T>::Read(archive, itemLabel, list.PushBack()); });
}

template <typename T>
void WriteLobbyDeltaList(Archive& archive, const char* countLabel, const char* itemLabel, const LobbyDeltaList<T>& list)
{
    WriteCountedElements(archive, countLabel, list.Count(), ElementCountOptions{},
                         [&](int32_t i) { ArchiveElement<T>::Write(archive, itemLabel, list[i]); });
}
