/*
 * Keeps a hero's kits as a list and edits a separate copy of one of them. SetHeroKits fills the
 * list, SelectPage copies an entry into the working kit, and the editing methods change that copy.
 * They then pass through MarkSelectedHeroKitChanged, which writes the copy back to its page and
 * raises the pending upload flag. The guide selection is an index into the working copy, with -1
 * for none. Pasted JSON is checked in full before the present guides are cleared.
 */
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Utility/Output.h"
#include "Game/ServiceRecords/QorHeroKitHelper.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace
{
// Bytes, terminator included, for each of the two names a swap holds on the stack.
constexpr int32_t kSwapNameCapacity = 256;

// The byte length of text's first maxCharacters characters (code points).
int32_t Utf8PrefixLength(const char* text, int32_t maxCharacters)
{
    const auto* position = reinterpret_cast<const unsigned char*>(text);
    // Each DecodeUtf8 call moves position past one code point, so the loop counts characters while
    // the pointer counts bytes. For "héros" and a maximum of 2, "h" takes one byte and "é" two,
    // and the result is 3.
    for (int32_t i = 0; i < maxCharacters && *position != '\0'; ++i)
        Utf::DecodeUtf8(position);
    return static_cast<int32_t>(reinterpret_cast<const char*>(position) - text);
}

// length is in bytes, so a limit in characters has to go through Utf8PrefixLength first. text must
// not point into out, which is cleared before the copy.
void SetText(DynamicString& out, const char* text, int32_t length)
{
    out.Clear();
    out.AppendCount(text, length);
}
} // namespace

HeroKitWindowModel::HeroKitWindowModel(HeroKitWindowModelDataSource dataSource)
    : _dataSource(dataSource)
{
}

void HeroKitWindowModel::SetHeroKits(const char* heroName, const DynamicVector<Qor::HeroKit>& kits)
{
    _heroName.Clear();
    _heroName.Append(heroName != nullptr ? heroName : "");
    _heroKits = kits;
    // The page index is set from the position whatever the incoming kits carried.
    // MarkSelectedHeroKitChanged later uses it as the index to write back to.
    for (int32_t i = 0; i < _heroKits.Count(); ++i)
        _heroKits[i].pageIndex = i;
    _selectedHeroKit = Qor::HeroKit();
    // -1 matches no page, so a following SelectPage(0, false) is not taken for a repeat of the
    // selected page.
    _selectedHeroKit.pageIndex = -1;
    _selectedHeroItemGuideIndex = -1;
    _hasPendingUpload = false;
}

void HeroKitWindowModel::SelectPage(int32_t pageIndex, bool force)
{
    if (!force && pageIndex == _selectedHeroKit.pageIndex)
        return;
    if (!ASSERT_AS(_heroKits.IsIndexValid(pageIndex), "_heroKits.IsIndexValid(newPageIndex)"))
        return;
    // A copy, not a reference: edits reach the list only through MarkSelectedHeroKitChanged. A
    // forced reselection fetches the stored entry again.
    _selectedHeroKit = _heroKits[pageIndex];
    // This must follow the copy, since the defaults go into the working kit and are stored under
    // its page index. On an editable source, merely selecting a page without guides can thus leave
    // an upload pending.
    if (_selectedHeroKit.itemGuides.IsEmpty())
        LoadDefaultItemGuides();
    _selectedHeroItemGuideIndex = _selectedHeroKit.itemGuides.IsEmpty() ? -1 : 0;
}

bool HeroKitWindowModel::CanEdit() const
{
    return _dataSource == HeroKitWindowModelDataSource::CurrentQorAccount ||
           _dataSource == HeroKitWindowModelDataSource::LobbyActivePlayer;
}

void HeroKitWindowModel::MarkSelectedHeroKitChanged()
{
    if (!ASSERT_AS(CanEdit(), "_dataSource == HeroKitWindowModelDataSource::CurrentQorAccount || _dataSource == "
                              "HeroKitWindowModelDataSource::LobbyActivePlayer"))
        return;
    // A kit without a hero is nobody's page: nothing to store.
    if (_selectedHeroKit.heroName.IsEmpty())
        return;
    if (!ASSERT_AS(_heroKits.IsIndexValid(_selectedHeroKit.pageIndex),
                   "_heroKits.IsIndexValid(_selectedHeroKit.pageIndex)"))
        return;
    // Replaces the whole entry, not just the changed field, so several edits in a row each store
    // the complete kit.
    _heroKits[_selectedHeroKit.pageIndex] = _selectedHeroKit;
    _hasPendingUpload = true;
}

void HeroKitWindowModel::SelectNextItemGuide()
{
    const int32_t range = _selectedHeroKit.itemGuides.Count();
    if (!ASSERT(range > 0))
        return;
    // With three guides, index 2 gives (2 + 1) % 3 = 0; from -1 the step lands on 0.
    _selectedHeroItemGuideIndex = (_selectedHeroItemGuideIndex + 1) % range;
    if (_selectedHeroItemGuideIndex < 0)
        _selectedHeroItemGuideIndex += range;
}

