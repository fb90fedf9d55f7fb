// One ".fontSet" file of the "Font" folder: where it was found and its fonts in file order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/Render/Font/Font.h"
#include "Core/Type/DynamicVector.h"

class FontSet : public Archivable
{
public:
    FontSet() = default;
    virtual ~FontSet() = default;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // "fontCount", then that many "font" objects.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    DataAddress address;
    DynamicVector<Font> fonts;

private:
    template <typename Io>
    void Visit(Io& io);
};
