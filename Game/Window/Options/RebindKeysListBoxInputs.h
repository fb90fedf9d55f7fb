// The key-binding list of the options screens as the game inputs reach it.
#pragma once

class RebindKeysListBoxInputs
{
public:
    // Lays its groups out again after a change of the casting preferences; adds none.
    virtual void Refresh() = 0;

protected:
    ~RebindKeysListBoxInputs() = default;
};
