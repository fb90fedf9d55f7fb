// The name through which definitions and windows refer to a brush of the user interface (icons of
// maps, teams, items ...). The brush is looked up through the brush system on first use and again
// only after the system's generation moved on (a set-up, teardown or reload), so steady drawing
// does no lookups and a missing name is reported once per generation.
#pragma once

#include "Core/Render/Brush/BrushNameField.h"

#include <cstdint>

class Brush;

class BrushId : public BrushNameField
{
public:
    BrushId()
        : BrushNameField("BrushId")
    {
    }
    explicit BrushId(const char* name);

    // The name; the next use looks the brush up again.
    void Read(const char* label, Archive& archive) override;
    // A new name is looked up at the next use, whatever the generation.
    void SetName(const char* newName);

    // The brush of the name, null for an empty name (without a report) or a name the brush system
    // does not know; without a brush system, what was found last.
    Brush* GetBrush() const;
    // Resolves like GetBrush, then makes the brush's textures now.
    void LoadBrushTextures() const;

    // The string hash of the name, so that tables of brushes sum like every other text.
    void GetChecksum(int32_t& checksum) const;

private:
    mutable int32_t generation = -1;
    mutable Brush* brush = nullptr;
};
