// The tips of one loading-screen tip type: how likely the type is to be picked against the other
// eligible ones ("pickChanceWeight", 1 unless given), then its tips as a list ("tipCount", then each
// under "tip"); the list starts empty.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"

class TipData : public Archivable
{
public:
    // Beyond this a weight is a typing slip; reading refuses it with the archive's report.
    static constexpr float kMaxPickChanceWeight = 1.0e6f;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Float("pickChanceWeight", pickChanceWeight, 0.0f, kMaxPickChanceWeight);
        io.DynamicList("tipCount", "tip", tips);
    }

    float pickChanceWeight = 1.0f;
    DynamicVector<StringId> tips;
};
