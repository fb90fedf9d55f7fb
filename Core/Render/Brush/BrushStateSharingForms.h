// The five forms in which a brush file holds the five state definitions, from one definition for
// all states to one for each. Shared values are those of Normal: reading spreads them to the
// states that share them, writing takes them from Normal.
#pragma once

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Brush/BrushStateDef.h"
#include "Core/Render/Brush/BrushStateSharing.h"

struct FieldReader;
struct FieldWriter;

using BrushStateDefs = BrushStateDef[kBrushStateCount];

// The most compact form that holds the definitions: AllShared, then one of the two half-shared
// forms, then DisabledAndNormal, else AllUnique.
BrushStateSharing ChooseBrushStateSharing(const BrushStateDefs& defs);
// The fields of the form, as a brush's field list visits them; Invalid visits nothing. Reading:
// texture names read through the 255-character labels are copied into the 80-character names
// ("StringCopy failed. %d" when longer), and the shared values spread. Writing: a meta archive gets
// the reference lines of the texture names written through state definitions and "textureName:%s",
// not of "sharedTextureName".
void VisitBrushStateDefs(FieldReader& io, BrushStateSharing sharing, BrushStateDefs& defs);
void VisitBrushStateDefs(FieldWriter& io, BrushStateSharing sharing, BrushStateDefs& defs);
