// The key-binding list of the options screens as the game inputs reach it.
#pragma once

class RebindKeysListBoxInputs
{
public:
    // Updates each of its group panels in list order.
    virtual void SyncGroups() = 0;

protected:
    ~RebindKeysListBoxInputs() = default;
};
