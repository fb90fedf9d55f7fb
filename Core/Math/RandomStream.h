// The program's only pseudo-random generator: the minimal-standard
// multiplicative congruential generator (multiplier 16807, modulus 2^31 - 1,
// stepped by Schrage's factorisation) whose output passes through a 32-entry
// Bays-Durham shuffle table. Its whole state is 34 integers, so a world can
// save, checksum and restore it; given the same seed and the same sequence of
// draws every client of a match produces bit-identical numbers. The order of
// draws of every operation and the rounding of every intermediate are fixed.
//
// The simulation draws only from its world's stream; everything else draws
// from g_randomStream.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class RandomStream : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kTableSize = 32;
    static constexpr int32_t kDefaultSeed = 5;

    // Seeded with kDefaultSeed.
    RandomStream();
    virtual ~RandomStream() = default;

    // Archive form: int "seed", int "iy", then the 32 table entries, each as int "iv".
    // A state out of range (a value below 0 or above 2^31 - 2) is reported and the
    // previous state is kept.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // seed + iy + every table entry, wrapping in 32 bits; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    // Restarts the sequence; asserts a positive seed.
    void SetSeed(int32_t seed);

    // The uniform draw, in [2^-31, 1 - 2^-23].
    float NextFloat();
    // One draw; true above 0.5.
    bool NextBool();
    // One draw; asserts maxV >= minV.
    float FloatInRange(float minV, float maxV);
    // One draw; both bounds included; asserts maxV >= minV and gives maxV when it fails.
    int32_t IntInRange(int32_t minV, int32_t maxV);
    // One draw: a direction uniform on the unit circle.
    Vector2 UnitVector2();
    // Two draws: a direction uniform on the unit sphere (z first, then the angle about z).
    Vector3 UnitVector();
    // One draw: the unit axis turned counter-clockwise by a random angle in [0, maxAngle] radians.
    Vector2 RotateUnitVector2(const Vector2& axis, float maxAngle);
    // Two draws: the unit axis tilted by random angles in [-maxAngle, maxAngle]
    // about two directions perpendicular to it.
    Vector3 DirectionAboutAxis(const Vector3& axis, float maxAngle);
    // Two draws: rotation turned about its own up axis (row 1) and then about its
    // right axis (row 0) by random angles in [-maxAngle, maxAngle].
    Matrix33 JitterRotation(const Matrix33& rotation, float maxAngle);

    int32_t GetSeed() const { return seed; }
    int32_t GetIy() const { return iy; }
    int32_t GetTableEntry(int32_t index) const;

private:
    template <typename Io>
    void Visit(Io& io);
    // Whether every value lies within the generator's range; the first that does not is reported.
    bool IsStateValidElseReported(Archive& archive) const;
    void Step();

    // The generator state, advanced by every draw (not the seed that was given).
    int32_t seed = 0;
    // The last value taken out of the table: the next output and the next table slot.
    int32_t iy = 0;
    // The shuffle table.
    FixedArray<int32_t, kTableSize> iv;
};

// The program-wide stream for everything outside the simulation; created with
// the core singletons.
extern RandomStream* g_randomStream;
