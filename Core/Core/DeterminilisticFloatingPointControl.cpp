/*
 * Pins the calling thread's rounding mode and reports drift from it. ControlFp stands in for the C
 * runtime call: it turns control-word bits into fesetround and MXCSR settings, and ReadControlWord
 * turns the hardware state back into the same bits. Set writes the mode through that pair and
 * Verify reads it back with an empty mask. Lock and Unlock bracket a span with a flag, setting the
 * mode on entry and verifying it on exit.
 */
#include "Core/Core/DeterminilisticFloatingPointControl.h"

#include "Core/Utility/Output.h"

#include <cerrno>
#include <cfenv>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#define KESTU_HAS_MXCSR 1
#endif

DeterminilisticFloatingPointControl* g_determinilisticFloatingPointControl = nullptr;

namespace
{
// Fields of the control word, in the C runtime's layout.
constexpr uint32_t kPrecisionMask = 0x00030000u; // _MCW_PC
constexpr uint32_t kPrecision53 = 0x00010000u;   // _PC_53
constexpr uint32_t kRoundingMask = 0x00000300u;  // _MCW_RC
constexpr uint32_t kRoundNear = 0x00000000u;     // _RC_NEAR
constexpr uint32_t kRoundDown = 0x00000100u;     // _RC_DOWN
constexpr uint32_t kRoundUp = 0x00000200u;       // _RC_UP
constexpr uint32_t kRoundChop = 0x00000300u;     // _RC_CHOP

uint32_t RoundingFromFenv(int mode)
{
    switch (mode)
    {
    case FE_DOWNWARD:
        return kRoundDown;
    case FE_UPWARD:
        return kRoundUp;
    case FE_TOWARDZERO:
        return kRoundChop;
    default:
        return kRoundNear;
    }
}

int RoundingToFenv(uint32_t rounding)
{
    switch (rounding)
    {
    case kRoundDown:
        return FE_DOWNWARD;
    case kRoundUp:
        return FE_UPWARD;
    case kRoundChop:
        return FE_TOWARDZERO;
    default:
        return FE_TONEAREST;
    }
}

uint32_t ReadControlWord()
{
    // Both units are consulted because they can disagree. MXCSR comes first, and fegetround is
    // asked when it shows nearest, so nearest is returned only if neither reports another mode.
    // For example, MXCSR bits of 2 become 2 << 8 = 0x200, kRoundUp.
    uint32_t rounding = kRoundNear;
#ifdef KESTU_HAS_MXCSR
    // MXCSR bits 13-14 order the modes as the control word does: nearest, down, up, toward zero.
    rounding = ((_mm_getcsr() >> 13) & 3u) << 8;
#endif
    if (rounding == kRoundNear)
        rounding = RoundingFromFenv(std::fegetround());
    return kPrecision53 | rounding;
}

// The C runtime's _controlfp_s on this platform: 0 on success, an error number
// when a field cannot take the requested value. The current word is always returned.
int ControlFp(uint32_t* controlWord, uint32_t newValue, uint32_t mask)
{
    // A zero mask passes the tests below untouched, which makes the call a plain read. An error in
    // one field does not stop a rounding change requested in the same call.
    int result = 0;
    if ((mask & ~(kPrecisionMask | kRoundingMask)) != 0)
        result = EINVAL;
    if ((mask & kPrecisionMask) != 0 && (newValue & kPrecisionMask) != kPrecision53)
        result = EINVAL;
    if ((mask & kRoundingMask) != 0)
    {
        if (std::fesetround(RoundingToFenv(newValue & kRoundingMask)) != 0)
            result = EINVAL;
#ifdef KESTU_HAS_MXCSR
        const uint32_t mxcsr = _mm_getcsr();
        // Replaces bits 13-14 alone, so exception masks and denormal flags survive. kRoundChop,
        // 0x300, becomes 3 and lands as 0x6000.
        _mm_setcsr((mxcsr & ~(3u << 13)) | (((newValue & kRoundingMask) >> 8) << 13));
#endif
    }
    *controlWord = ReadControlWord();
    return result;
}
}

DeterminilisticFloatingPointControl::~DeterminilisticFloatingPointControl()
{
    ASSERT(!isLocked);
}

void DeterminilisticFloatingPointControl::Set()
{
    uint32_t controlWord = 0;
    ASSERT_AS(ControlFp(&controlWord, 0x00010000, 0x00030000) == 0,
              "_controlfp_s(&controlWord, 0x00010000, 0x00030000) == 0");
    ASSERT_AS(ControlFp(&controlWord, 0x00000000, 0x00000300) == 0,
              "_controlfp_s(&controlWord, 0x00000000, 0x00000300) == 0");
}

void DeterminilisticFloatingPointControl::Verify()
{
    uint32_t controlWord = 0;
    ASSERT_AS(ControlFp(&controlWord, 0, 0) == 0, "_controlfp_s(&controlWord, 0, 0) == 0");
    ASSERT_AS((controlWord & kPrecisionMask) == kPrecision53, "(controlWord & _MCW_PC) == _PC_53");
    ASSERT_AS((controlWord & kRoundingMask) == kRoundNear, "(controlWord & _MCW_RC) == _RC_NEAR");
}

void DeterminilisticFloatingPointControl::Lock()
{
    // The flag does not count, so spans cannot nest.
    ASSERT(!isLocked);
    isLocked = true;
    Set();
}

void DeterminilisticFloatingPointControl::Unlock()
{
    // Checked before the flag drops, so a drifted mode is reported while the span is still open.
    Verify();
    ASSERT(isLocked);
    isLocked = false;
}
