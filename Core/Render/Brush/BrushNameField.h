// What the named references of the brush system share: only the name is held and archived, and a
// meta archive also gets the line "<kind>,<name>" through which the tools list what data refers
// to. The name stands for nothing until the brush system can resolve it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class BrushNameField : public ArchivableField
{
public:
    static constexpr int32_t kNameCapacity = 91;
    using Name = FixedString<kNameCapacity>;

    // The name as a text field under the label; a name longer than 90 characters is reported by the archive.
    void Read(const char* label, Archive& archive) override;
    // The name as a text field under the label, and the meta line of a non-empty name.
    void Write(const char* label, Archive& archive) override;

    const char* GetName() const { return name; }
    void SetName(const char* newName) { name = newName != nullptr ? newName : ""; }
    bool IsEmpty() const { return name.IsEmpty(); }

protected:
    // metaKind: a literal that names the kind of reference in the meta line.
    explicit BrushNameField(const char* metaKind_)
        : metaKind(metaKind_)
    {
    }

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
    const char* metaKind;
    Name name;
};
