// The colours of one ability resource's bar: the part the unit has and the part it just lost.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Color.h"

class ResourceBarColorData : public Archivable
{
public:
    // "remainingColor", "laggedColor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Color remainingColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color laggedColor = Color(1.0f, 1.0f, 1.0f, 1.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
