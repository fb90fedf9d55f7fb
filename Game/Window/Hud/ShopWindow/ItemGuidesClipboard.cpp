/*
 * Carries item guides between the model and the system clipboard as JSON text. The model's side is
 * UTF-8 and the clipboard's UTF-16, so each direction measures the converted text, makes room for
 * it and then converts. Pasted text must pass a limit in UTF-16 units and another in UTF-8 bytes
 * before the model reads it.
 */
#include "Game/Window/Hud/ShopWindow/ItemGuidesClipboard.h"

#include "Core/Input/Clipboard.h"
#include "Core/String/DynamicString.h"
#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"

namespace
{
// The bytes of the text's UTF-8 form, its terminator included.
int64_t Utf8SizeOf(const char16_t* text)
{
    // Starts at 1 for the terminator: an "a" followed by an "é" gives 1 + 1 + 2 = 4.
    int64_t size = 1;
    // The loop has no step of its own because DecodeUtf16 moves position past the character it
    // reads.
    for (const char16_t* position = text; *position != u'\0';)
    {
        char encoded[4];
        size += Utf::EncodeUtf8(Utf::DecodeUtf16(position), encoded);
    }
    return size;
}
} // namespace

void ItemGuidesClipboard::Copy(const HeroKitWindowModel& model)
{
    DynamicString json;
    model.WriteItemGuidesJson(json);
    // The call without a buffer only measures; the second call fills the room made from its
    // answer. If either fails, the clipboard keeps what it held.
    const int32_t needed = ConvertUtf8ToUtf16(nullptr, 0, json.GetBuffer());
    if (needed <= 0)
        return;
    DynamicVector<char16_t> text;
    text.SetMaxCount(needed, false);
    text.ExtendCount(needed);
    if (ConvertUtf8ToUtf16(text.Begin(), needed, json.GetBuffer()) == 0)
        return;
    Clipboard::SetText(text.Begin());
}

bool ItemGuidesClipboard::Paste(HeroKitWindowModel& model)
{
    // One unit more than is read, to tell a text that fills the limit from a longer one.
    DynamicVector<char16_t> text;
    text.SetMaxCount(kMaxTextLength + 2, false);
    text.ExtendCount(kMaxTextLength + 2);
    // Makes the text read as empty should GetText write nothing.
    text[0] = u'\0';
    Clipboard::GetText(text.Begin(), text.Count());
    return PasteText(model, text.Begin());
}

bool ItemGuidesClipboard::PasteText(HeroKitWindowModel& model, const char16_t* text)
{
    if (GetWideStringLength(text) > kMaxTextLength)
    {
        OUTPUT_PRINT("The clipboard's text is longer than the %d characters of item guides pasted: nothing pasted",
                     kMaxTextLength);
        return false;
    }
    const int64_t size = Utf8SizeOf(text);
    // A text within the unit limit can still be too long here, as one UTF-16 unit can take three
    // bytes. size includes the terminator, hence the + 1 here and the size - 1 in the message. The
    // bound also keeps size small enough for the casts below.
    if (size > kMaxTextLength + 1)
    {
        OUTPUT_PRINT("The clipboard's text takes %lld bytes, more than the %d of item guides pasted: nothing pasted",
                     static_cast<long long>(size - 1), kMaxTextLength);
        return false;
    }
    DynamicVector<char> utf8;
    utf8.SetMaxCount(static_cast<int32_t>(size), false);
    utf8.ExtendCount(static_cast<int32_t>(size));
    if (!ConvertUtf16ToUtf8(utf8.Begin(), utf8.Count(), text))
        return false;
    return model.ReadItemGuidesJson(utf8.Begin());
}
