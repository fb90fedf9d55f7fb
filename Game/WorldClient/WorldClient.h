// The client side of a match, as its world sees it: the owner of the client world, which shows
// the world's loading on its loading screen and raises the user interface's game signals.
#pragma once

#include <cstdint>

class WorldClient
{
public:
    // Whether this client raises game signals (its setup's ShouldSendGameSignals): worlds and
    // their entities signal the user interface only then.
    virtual bool ShouldSendGameSignals() const = 0;
    // Raises the loading progress by amount percent, as each loading step of the world ends.
    virtual void AddLoadingProgress(int32_t amount) = 0;

protected:
    ~WorldClient() = default;
};
