// The name of an effect alias of a unit's skin (the effect an ability plays on its owner when a use
// starts or executes). Definitions hold and archive only the name; the game view turns it into the
// skin's effect when it plays it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>
#include <cstring>

class UnitEffectAliasId : public ArchivableField
{
public:
    static constexpr int32_t kNameCapacity = 81;

    UnitEffectAliasId() = default;
    explicit UnitEffectAliasId(const char* name) { SetName(name); }

    // The name as a text field under the label; a longer name is reported by the archive.
    void Read(const char* label, Archive& archive) override
    {
        archive.ReadString(label, name.GetBuffer(), kNameCapacity);
    }
    void Write(const char* label, Archive& archive) override
    {
        archive.WriteString(label, name.GetBuffer(), kNameCapacity);
    }

    const char* GetName() const { return name; }
    void SetName(const char* newName) { name = newName != nullptr ? newName : ""; }
    bool IsEmpty() const { return name.IsEmpty(); }
    bool operator==(const UnitEffectAliasId& rhs) const { return std::strcmp(name, rhs.name) == 0; }

private:
    FixedString<kNameCapacity> name;
};
