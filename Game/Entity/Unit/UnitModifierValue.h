// The value of one entry, evaluated with its buff's world-action parameters on request.
#pragma once

class UnitModifierValue
{
public:
    virtual float Evaluate() const = 0;

protected:
    ~UnitModifierValue() = default;
};
