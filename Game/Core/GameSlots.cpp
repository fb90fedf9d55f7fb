#include "Game/Core/GameSlots.h"

GameSlots* g_gameSlots = nullptr;

void SendGameSignal(const GameSignal& signal)
{
    if (g_gameSlots != nullptr)
        g_gameSlots->SendSignal(signal);
}