void HeroKitWindowModel::SelectPreviousItemGuide()
{
    const int32_t range = _selectedHeroKit.itemGuides.Count();
    if (!ASSERT(range > 0))
        return;
    // The remainder in C++ takes the sign of the dividend: with three guides, index 0 gives -1 % 3
    // = -1, and adding the range makes it 2. Without the correction, the first guide would step to
    // "none".
    _selectedHeroItemGuideIndex = (_selectedHeroItemGuideIndex - 1) % range;
    if (_selectedHeroItemGuideIndex < 0)
        _selectedHeroItemGuideIndex += range;
}

const Qor::ItemGuide* HeroKitWindowModel::GetSelectedItemGuide() const
{
    // -1 is the ordinary state without a selection and returns quietly; another index outside the
    // guides is reported.
    if (_selectedHeroItemGuideIndex == -1)
        return nullptr;
    if (!ASSERT_AS(_selectedHeroKit.itemGuides.IsIndexValid(_selectedHeroItemGuideIndex),
                   "_selectedHeroKit.itemGuides.IsIndexValid(_selectedHeroItemGuideIndex)"))
        return nullptr;
    // Points into the working copy, so it must not be kept across a page change, a reload of the
    // defaults or a paste.
    return &_selectedHeroKit.itemGuides[_selectedHeroItemGuideIndex];
}

// No assertion here, because a slot past the end of a guide's stored items is an ordinary empty
// slot; the swap relies on this.
const char* HeroKitWindowModel::GetItemGuideItemName(int32_t guideIndex, int32_t itemIndex) const
{
    if (!_selectedHeroKit.itemGuides.IsIndexValid(guideIndex))
        return "";
    const DynamicVector<DynamicString>& names = _selectedHeroKit.itemGuides[guideIndex].itemNames;
    return names.IsIndexValid(itemIndex) ? names[itemIndex].GetBuffer() : "";
}

void HeroKitWindowModel::RenameItemGuide(int32_t guideIndex, const char* name)
{
    if (!ASSERT_AS(_selectedHeroKit.itemGuides.IsIndexValid(guideIndex),
                   "_selectedHeroKit.itemGuides.IsIndexValid(guideIndex)"))
        return;
    DynamicString& guideName = _selectedHeroKit.itemGuides[guideIndex].guideName;
    guideName.Clear();
    guideName.Append(name != nullptr ? name : "");
    MarkSelectedHeroKitChanged();
}

void HeroKitWindowModel::SetItemGuideItem(int32_t guideIndex, int32_t itemIndex, const char* itemName)
{
    if (!ASSERT_AS(itemIndex >= 0 && itemIndex < MaxHeroItemGuideItemCount,
                   "itemIndex >= 0 && itemIndex < MaxHeroItemGuideItemCount"))
        return;
    if (!ASSERT_AS(_selectedHeroKit.itemGuides.IsIndexValid(guideIndex),
                   "_selectedHeroKit.itemGuides.IsIndexValid(guideIndex)"))
        return;
    DynamicVector<DynamicString>& names = _selectedHeroKit.itemGuides[guideIndex].itemNames;
    // Setting item 3 in a guide with one item adds three empty names, giving four, so the slots
    // between keep their positions.
    while (names.Count() <= itemIndex)
        names.PushBack().Clear();
    names[itemIndex].Clear();
    names[itemIndex].Append(itemName != nullptr ? itemName : "");
    MarkSelectedHeroKitChanged();
}

void HeroKitWindowModel::SwapItemGuideItems(int32_t guideIndex, int32_t itemIndexA, int32_t itemIndexB)
{
    SwapItemGuideItems(guideIndex, itemIndexA, guideIndex, itemIndexB);
}

void HeroKitWindowModel::SwapItemGuideItems(int32_t guideIndexA, int32_t itemIndexA, int32_t guideIndexB,
                                            int32_t itemIndexB)
{
    // Both names are copied out before the first write, because GetItemGuideItemName returns
    // pointers into the very strings that SetItemGuideItem clears and may move. Swapping slots 0
    // and 2 of a guide holding only "a" leaves two empty names followed by "a".
    char nameA[kSwapNameCapacity];
    char nameB[kSwapNameCapacity];
    StringCopy(nameA, sizeof(nameA), GetItemGuideItemName(guideIndexA, itemIndexA));
    StringCopy(nameB, sizeof(nameB), GetItemGuideItemName(guideIndexB, itemIndexB));
    SetItemGuideItem(guideIndexA, itemIndexA, nameB);
    SetItemGuideItem(guideIndexB, itemIndexB, nameA);
}

void HeroKitWindowModel::LoadDefaultItemGuides()
{
    QorHeroKitHelper::GetDefaultItemGuides(_heroName.GetBuffer(), _selectedHeroKit.itemGuides);
    // Read-only kits also get defaults for display through SelectPage, so the check comes first;
    // MarkSelectedHeroKitChanged would assert for them.
    if (CanEdit())
        MarkSelectedHeroKitChanged();
}

