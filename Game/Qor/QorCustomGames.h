// The custom games the online service listed last, as the custom-game browser shows them.
// Replaced whole by each listing and emptied when the client resets.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/Generated/CustomGameInfo.h"

class QorCustomGames
{
public:
    void Replace(const DynamicVector<Qor::CustomGameInfo>& games);
    void Clear() { games.Clear(); }

    const DynamicVector<Qor::CustomGameInfo>& Games() const { return games; }

private:
    DynamicVector<Qor::CustomGameInfo> games;
};
