#include "Game/Qor/QorCustomGames.h"

#include "Core/Utility/Output.h"

void QorCustomGames::Replace(const DynamicVector<Qor::CustomGameInfo>& newGames)
{
    OUTPUT_PRINT("QorCustomGames processing GET response. Count:%d", newGames.Count());
    games = newGames;
}
