// An amount of what a player pays with: gold, as a 32-bit float. Archived as
// that one float under its owner's label, so a field of definitions and states.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

class Assets : public ArchivableField, public Checksummable
{
public:
    Assets() = default;
    explicit Assets(float _gold)
        : gold(_gold)
    {
    }

    void Read(const char* label, Archive& archive) override { archive.ReadFloat(label, gold); }
    void Write(const char* label, Archive& archive) override { archive.WriteFloat(label, gold); }
    // The Fletcher-32 term of the gold's bits; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    float GetGold() const { return gold; }
    void Clear() { gold = 0.0f; }
    // What an increment or a decrement must be.
    bool AreAllNotNegative() const { return gold >= 0.0f; }
    // Whether adding or removing the amount changes anything.
    bool IsGreaterThanZero() const { return gold > 0.0f; }
    bool operator==(const Assets& rhs) const { return gold == rhs.gold; }

private:
    float gold = 0.0f;
};
