/*
 * Keeps the ignored ids in memory and turns them into decimal JSON strings and back, with
 * AccountIdText and ParseAccountId as the two halves of that conversion. Adding and removing log
 * the request first, refuse it unless the matching Can... method agrees, and otherwise change the
 * list and set isChanged. Load and Save pass the text between the cloud file and Parse or ToJson
 * and leave isChanged alone.
 */
#include "Game/Core/IgnoreList.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamCloudText.h"

#include <charconv>
#include <cinttypes>
#include <cstddef>

namespace
{
// The longest value, -9223372036854775808, takes 20 characters, so 32 leave room for it and the
// closing zero.
FixedString<32> AccountIdText(int64_t accountId)
{
    return FixedString<32>("%" PRId64, accountId);
}

// The whole text (length bytes, which may hold a zero) as a signed decimal: an optional "-" and
// digits only, within 64 bits.
bool ParseAccountId(const char* text, size_t length, int64_t& accountId)
{
    const char* end = text + length;
    const std::from_chars_result result = std::from_chars(text, end, accountId);
    // Both tests are needed: "12x" yields 12 without an error, but ptr stops at the x. An empty
    // text or a number beyond 64 bits sets ec instead.
    return result.ec == std::errc() && result.ptr == end;
}
}

void IgnoreList::AddAccountToIgnore(int64_t accountId)
{
    OUTPUT_PRINT("IgnoreList::AddAccountToIgnore : %s", AccountIdText(accountId).GetBuffer());
    if (!ASSERT_AS(CanAddAccountToIgnore(accountId), "CanAddAccountToIgnore(accountId)"))
        return;
    ignoredAccountIds.PushBack(accountId);
    isChanged = true;
}

bool IgnoreList::CanAddAccountToIgnore(int64_t accountId) const
{
    // Without Steam the own id counts as 0, which excludes nobody further, since 0 is refused
    // anyway. The cast below lets a signed id match its unsigned form.
    const uint64_t ownId = g_steam != nullptr ? g_steam->GetUserId() : 0;
    return accountId != 0 && static_cast<uint64_t>(accountId) != ownId && !IsIgnored(accountId);
}

void IgnoreList::RemoveAccountToIgnore(int64_t accountId)
{
    OUTPUT_PRINT("IgnoreList::RemoveAccountToIgnore : %s", AccountIdText(accountId).GetBuffer());
    if (!ASSERT_AS(CanRemoveAccountToIgnore(accountId), "CanRemoveAccountToIgnore(accountId)"))
        return;
    ignoredAccountIds.Remove(accountId);
    isChanged = true;
}

void IgnoreList::Load()
{
    ignoredAccountIds.Clear();
    DynamicString text;
    ReadSteamCloudText(kFileName, text);
    if (!text.IsEmpty())
        Parse(text);
}

void IgnoreList::Save()
{
    WriteSteamCloudText(kFileName, ToJson());
}

void IgnoreList::Parse(const char* text)
{
    ignoredAccountIds.Clear();
    RapidJsonStringParser parser("IgnoreList");
    RapidJsonParsedValue root = parser.Parse(text);
    RapidJsonParsedValue array(parser);
    parser.GetArray(root, "ignoredAccountIds", array);
    for (const rapidjson::Value& element : array.value.GetArray())
    {
        if (!element.IsString())
        {
            RapidJsonHelper::LogError(parser.Context(), "array element is not a String");
            continue;
        }
        const char* idText = element.GetString();
        // An empty text is passed over without a log line; ParseAccountId would refuse it and have
        // it logged.
        if (element.GetStringLength() == 0)
            continue;
        int64_t accountId = 0;
        if (!ParseAccountId(idText, element.GetStringLength(), accountId))
        {
            RapidJsonHelper::LogError(parser.Context(), "'%s' is not an account id", idText);
            continue;
        }
        ignoredAccountIds.PushBack(accountId);
    }
}

DynamicString IgnoreList::ToJson()
{
    RapidJsonStringBuilder builder;
    rapidjson::Value array(rapidjson::kArrayType);
    // The Value constructor with an allocator copies the text, which is needed because
    // AccountIdText returns a temporary that ends with the statement.
    for (const int64_t accountId : ignoredAccountIds)
        array.PushBack(rapidjson::Value(AccountIdText(accountId).GetBuffer(), builder.GetAllocator()),
                       builder.GetAllocator());
    builder.AddValue("ignoredAccountIds", array);
    builder.Finalize();
    DynamicString text;
    text.Append(builder.GetString());
    return text;
}
