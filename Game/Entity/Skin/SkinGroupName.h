// The name of a unit's skin group, as unit creation, skin-changing world
// actions, a target constraint and the hero viewers carry it: at most 20
// characters, "Default" until set, archived as a string under its holder's
// label.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

class SkinGroupName : public ArchivableField
{
public:
    static constexpr int32_t kCapacity = 21;

    SkinGroupName();
    // A longer name is cut to 20 characters and reported.
    explicit SkinGroupName(const char* name);

    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;

    void SetName(const char* name) { this->name = name; }
    const char* GetName() const { return name; }

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
    FixedString<kCapacity> name;
};
