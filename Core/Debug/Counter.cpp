/*
 * Samples a counter's value and turns values into text. Update has the derived counter work out a
 * new value through UpdateValue, reads it with GetValue, and feeds it to the extremes and the
 * one-time alert. ValueToString formats whatever value it is given by the display type and leaves
 * that state alone.
 */
#include "Core/Debug/Counter.h"

#include "Core/Debug/Counters.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

#include <cmath>

namespace
{
constexpr float kBytesPerMegabyte = 1048576.0f;

// Float to integer conversions out of range are undefined: counters clamp instead.
int32_t ToInt(float value)
{
    // Negated so that NaN, which fails every ordered comparison, lands here and gives 0.
    if (!(value > -2147483648.0f))
        return std::isnan(value) ? 0 : INT32_MIN;
    // The bound is 2^31 because INT32_MAX has no exact float; the largest float below it,
    // 2147483520, still fits.
    if (value >= 2147483648.0f)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

uint32_t ToUnsigned(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 4294967296.0f)
        return UINT32_MAX;
    return static_cast<uint32_t>(value);
}
}

Counter::Counter(const char* group_, const char* name_, int32_t displayType_, float uiMaxValue_)
    : group(group_)
    , name(name_)
    , displayType(displayType_)
    , uiMaxValue(uiMaxValue_)
{
    ASSERT(uiMaxValue > 0.f);
}

void Counter::Update(float timeElapsed)
{
    ProfilerScope scope(name);
    UpdateValue(timeElapsed);
    const float value = GetValue();

    // After a reset the stored extreme is ignored: with min at 0, a first value of 5 gives 5, not
    // 0.
    min = resetMin || value < min ? value : min;
    resetMin = false;
    max = resetMax || value > max ? value : max;
    resetMax = false;

    if (!alertTriggered && alertEnabled && value > alertThreshold)
    {
        // Set even when no callback is there to hear it, so an alert missed that way is not raised
        // later.
        alertTriggered = true;
        if (g_counters != nullptr && g_counters->GetCounterAlertTriggeredCallback() != nullptr)
            g_counters->GetCounterAlertTriggeredCallback()->OnCounterAlertTriggered(*this);
    }
}

void Counter::ValueToString(float value, char* buffer, int32_t size) const
{
    FixedString<256> text;
    switch (displayType)
    {
    case kDisplayInteger:
        text.Format("%d", ToInt(value));
        break;
    case kDisplayOneDecimal:
        text.Format("%.*f", 1, static_cast<double>(value));
        break;
    case kDisplayBytes:
    {
        // For example, 1572864 gives 1.5 here and 1572864 in the brackets.
        const FixedString<256> megabytes("%.*f", 1, static_cast<double>(value / kBytesPerMegabyte));
        // Unsigned, so sizes of 2 GiB and more do not show as negative.
        const FixedString<256> bytes("%u", ToUnsigned(value));
        text.Format("%-4s [%5s]", megabytes.GetBuffer(), bytes.GetBuffer());
        break;
    }
    case kDisplayMegabytes:
        text.Format("%.2f MB", static_cast<double>(value));
        break;
    default:
        break;
    }
    // A negative size becomes 0, since the cast to size_t would turn it into a huge capacity.
    StringCopy(buffer, static_cast<size_t>(size > 0 ? size : 0), text);
}
