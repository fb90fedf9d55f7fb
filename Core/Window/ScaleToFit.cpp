#include "Core/Window/ScaleToFit.h"

float ScaleToFit(const Size& size, const Size& target)
{
    if (size.width <= 0 || size.height <= 0 || target.width <= 0 || target.height <= 0)
        return 1.0f;
    const float width = static_cast<float>(size.width);
    const float height = static_cast<float>(size.height);
    const float targetWidth = static_cast<float>(target.width);
    const float targetHeight = static_cast<float>(target.height);
    if (width / height <= targetWidth / targetHeight)
        return targetHeight / height;
    return targetWidth / width;
}
