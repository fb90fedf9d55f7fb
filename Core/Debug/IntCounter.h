// A counter whose owner sets a whole number (object counts, queue lengths).
#pragma once

#include "Core/Debug/Counter.h"

class IntCounter : public Counter
{
public:
    using Counter::Counter;

    float GetValue() const override { return static_cast<float>(intValue); }
    bool TakesSnapShots() const override { return false; }
    void TakeSnapShot() override;
    void UpdateValue(float) override {}

    void SetValue(int32_t value) { intValue = value; }
    int32_t GetIntValue() const { return intValue; }

private:
    int32_t intValue = 0;
};
