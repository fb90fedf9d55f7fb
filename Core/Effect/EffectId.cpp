/*
 * Resolves a name to its definition on demand and caches the pointer beside the registry
 * generation it was found in. Reading or renaming resets that pair, and a generation that differs
 * from the registry's forces a fresh lookup.
 */
#include "Core/Effect/EffectId.h"

#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/String/FixedString.h"

EffectId::EffectId(const char* name)
{
    SetName(name);
}

void EffectId::Read(const char* label, Archive& archive)
{
    archive.ReadString(label, name);
    generation = -1;
    def = nullptr;
}

void EffectId::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name);
    if (!archive.IsMeta() || name.IsEmpty())
        return;
    // The text field keeps the name as it was given, but this line has it bare:
    // "Effect/Fire.effect" adds "EffectId,Fire".
    FilePath bareName(name.GetBuffer());
    if (g_fileSystem != nullptr)
        g_fileSystem->GetFileNameNoPathNoExtension(bareName, name.GetBuffer());
    FixedString<300> line;
    line.Format("EffectId,%s", bareName.GetBuffer());
    archive.WriteRawLine(line);
}

void EffectId::SetName(const char* newName)
{
    name.Clear();
    if (newName != nullptr)
        name.Append(newName);
    generation = -1;
    def = nullptr;
}

EffectDef* EffectId::GetDef() const
{
    if (g_effectDefSystem == nullptr)
        return nullptr;
    // A null result is cached like any other, so an empty name costs one comparison. A registry
    // not yet set up is at -1, which matches an unresolved id and gives null without a lookup.
    if (g_effectDefSystem->GetGeneration() == generation)
        return def;
    generation = g_effectDefSystem->GetGeneration();
    def = name.IsEmpty() ? nullptr : g_effectDefSystem->FindOrLoadEffectDef(name);
    return def;
}

void EffectId::PreloadResources() const
{
    if (EffectDef* resolved = GetDef())
        resolved->GetParticleEffectDef().PreloadResources();
}
