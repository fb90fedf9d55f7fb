/*
 * Produces a repeatable sequence of pseudo-random numbers and shapes it into ranges, directions
 * and rotations. Step advances seed by a multiplicative congruential rule, and NextFloat shuffles
 * the results through the table iv, with iy choosing the slot. The other draws all come down to
 * NextFloat, so equal states and equal calls in the same order give equal results. Adding,
 * dropping or reordering a single draw therefore changes what every later call returns.
 */
#include "Core/Math/RandomStream.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

#include <cstdlib>

// Starts null, so it has to be pointed at a stream before anything draws through it.
RandomStream* g_randomStream = nullptr;

namespace
{
constexpr int32_t kMultiplier = 16807;
constexpr int32_t kModulus = 2147483647;
constexpr int32_t kQuotient = 127773; // kModulus / kMultiplier
constexpr int32_t kRemainder = 2836;  // kModulus % kMultiplier
constexpr int32_t kWarmUpSteps = 8;
// iy to a table slot: iy / 67108864.
constexpr double kIndexScale = 1.4901161193847656e-08;
// iy to [0, 1): the float 2^-31.
constexpr double kOutputScale = 4.656612873077393e-10;
// The largest value a draw returns, 1 - 2^-23 (float bits 0x3F7FFFFE).
constexpr float kCeiling = 0.99999988079071044921875f;
// The largest value any part of the state takes.
constexpr int32_t kMaxStateValue = kModulus - 1;

bool IsStateValueValid(int32_t value)
{
    return 0 <= value && value <= kMaxStateValue;
}
}

RandomStream::RandomStream()
{
    SetSeed(kDefaultSeed);
}

void RandomStream::Step()
{
    // This is seed * kMultiplier % kModulus without leaving 32 bits: the first product is at most
    // 127772 * 16807 = 2147464004. The difference can be negative, and adding the modulus once
    // repairs it. Seed 127773 gives 0 - 2836, which becomes 2147480811.
    seed = kMultiplier * (seed % kQuotient) - kRemainder * (seed / kQuotient);
    if (seed < 0)
        seed += kModulus;
}

void RandomStream::SetSeed(int32_t _seed)
{
    ASSERT(_seed > 0);
    // A multiple of the modulus would leave the state at 0, where it stays: every seed is brought into
    // 1 .. kModulus - 1 by its absolute value, 0 becoming 1.
    const int64_t reduced = std::llabs(static_cast<int64_t>(_seed)) % kModulus;
    // Seed -5 acts like 5, and the lowest int32 has the absolute value 2147483648, which reduces
    // to 1.
    seed = reduced == 0 ? 1 : static_cast<int32_t>(reduced);
    // The first kWarmUpSteps results have a j past the table and are dropped. The rest fill it
    // from the last slot down to slot 0, so iy starts out equal to seed.
    for (int32_t j = kTableSize + kWarmUpSteps - 1; j >= 0; --j)
    {
        Step();
        if (j < kTableSize)
            iv[j] = seed;
    }
    iy = iv[0];
}

float RandomStream::NextFloat()
{
    Step();
    // The previous draw's iy picks the slot. The value waiting there becomes the result and the
    // new seed takes its place, so neighbouring steps are not returned in order. An iy below 2^31
    // gives a slot of at most 31.
    int32_t j = static_cast<int32_t>(iy * kIndexScale);
    if (j >= kTableSize)
        j = kTableSize - 1;
    // iy is never negative (Read refuses such a state); the table is guarded all the same.
    if (j < 0)
        j = 0;
    iy = iv[j];
    iv[j] = seed;
    const float x = Rounded(iy * kOutputScale);
    // Values of iy close to 2^31 round up to 1.0 as floats, which would break the promise of a
    // result below 1.
    if (x > kCeiling)
        return kCeiling;
    return x;
}

bool RandomStream::NextBool()
{
    return NextFloat() > 0.5f;
}

float RandomStream::FloatInRange(float minV, float maxV)
{
    ASSERT(maxV >= minV);
    const double r = NextFloat();
    // Rounding to float can still give maxV itself: from 16 to 17 neighbouring floats are 2^-19
    // apart, wider than the gap the largest draw leaves.
    return Rounded(minV + r * (static_cast<double>(maxV) - minV));
}

int32_t RandomStream::IntInRange(int32_t minV, int32_t maxV)
{
    ASSERT(maxV >= minV);
    // In 64 bits, so that the full range of int32 counts 2^32 values instead of overflowing.
    const int64_t n = static_cast<int64_t>(maxV) - minV + 1;
    const double r = NextFloat();
    // Both ends can come up: for 1 to 6, n is 6, and a draw of 0.5 gives t = 3 and the result 4.
    const int64_t t = static_cast<int64_t>(r * static_cast<double>(n));
    const int64_t result = minV + t;
    // With the bounds reversed, n is 0 or less and the result lies above maxV, so maxV is
    // returned.
    if (result > maxV)
        return maxV;
    return static_cast<int32_t>(result);
}

Vector2 RandomStream::UnitVector2()
{
    const float t = FloatInRange(0.0f, 1.0f);
    const float phi = Rounded(static_cast<double>(t) * kTwoPi);
    const Vector2 v2(Cos(phi), Sin(phi));
    ASSERT(IsEqual(v2.LengthSquared(), 1.f, ZeroWithErrorTolerance));
    return v2;
}

