// The front end as the client world drives it: one update every 10 ms step, whether the client
// world is set up or not, while the client holds one.
#pragma once

class WorldClientFrontEnd
{
public:
    virtual void Update(float elapsedSeconds) = 0;

protected:
    ~WorldClientFrontEnd() = default;
};
