// The combination of modifier keys (Alt, Ctrl, Shift) that a binding asks to be
// held. The eight combinations are distinct values, not bit flags (Shift is 3,
// ShiftAlt 4). Archived as the combination's name under the label its owner
// gives; -1 (Invalid) has no name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

class InputModifiers final : public ArchivableField, public Checksummable
{
public:
    enum Value : int32_t
    {
        Invalid = -1,
        None = 0,
        Alt,
        Ctrl,
        Shift,
        ShiftAlt,
        CtrlAlt,
        CtrlShift,
        CtrlShiftAlt,
    };
    static constexpr int32_t kCount = 8;

    InputModifiers() = default;
    InputModifiers(Value value)
        : value(value)
    {
    }
    // The combination of exactly the held keys given.
    InputModifiers(bool alt, bool ctrl, bool shift);

    Value GetValue() const { return value; }
    bool HasAlt() const;
    bool HasCtrl() const;
    bool HasShift() const;

    // Whether every key of this combination is part of the held one; None is held in nothing.
    bool IsHeldIn(InputModifiers held) const;

    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;
    // The numeric value.
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const InputModifiers& other) const { return value == other.value; }
    bool operator!=(const InputModifiers& other) const { return value != other.value; }

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
    Value value = None;
};

const EnumNames& GetEnumNames(InputModifiers::Value);
