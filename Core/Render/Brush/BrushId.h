// The name through which definitions and windows refer to a brush of the user
// interface (icons of maps, teams, items ...). Only the name is held and
// archived here; it stands for no brush until a brush system can resolve it.
#pragma once

#include "Core/Render/Brush/BrushNameField.h"

#include <cstdint>

class BrushId : public BrushNameField
{
public:
    BrushId()
        : BrushNameField("BrushId")
    {
    }
    explicit BrushId(const char* name);

    // The string hash of the name, so that tables of brushes sum like every other text.
    void GetChecksum(int32_t& checksum) const;
};
