// Told when an effect definition's file changed and the definition is about to be read again:
// the listener lets go of everything that refers into the definition's records.
#pragma once

class EffectDef;

class EffectDefListener
{
public:
    virtual void OnEffectDefReloaded(EffectDef& def) = 0;

protected:
    ~EffectDefListener() = default;
};
