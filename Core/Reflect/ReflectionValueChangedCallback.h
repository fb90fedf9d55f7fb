// Told after a reflection value has been edited.
#pragma once

class ReflectionValue;

class ReflectionValueChangedCallback
{
public:
    virtual void OnValueChanged(ReflectionValue& value) = 0;

protected:
    ~ReflectionValueChangedCallback() = default;
};
