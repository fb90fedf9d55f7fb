// The online platform's statistics of the signed-in user. Main thread only.
#pragma once

class OnlinePlatformUserStats
{
public:
    // Asks for the user's statistics; false when the request could not be made.
    virtual bool RequestCurrentStats() = 0;

protected:
    ~OnlinePlatformUserStats() = default;
};