// Call this after the guides were replaced: ReadItemGuidesJson leaves the index alone, so index 2
// would point past the end of a single pasted guide.
void HeroKitWindowModel::ResetItemGuideSelection()
{
    if (_selectedHeroKit.itemGuides.IsEmpty())
        LoadDefaultItemGuides();
    _selectedHeroItemGuideIndex = _selectedHeroKit.itemGuides.IsEmpty() ? -1 : 0;
}

void HeroKitWindowModel::WriteItemGuidesJson(DynamicString& out) const
{
    rapidjson::Document document;
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    document.SetArray();
    for (const Qor::ItemGuide& guide : _selectedHeroKit.itemGuides)
    {
        rapidjson::Value object(rapidjson::kObjectType);
        object.AddMember("guideName", rapidjson::Value(guide.guideName.GetBuffer(), allocator), allocator);
        rapidjson::Value items(rapidjson::kArrayType);
        for (const DynamicString& name : guide.itemNames)
            items.PushBack(rapidjson::Value(name.GetBuffer(), allocator), allocator);
        // AddMember and PushBack move their value in RapidJSON and leave the source null, so items
        // must be filled before this line and object completed before it joins the document.
        object.AddMember("itemNames", items, allocator);
        document.PushBack(object, allocator);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    document.Accept(writer);
    out.Clear();
    out.Append(buffer.GetString());
}

bool HeroKitWindowModel::ReadItemGuidesJson(const char* text)
{
    const RapidJsonHelper::Context context{kJsonName};
    rapidjson::Document document;
    // The iterative parser keeps its state off the call stack, so deeply nested text does not
    // cause deep recursion.
    document.Parse<rapidjson::kParseIterativeFlag>(text != nullptr ? text : "");
    // Only an array of guide objects replaces the guides: anything else would lose them all.
    if (document.HasParseError() || !document.IsArray())
    {
        RapidJsonHelper::LogError(context, "value is not an Array");
        return false;
    }
    // A pass of its own before anything is cleared. It covers elements beyond the kept count too,
    // so a number in fifth place rejects the whole text.
    for (const rapidjson::Value& element : document.GetArray())
    {
        if (!element.IsObject())
        {
            RapidJsonHelper::LogError(context, "array element is not an Object");
            return false;
        }
    }
    const rapidjson::SizeType guideCount = document.Size();
    if (guideCount > static_cast<rapidjson::SizeType>(kMaxPastedGuideCount))
        RapidJsonHelper::LogError(context, "%u guides, of which the first %d are kept", guideCount,
                                  kMaxPastedGuideCount);
    // From here on the paste succeeds: a faulty field is logged and left empty, and its guide
    // stays.
    _selectedHeroKit.itemGuides.Clear();
    for (rapidjson::SizeType g = 0; g < guideCount && g < static_cast<rapidjson::SizeType>(kMaxPastedGuideCount); ++g)
    {
        const rapidjson::Value& element = document[g];
        Qor::ItemGuide& guide = _selectedHeroKit.itemGuides.PushBack();
        guide.guideName.Clear();
        guide.itemNames.Clear();
        const rapidjson::Value::ConstMemberIterator name = element.FindMember("guideName");
        if (name != element.MemberEnd())
        {
            if (name->value.IsString())
            {
                const char* nameText = name->value.GetString();
                const int32_t length = Utf8PrefixLength(nameText, kMaxGuideNameLength);
                // length is a byte offset, so this looks at the first byte after the prefix. A
                // name of 33 ASCII letters gives 32, finds the last letter there, and is logged
                // and cut.
                if (nameText[length] != '\0')
                    RapidJsonHelper::LogError(context, "a guide name is longer than %d characters and is cut",
                                              kMaxGuideNameLength);
                SetText(guide.guideName, nameText, length);
            }
            else
                RapidJsonHelper::LogError(context, "'%s' is not a String", "guideName");
        }
        const rapidjson::Value::ConstMemberIterator items = element.FindMember("itemNames");
        if (items == element.MemberEnd())
        {
            RapidJsonHelper::LogError(context, "value is not an Array");
            continue;
        }
        if (!items->value.IsArray())
        {
            RapidJsonHelper::LogError(context, "'%s' is not an Array", "itemNames");
            RapidJsonHelper::LogError(context, "value is not an Array");
            continue;
        }
        const rapidjson::SizeType itemCount = items->value.Size();
        if (itemCount > static_cast<rapidjson::SizeType>(MaxHeroItemGuideItemCount))
            RapidJsonHelper::LogError(context, "a guide of %u items, of which the first %d are kept", itemCount,
                                      MaxHeroItemGuideItemCount);
        for (rapidjson::SizeType i = 0;
             i < itemCount && i < static_cast<rapidjson::SizeType>(MaxHeroItemGuideItemCount); ++i)
        {
            // The slot is added before the type check so that later items keep their places: ["a",
            // 5, "b"] becomes "a", an empty slot, "b".
            DynamicString& itemName = guide.itemNames.PushBack();
            itemName.Clear();
            const rapidjson::Value& item = items->value[i];
            if (item.IsString())
                itemName.Append(item.GetString());
            else
                RapidJsonHelper::LogError(context, "array element is not a String");
        }
    }
    MarkSelectedHeroKitChanged();
    return true;
}
