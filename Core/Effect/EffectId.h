// The named reference through which game data refers to a visual effect. The name is archived as
// a text field; it resolves to no definition while the program has no effect registry, so an id
// is never valid yet.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"

class EffectDef;

class EffectId : public ArchivableField
{
public:
    EffectId() = default;
    explicit EffectId(const char* name);

    // The name as a text field under the label; reading drops what was resolved.
    void Read(const char* label, Archive& archive) override;
    // On a meta archive a name also adds the line "EffectId," and the name without folder and
    // extension.
    void Write(const char* label, Archive& archive) override;

    void SetName(const char* newName);
    const char* GetName() const { return name; }

    // The definition named; null for an empty name and while no registry exists.
    EffectDef* GetDef() const;
    bool IsValid() const { return GetDef() != nullptr; }

private:
    DynamicString name;
    // The registry generation the definition was resolved in, -1 when not resolved.
    int32_t generation = -1;
};
