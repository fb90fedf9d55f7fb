// Fixes the floating-point mode under which the lock-step simulation runs,
// and guards the spans that compute simulation state with a lock flag. Every
// client must round every operation the same way: double precision (53-bit
// significand) and round to nearest.
//
// The mode is described in the layout of the C runtime's control word
// (_MCW_PC / _PC_53, _MCW_RC / _RC_NEAR), whose names the reports quote. On
// x86-64 Linux that word is mapped onto the hardware: doubles are computed by
// SSE2, which always rounds them to 53 bits, so the precision field always
// reads 53 bits and only 53 bits can be selected; the rounding field is the
// SSE rounding mode in MXCSR together with the x87 rounding mode (set through
// fesetround, which changes both; a mode other than nearest in either unit
// reads as that mode).
#pragma once

class DeterminilisticFloatingPointControl
{
public:
    DeterminilisticFloatingPointControl() = default;
    ~DeterminilisticFloatingPointControl();
    DeterminilisticFloatingPointControl(const DeterminilisticFloatingPointControl&) = delete;
    DeterminilisticFloatingPointControl& operator=(const DeterminilisticFloatingPointControl&) = delete;

    // Puts the calling thread into the controlled mode; other fields of the
    // mode (exception masks, denormal handling) stay as they are.
    static void Set();
    // Reports a mode other than the controlled one; never repairs it.
    static void Verify();

    // Opens a span that computes simulation state, and sets the mode.
    void Lock();
    // Verifies the mode kept through the span, then closes it.
    void Unlock();
    // Read by code that must restore the mode after a foreign library may have changed it.
    bool IsLocked() const { return isLocked; }

private:
    bool isLocked = false;
};

extern DeterminilisticFloatingPointControl* g_determinilisticFloatingPointControl;
