// The name through which definitions and windows refer to a brush of the user
// interface (icons of maps, teams, items ...). Only the name is held and
// archived here; it stands for no brush until a brush system can resolve it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class BrushId : public ArchivableField
{
public:
    static constexpr int32_t kNameCapacity = 91;
    using Name = FixedString<kNameCapacity>;

    BrushId() = default;
    explicit BrushId(const char* name);

    // The name as a text field under the label; a name longer than 90 characters is reported by the archive.
    void Read(const char* label, Archive& archive) override;
    // The name as a text field under the label; a meta archive also gets "BrushId,<name>".
    void Write(const char* label, Archive& archive) override;

    const char* GetName() const { return name; }
    void SetName(const char* newName) { name = newName != nullptr ? newName : ""; }
    bool IsEmpty() const { return name.IsEmpty(); }
    // The string hash of the name, so that tables of brushes sum like every other text.
    void GetChecksum(int32_t& checksum) const;

private:
    Name name;
};
