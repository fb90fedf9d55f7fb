/*
 * Keeps one completion flag per tutorial type, loaded from the cloud file and set later when the
 * service answers Ok. A registration passes the type check and the flag check before its request
 * goes out, and sending alone changes no flag. The answer first hands its good changes to the
 * account, then sets the flag and isChanged, then raises a signal. Flags are indexed by the enum's
 * integer value, so a type from a caller, an answer or the file is range-checked before it touches
 * the array.
 */
#include "Game/Qor/Resources/QorAccountTutorials.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/RegisterCompletedTutorialRequest.h"
#include "Game/Qor/Generated/RegisterCompletedTutorialResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Steam/SteamCloudText.h"

QorAccountTutorials::QorAccountTutorials(QorClient& owner)
    : client(owner)
{
}

// A true result lets the caller index hasCompletedTutorial directly. Invalid is tested first so
// that it is reported with its own message; after that 0 and 1 pass, and 2 or a negative value
// does not.
bool QorAccountTutorials::IsTypeKnown(Qor::TutorialType tutorialType)
{
    if (!ASSERT_AS(tutorialType != Qor::TutorialType::Invalid, "tutorialType != Qor::TutorialType::Invalid"))
        return false;
    return ASSERT_AS(Qor::kTutorialTypeCount > static_cast<int32_t>(tutorialType) &&
                         static_cast<int32_t>(tutorialType) >= 0,
                     "IsIndexValid(i)");
}

bool QorAccountTutorials::HasCompletedAllTutorials() const
{
    for (int32_t i = 0; i < Qor::kTutorialTypeCount; ++i)
    {
        if (!hasCompletedTutorial[i])
            return false;
    }
    return true;
}

bool QorAccountTutorials::HasCompletedTutorial(Qor::TutorialType tutorialType) const
{
    const int32_t i = static_cast<int32_t>(tutorialType);
    // The range test must come first, because the index is taken straight from the caller. A type
    // outside the array simply counts as not completed, without the assertion that the
    // registration methods raise.
    return hasCompletedTutorial.IsIndexValid(i) && hasCompletedTutorial[i];
}

bool QorAccountTutorials::RegisterCompletedTutorialIfNotCompleted(Qor::TutorialType tutorialType)
{
    if (!IsTypeKnown(tutorialType))
        return false;
    // A completed tutorial is an ordinary case here and returns quietly; calling
    // RegisterCompletedTutorial directly for one asserts.
    if (hasCompletedTutorial[static_cast<int32_t>(tutorialType)])
        return false;
    return RegisterCompletedTutorial(tutorialType);
}

bool QorAccountTutorials::RegisterCompletedTutorial(Qor::TutorialType tutorialType)
{
    if (!IsTypeKnown(tutorialType))
        return false;
    if (!ASSERT_AS(!hasCompletedTutorial[static_cast<int32_t>(tutorialType)],
                   "!_hasCompletedTutorial.At(tutorialType)"))
        return false;
    Qor::RegisterCompletedTutorialRequest request;
    request.tutorialType = tutorialType;
    // The flag stays clear until an Ok answer arrives, so a lost or refused registration can be
    // sent again.
    return client.SendRequest(request);
}

void QorAccountTutorials::OnRegisterCompletedTutorialResponse(const Qor::RegisterCompletedTutorialResponse& response)
{
    const int32_t i = static_cast<int32_t>(response.tutorialType);
    // The type comes from the service: one outside the two is reported and sets no flag.
    const bool isKnown = ASSERT_AS(hasCompletedTutorial.IsIndexValid(i), "false");
    OUTPUT_PRINT("OnRegisterCompletedTutorialResponse { TutorialType:%s , StatusCode:%s }",
                 isKnown ? ToString(response.tutorialType) : "", NameOrEmpty(response.statusCode));
    if (response.statusCode == Qor::StatusCode::Ok)
    {
        // The account raises AccountChanged inside this call, before the flag is set. A listener
        // to that signal still sees the tutorial as not completed; one that waits for
        // TutorialCompletionRegistered sees the flag set.
        client.Account().ApplyGoodChanges(response.goodChanges);
        if (isKnown)
        {
            hasCompletedTutorial[i] = true;
            isChanged = true;
        }
    }
    QorSignal signal(QorSignalType::TutorialCompletionRegistered);
    // The signal only points at the response's list, so a listener that needs the changes later
    // must copy them.
    signal.goodChanges = &response.goodChanges;
    QorClient::Raise(signal);
}

void QorAccountTutorials::LoadFile()
{
    // Cleared here as well as in Parse, because an empty text never reaches Parse and the old
    // flags would otherwise survive the load.
    for (int32_t i = 0; i < Qor::kTutorialTypeCount; ++i)
        hasCompletedTutorial[i] = false;
    DynamicString text;
    ReadSteamCloudText(kFileName, kMaxFileBytes, text);
    if (!text.IsEmpty())
        Parse(text);
}

void QorAccountTutorials::SaveFile()
{
    WriteSteamCloudText(kFileName, ToJson());
}

void QorAccountTutorials::Parse(const char* text)
{
    for (int32_t i = 0; i < Qor::kTutorialTypeCount; ++i)
        hasCompletedTutorial[i] = false;
    RapidJsonStringParser parser("QorAccountTutorials");
    RapidJsonParsedValue root = parser.Parse(text);
    // A missing version reads as 0, which differs from 2, so such a file also loads nothing and
    // the flags stay cleared.
    if (parser.GetIntOrZero(root, "version") != kFileVersion)
    {
        OUTPUT_PRINT("QorAccountTutorials found mismatched version. Not loading old state...");
        return;
    }
    RapidJsonParsedValue array(parser);
    parser.GetArray(root, "completedTutorials", array);
    for (const rapidjson::Value& element : array.value.GetArray())
    {
        const char* name = "";
        if (element.IsString())
            name = element.GetString();
        else
            RapidJsonHelper::LogError(parser.Context(), "array element is not a String");
        const int32_t i = static_cast<int32_t>(FromString<Qor::TutorialType>(name));
        // Names that give no index within the flags are skipped, and a name listed twice just sets
        // the same flag again.
        if (hasCompletedTutorial.IsIndexValid(i))
            hasCompletedTutorial[i] = true;
    }
}

DynamicString QorAccountTutorials::ToJson() const
{
    RapidJsonStringBuilder builder;
    builder.AddInt("version", kFileVersion);
    rapidjson::Value array(rapidjson::kArrayType);
    for (int32_t i = 0; i < Qor::kTutorialTypeCount; ++i)
    {
        // StringRef stores a pointer and copies nothing, so the text from ToString has to stay
        // alive until the builder has written the document.
        if (hasCompletedTutorial[i])
            array.PushBack(rapidjson::StringRef(ToString(static_cast<Qor::TutorialType>(i))), builder.GetAllocator());
    }
    builder.AddValue("completedTutorials", array);
    builder.Finalize();
    DynamicString text;
    text.Append(builder.GetString());
    return text;
}
