// What the tips ask of the online service about the player: whether the account has completed
// both tutorials, and whether it has rated a game. Answered by the online-service client's account
// records; without an answerer the tips take neither as true.
#pragma once

#include <cstdint>

class UiTipOnlineFacts
{
public:
    virtual bool HasCompletedBothTutorials() const = 0;
    virtual bool HasRatedGame(int64_t gameId) const = 0;

protected:
    ~UiTipOnlineFacts() = default;
};
