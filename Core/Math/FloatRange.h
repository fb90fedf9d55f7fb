// A float interval of a definition (a delay, a rate, a size) from which a
// value is drawn. Its text form is "min : max", or the one value when both
// ends are equal.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Reflect/ReflectionValueChangedCallback.h"
#include "Core/String/FixedString.h"

class RandomStream;

constexpr int kFloatRangeTextCapacity = 256;
using FloatRangeText = FixedString<kFloatRangeTextCapacity>;

class FloatRange : public Archivable, public ReflectionAdaptor, public ReflectionValueChangedCallback
{
public:
    FloatRange() = default;
    FloatRange(float min_, float max_)
        : min(min_)
        , max(max_)
    {
    }
    FloatRange(const FloatRange& rhs) = default;
    FloatRange& operator=(const FloatRange& rhs) = default;
    ~FloatRange() override = default;

    // Archive form: float "min", float "max".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // min when min equals max, without a draw; otherwise one FloatInRange draw between the two
    // ends, the smaller first (a range given backwards is not an error).
    float Random(RandomStream& stream) const;
    // Swaps the ends when max < min.
    void Order();

    // The values in the Default float format.
    FloatRangeText ToString() const;
    // Text split at ":": one part sets both ends, two parts set the ends with the
    // smaller as min; no part gives 0 and 0.
    void FromString(const char* text) override;

    // The editors' parts: the floats "min" and "max" in the group "FloatRange", each telling
    // the range of its edits, so an edited range is put back in order.
    void AddValues(ReflectionValueList& list) override;
    // ToString () into out (ReflectionAdaptor::kTextCapacity characters).
    const char* ToString(char* out) override;
    // Order ().
    void OnValueChanged(ReflectionValue& value) override;

    float min = 0.0f;
    float max = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
