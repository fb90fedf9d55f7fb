/*
 * Picks the form in which five state definitions are stored and moves them through an archive in
 * that form. One template lists the fields for reading and writing, and overloads chosen by the
 * visitor's type do the actual transfer. When writing, the form must fit the definitions, as
 * ChooseBrushStateSharing ensures; when reading, the fields are visited first and Normal's values
 * are then copied to the states that share them.
 */
#include "Core/Render/Brush/BrushStateSharingForms.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Texture/TextureId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"

namespace
{
// The per-state labels and the shared texture name are read through buffers of this size.
constexpr int32_t kBrushLongTextCapacity = 256;

using BrushLabel = FixedString<64>;

// Builds a label such as "state:Normal". The result is a temporary that lives until the end of the
// calling expression, so a visitor may read the text but must not keep a pointer to it.
BrushLabel BrushStateLabel(const char* format, int32_t state)
{
    return BrushLabel(format, ToString(static_cast<BrushState>(state)));
}

void VisitBrushRect(FieldReader& io, const char* label, Rect& rect)
{
    io.archive.ReadRect(label, rect);
}

void VisitBrushRect(FieldWriter& io, const char* label, Rect& rect)
{
    io.archive.WriteRect(label, rect);
}

// The unnamed flag exists to match the writer's overload, since reference lines are only ever
// written.
void VisitBrushTextureName(FieldReader& io, const char* label, BrushStateDef::TextureName& name, bool)
{
    char text[kBrushLongTextCapacity] = {};
    io.archive.ReadStringOrEmpty(label, text, kBrushLongTextCapacity);
    // Guarantees an end to the text whatever the read left in the last byte, because the
    // assignment below copies up to the terminator.
    text[kBrushLongTextCapacity - 1] = '\0';
    name = text;
}

void VisitBrushTextureName(FieldWriter& io, const char* label, BrushStateDef::TextureName& name, bool isReference)
{
    io.archive.WriteString(label, name.GetBuffer(), kBrushLongTextCapacity);
    if (isReference && io.archive.IsMeta())
        WriteTextureIdMetaLine(io.archive, name);
}

// The one list of fields of each form, for both directions; what Normal holds stands for every
// state that shares it.
template <typename Io>
void VisitStateDefs(Io& io, BrushStateSharing sharing, BrushStateDefs& defs)
{
    BrushStateDef& normal = defs[static_cast<int32_t>(BrushState::Normal)];
    switch (sharing)
    {
    case BrushStateSharing::AllShared:
        io.Object("sharedState", normal);
        break;
    case BrushStateSharing::AllUnique:
        for (int32_t state = 0; state < kBrushStateCount; ++state)
            io.Object(BrushStateLabel("state:%s", state), defs[state]);
        break;
    case BrushStateSharing::DisabledAndNormal:
        io.Object(BrushStateLabel("state:%s", static_cast<int32_t>(BrushState::Disabled)),
                  defs[static_cast<int32_t>(BrushState::Disabled)]);
        io.Object(BrushStateLabel("state:%s", static_cast<int32_t>(BrushState::Normal)), normal);
        break;
    case BrushStateSharing::PixelBoxSharedAndTextureNameUnique:
        VisitBrushRect(io, "sharedPixelBox", normal.pixelBox);
        for (int32_t state = 0; state < kBrushStateCount; ++state)
            VisitBrushTextureName(io, BrushStateLabel("textureName:%s", state), defs[state].textureName, true);
        break;
    case BrushStateSharing::PixelBoxUniqueAndTextureNameShared:
        VisitBrushTextureName(io, "sharedTextureName", normal.textureName, false);
        for (int32_t state = 0; state < kBrushStateCount; ++state)
            VisitBrushRect(io, BrushStateLabel("pixelBox:%s", state), defs[state].pixelBox);
        break;
    // Nothing is visited, and the spreading after a read finds nothing shared either, so the
    // definitions stay as they were.
    case BrushStateSharing::Invalid:
        break;
    }
}

// After a read: the states that share Normal's values take them.
void SpreadBrushNormalDef(BrushStateSharing sharing, BrushStateDefs& defs)
{
    const BrushStateDef& normal = defs[static_cast<int32_t>(BrushState::Normal)];
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        BrushStateDef& def = defs[state];
        // Normal is the source of the copies, so it is recognised by its address and left alone.
        if (&def == &normal)
            continue;
        // With DisabledAndNormal, Focused, Pressed and CursorOver take Normal's values while
        // Disabled keeps the ones just read. The test against 0 relies on Disabled being first in
        // BrushState.
        const bool sharesName = sharing == BrushStateSharing::AllShared ||
                                sharing == BrushStateSharing::PixelBoxUniqueAndTextureNameShared ||
                                (sharing == BrushStateSharing::DisabledAndNormal && state != 0);
        const bool sharesBox = sharing == BrushStateSharing::AllShared ||
                               sharing == BrushStateSharing::PixelBoxSharedAndTextureNameUnique ||
                               (sharing == BrushStateSharing::DisabledAndNormal && state != 0);
        if (sharesName)
            def.textureName = normal.textureName;
        if (sharesBox)
            def.pixelBox = normal.pixelBox;
    }
}
}

BrushStateSharing ChooseBrushStateSharing(const BrushStateDefs& defs)
{
    // Both flags start true and can only fall: a single differing pair clears one for good. Five
    // empty names count as equal names.
    bool allBoxesEqual = true;
    bool allNamesEqual = true;
    for (int32_t a = 0; a < kBrushStateCount; ++a)
    {
        for (int32_t b = 0; b < kBrushStateCount; ++b)
        {
            if (a == b)
                continue;
            allBoxesEqual = allBoxesEqual && defs[a].pixelBox == defs[b].pixelBox;
            allNamesEqual = allNamesEqual && AreStringsEqual(defs[a].textureName, defs[b].textureName);
        }
    }
    const BrushStateDef& normal = defs[static_cast<int32_t>(BrushState::Normal)];
    // Disabled is left out of the comparison, so this stays true even when all five states are
    // alike; the order of the tests below settles that case.
    bool onlyDisabledDiffers = true;
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        if (state != static_cast<int32_t>(BrushState::Disabled))
            onlyDisabledDiffers = onlyDisabledDiffers && defs[state].IsSameImage(normal);
    }
    // Several forms can fit at once and the first match wins. If all names are equal and only
    // Disabled has another box, DisabledAndNormal would fit too, but
    // PixelBoxUniqueAndTextureNameShared is returned.
    if (allBoxesEqual)
        return allNamesEqual ? BrushStateSharing::AllShared : BrushStateSharing::PixelBoxSharedAndTextureNameUnique;
    if (allNamesEqual)
        return BrushStateSharing::PixelBoxUniqueAndTextureNameShared;
    if (onlyDisabledDiffers)
        return BrushStateSharing::DisabledAndNormal;
    return BrushStateSharing::AllUnique;
}

void VisitBrushStateDefs(FieldReader& io, BrushStateSharing sharing, BrushStateDefs& defs)
{
    VisitStateDefs(io, sharing, defs);
    // Must follow the visit, because Normal's values have to be read before they can be copied.
    SpreadBrushNormalDef(sharing, defs);
}

// Nothing is spread or compared here. A form that shares more than the definitions do writes
// Normal's value and drops the differing ones.
void VisitBrushStateDefs(FieldWriter& io, BrushStateSharing sharing, BrushStateDefs& defs)
{
    VisitStateDefs(io, sharing, defs);
}
