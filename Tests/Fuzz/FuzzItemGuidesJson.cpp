/*
 * Decodes the input into a zero-ended UTF-16 text, pastes it into a model and compares snapshots
 * of the guides taken through GuideTexts. A refused paste ends the run after one comparison. An
 * accepted one is first held to the limits, then carried as JSON into a second model, which has to
 * show the same guides.
 */
#include "Fuzz/FuzzItemGuidesJson.h"

#include "Core/String/DynamicString.h"
#include "Core/String/Utf.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"
#include "Game/Window/Hud/ShopWindow/ItemGuidesClipboard.h"

#include <string>
#include <vector>

namespace
{
// Each guide as its name and items, for comparing two models' guides.
std::vector<std::string> GuideTexts(const HeroKitWindowModel& model)
{
    std::vector<std::string> texts;
    for (const Qor::ItemGuide& guide : model.GetSelectedHeroKit().itemGuides)
    {
        // A guide "A" with items "x" and "y" becomes "A\nx\ny", so a changed, lost or reordered
        // item shows up as a different string.
        texts.emplace_back(guide.guideName.GetBuffer());
        for (const DynamicString& item : guide.itemNames)
            texts.back() += std::string("\n") + item.GetBuffer();
    }
    return texts;
}

// Counts decoded characters, not bytes: DecodeUtf8 itself moves position on, which is why the loop
// has no step for it. A two-byte "é" counts as 1.
int32_t CharacterCount(const char* text)
{
    int32_t count = 0;
    for (const auto* position = reinterpret_cast<const unsigned char*>(text); *position != '\0'; ++count)
        Utf::DecodeUtf8(position);
    return count;
}
} // namespace

void FuzzItemGuidesJson(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    std::vector<char16_t> text;
    while (!input.IsEmpty())
    {
        const char16_t unit = static_cast<char16_t>(input.TakeUInt16());
        if (unit == u'\0')
            break;
        text.push_back(unit);
    }
    // PasteText gets a pointer without a length, so the text must carry its own end, even when the
    // input is empty.
    text.push_back(u'\0');

    HeroKitWindowModel model(HeroKitWindowModelDataSource::CurrentQorAccount);
    const std::vector<std::string> before = GuideTexts(model);
    if (!ItemGuidesClipboard::PasteText(model, text.data()))
    {
        FUZZ_CHECK(GuideTexts(model) == before);
        return;
    }
    const DynamicVector<Qor::ItemGuide>& guides = model.GetSelectedHeroKit().itemGuides;
    if (!FUZZ_CHECK(guides.Count() <= HeroKitWindowModel::kMaxPastedGuideCount))
        return;
    for (const Qor::ItemGuide& guide : guides)
    {
        if (!FUZZ_CHECK(guide.itemNames.Count() <= HeroKitWindowModel::MaxHeroItemGuideItemCount) ||
            !FUZZ_CHECK(CharacterCount(guide.guideName.GetBuffer()) <= HeroKitWindowModel::kMaxGuideNameLength))
            return;
    }
    DynamicString json;
    model.WriteItemGuidesJson(json);
    HeroKitWindowModel copy(HeroKitWindowModelDataSource::CurrentQorAccount);
    FUZZ_CHECK(copy.ReadItemGuidesJson(json.GetBuffer()));
    FUZZ_CHECK(GuideTexts(copy) == GuideTexts(model));
}
