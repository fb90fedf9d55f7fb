// The named reference through which game data refers to a visual effect. The name is archived as
// a text field; the definition is looked up in the effect registry on first use and again only
// after the registry's generation moved on (it unloaded everything), so steady use does no
// lookups. Without a registry it resolves to nothing.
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

    // The definition named, loaded when first asked for; null for an empty name and while no
    // registry exists.
    EffectDef* GetDef() const;
    bool IsValid() const { return GetDef() != nullptr; }
    // Has the definition's textures, animations and meshes loaded now.
    void PreloadResources() const;

private:
    DynamicString name;
    // The registry generation the definition was resolved in, -1 when not resolved.
    mutable int32_t generation = -1;
    mutable EffectDef* def = nullptr;
};