Vector3 RandomStream::UnitVector()
{
    const float t1 = FloatInRange(0.0f, 1.0f);
    // Equal bands of height on a sphere have equal area, so an even z spreads the directions
    // evenly. s is the radius of the circle at that height: t1 = 0.25 gives z = 0.5 and s = 0.866.
    const float z = Rounded(1.0 - 2.0 * t1);
    const float theta = ACos(z);
    const double s = Sin(theta);
    const float t2 = FloatInRange(0.0f, 1.0f);
    const float phi = Rounded(static_cast<double>(t2) * kTwoPi);
    const double c = Cos(phi);
    const double d = Sin(phi);
    const Vector3 v3(Rounded(c * s), Rounded(d * s), z);
    ASSERT(IsEqual(v3.LengthSquared(), 1.f, ZeroWithErrorTolerance));
    return v3;
}

Vector2 RandomStream::RotateUnitVector2(const Vector2& axis, float maxAngle)
{
    ASSERT(IsEqual(axis.LengthSquared(), 1.f, ZeroWithErrorTolerance));
    // The turn goes one way only, from x towards y, and a negative maxAngle trips the assertion in
    // FloatInRange.
    const float a = FloatInRange(0.0f, maxAngle);
    const double s = Sin(a);
    const double c = Cos(a);
    const Vector2 v2(Rounded(axis.x * c - s * axis.y), Rounded(s * axis.x + c * axis.y));
    ASSERT(IsEqual(v2.LengthSquared(), 1.f, ZeroWithErrorTolerance));
    return v2;
}

Vector3 RandomStream::DirectionAboutAxis(const Vector3& axis, float maxAngle)
{
    ASSERT(axis.IsNormalized());
    Vector3 p1 = Vector3::Perpendicular(axis);
    p1.Normalize();
    Vector3 p2 = Vector3::Cross(axis, p1);
    p2.Normalize();
    Matrix33 r1;
    // maxAngle limits each of the two turns, not their combination: 30 degrees about both p1 and
    // p2 ends about 41 degrees from the axis.
    r1.SetAxisAngle(p1, FloatInRange(-maxAngle, maxAngle));
    Matrix33 r2;
    r2.SetAxisAngle(p2, FloatInRange(-maxAngle, maxAngle));
    Vector3 turned;
    Matrix33::Transform(&turned, axis, r1);
    Vector3 v;
    Matrix33::Transform(&v, turned, r2);
    return v.Normalize();
}

Matrix33 RandomStream::JitterRotation(const Matrix33& rotation, float maxAngle)
{
    Matrix33 r1;
    r1.SetAxisAngle(rotation.GetRow(1), FloatInRange(-maxAngle, maxAngle));
    Matrix33 r2;
    // Both axes are rows of the incoming rotation, so the first turn does not shift the axis of
    // the second.
    r2.SetAxisAngle(rotation.GetRow(0), FloatInRange(-maxAngle, maxAngle));
    Matrix33 result = rotation;
    result.Multiply(r1);
    result.Multiply(r2);
    return result;
}

int32_t RandomStream::GetTableEntry(int32_t index) const
{
    // The index is not checked; it has to lie in 0 to kTableSize - 1.
    return iv[index];
}

DEFINE_READ_WRITE_THROUGH_VISIT(RandomStream)

template <typename Io>
void RandomStream::Visit(Io& io)
{
    // Read into a copy: a damaged save or a faulty peer must not leave a state
    // whose table index falls outside the table.
    VisitCheckedCopy(
        io, *this,
        [&io](RandomStream& stream) {
            // The order seed, iy, then the table from slot 0 is the stored layout, for reading and
            // writing alike.
            io.Int("seed", stream.seed);
            io.Int("iy", stream.iy);
            for (int32_t i = 0; i < kTableSize; ++i)
                io.Int("iv", stream.iv[i]);
        },
        [&io](const RandomStream& read) { return read.IsStateValidElseReported(io.archive); });
}

bool RandomStream::IsStateValidElseReported(Archive& archive) const
{
    if (!IsStateValueValid(seed))
    {
        archive.ReportErrorFormat("RandomStream state out of range. seed = %d", seed);
        return false;
    }
    if (!IsStateValueValid(iy))
    {
        archive.ReportErrorFormat("RandomStream state out of range. iy = %d", iy);
        return false;
    }
    for (int32_t i = 0; i < kTableSize; ++i)
    {
        if (!IsStateValueValid(iv[i]))
        {
            archive.ReportErrorFormat("RandomStream state out of range. iv[%d] = %d", i, iv[i]);
            return false;
        }
    }
    return true;
}

void RandomStream::GetChecksum(int32_t& checksum) const
{
    // The sum is unsigned so that it wraps around, where signed addition would overflow. It
    // replaces whatever the argument held.
    uint32_t sum = static_cast<uint32_t>(seed) + static_cast<uint32_t>(iy);
    for (int32_t i = 0; i < kTableSize; ++i)
        sum += static_cast<uint32_t>(iv[i]);
    checksum = static_cast<int32_t>(sum);
}
