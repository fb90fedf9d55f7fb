// What one tip is: whether the player dismisses it by clicking the highlighted control itself
// ("isClickable"), how the answered area is adjusted before it is highlighted ("adjustMargins": the
// area shrunk by them, so negative margins grow it) and its text ("text").
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Window/WindowMargins.h"

class UiTipDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool isClickable = false;
    WindowMargins adjustMargins;
    StringId text;

private:
    template <typename Io>
    void Visit(Io& io);
};
