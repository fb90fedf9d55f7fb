// How many map pings the local player may still send: a few at once, then one more every few
// seconds, so that no player can flood the others' maps with pings.
#pragma once

#include <cstdint>

class WorldClient;

class WorldClientPingLimiter
{
public:
    static constexpr int32_t kMaxAllowedPingCount = 3;
    static constexpr float kRefillSeconds = 5.0f;

    explicit WorldClientPingLimiter(WorldClient& owner);

    // One step of the client while its game has started: a used ping comes back once the last
    // refill lies more than the refill time back. The refill clock runs from the last refill, not
    // from the last ping, so after a quiet spell the first ping used is given back at once.
    void Update();
    // The ping command's send check: spends one allowed ping, or refuses with the player's input
    // feedback when none is left.
    bool TryUsePing();
    // After a match the allowance is full again; the refill time is kept.
    void Teardown();

    int32_t AllowedPingCount() const { return allowedPingCount; }

private:
    WorldClient& owner;
    int32_t allowedPingCount = kMaxAllowedPingCount;
    // Program-clock seconds.
    float lastRefillTime = 0.0f;
};
