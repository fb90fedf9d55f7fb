/*
 * Resolves a stored name through the brush system and keeps the result, null included, until the
 * system's generation changes or the name is set again.
 */
#include "Core/Render/Brush/BrushId.h"

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Type/StringHash.h"

BrushId::BrushId(const char* name)
    : BrushId()
{
    SetName(name);
}

void BrushId::Read(const char* label, Archive& archive)
{
    BrushNameField::Read(label, archive);
    generation = -1;
    brush = nullptr;
}

void BrushId::SetName(const char* newName)
{
    BrushNameField::SetName(newName);
    // Keeping the old generation would make GetBrush return the null below without looking the new
    // name up.
    generation = -1;
    brush = nullptr;
}

Brush* BrushId::GetBrush() const
{
    if (g_brushSystem == nullptr || g_brushSystem->GetGeneration() == generation)
        return brush;
    brush = nullptr;
    generation = g_brushSystem->GetGeneration();
    if (!IsEmpty())
        brush = g_brushSystem->FindBrush(GetName(), "");
    return brush;
}

void BrushId::LoadBrushTextures() const
{
    if (Brush* found = GetBrush())
        found->LoadTextures();
}

void BrushId::GetChecksum(int32_t& checksum) const
{
    // Hashes the name only, so an unresolved brush gives the same value.
    checksum = static_cast<int32_t>(ComputeStringHash(GetName()));
}
