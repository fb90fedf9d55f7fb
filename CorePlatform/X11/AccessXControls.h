// The X keyboard extension's boolean controls of a keyboard (its AccessX
// accessibility features among them), read and switched as a bit mask.
#pragma once

#include <cstdint>

class AccessXControls
{
public:
    // The bits of the controls, as the X keyboard extension numbers them.
    static constexpr uint32_t kBounceKeys = 1u << 2;
    static constexpr uint32_t kSlowKeys = 1u << 1;
    static constexpr uint32_t kStickyKeys = 1u << 3;
    // The keyboard shortcuts of the features: Shift pressed five times switches sticky
    // keys, Shift held for eight seconds slow keys.
    static constexpr uint32_t kAccessXKeys = 1u << 6;

    virtual ~AccessXControls() = default;
    // False when the controls could not be read.
    virtual bool GetEnabledControls(uint32_t& enabled) = 0;
    // Switches the controls of the mask to their bits in values; false when refused.
    virtual bool SetEnabledControls(uint32_t mask, uint32_t values) = 0;
};
