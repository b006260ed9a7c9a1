#pragma once

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

#include <string_view>

namespace qv {

class Image;

/// Downloads the arena's pictures into images, active or not. An image keeps its size, and shows a placeholder until
/// its picture has come, or for good if none does. Only the last request for an image counts.
namespace Pictures {

/// `avatar` is a record's avatar address.
void ShowAvatar(Ref<Image> image, std::string_view avatar);
/// The same, and ends when the picture is there, or has failed to come. The image must be active.
Routine ShowAvatarAndWait(Ref<Image> image, std::string avatar);
/// `country` is a record's two-letter code.
void ShowFlag(Ref<Image> image, std::string_view country);

} // namespace Pictures
} // namespace qv
