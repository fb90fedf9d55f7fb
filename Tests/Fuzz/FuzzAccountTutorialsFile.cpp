/*
 * Parses the input as saved tutorials, saves them and parses that result into a second object,
 * then compares flags and text. The comparison starts from the first save, since the input itself
 * may be malformed.
 */
#include "Fuzz/FuzzAccountTutorialsFile.h"

#include "Fuzz/FuzzCheck.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/Resources/QorAccountTutorials.h"

#include <cstring>
#include <string>

void FuzzAccountTutorialsFile(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    // The copy adds the terminator that data lacks.
    const std::string text(reinterpret_cast<const char*>(data), size);
    QorClient client;
    QorAccountTutorials tutorials(client);
    tutorials.Parse(text.c_str());
    const DynamicString saved = tutorials.ToJson();
    QorAccountTutorials reloaded(client);
    reloaded.Parse(saved);
    for (int32_t i = 0; i < Qor::kTutorialTypeCount; ++i)
    {
        const Qor::TutorialType type = static_cast<Qor::TutorialType>(i);
        FUZZ_CHECK(reloaded.HasCompletedTutorial(type) == tutorials.HasCompletedTutorial(type));
    }
    FUZZ_CHECK(std::strcmp(reloaded.ToJson(), saved) == 0);
}
