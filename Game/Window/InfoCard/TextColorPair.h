// The two colours of a card text: "foreGround", the text's, and "dropShadow", its shadow's. Both
// opaque white until a definition names them, so a meaning a file leaves out draws white.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Color.h"

class TextColorPair : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Color foreGround = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color dropShadow = Color(1.0f, 1.0f, 1.0f, 1.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
