// How an info card prints one item modifier: the number formats of its value and its ratios and
// the label beside it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/FloatFormat.h"

class ItemModifierInfoCardFormat : public Archivable
{
public:
    // "valueFormat", "ratioFormat", "label".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FloatFormat valueFormat = FloatFormat::Invalid;
    FloatFormat ratioFormat = FloatFormat::Invalid;
    StringId label;

private:
    template <typename Io>
    void Visit(Io& io);
};
