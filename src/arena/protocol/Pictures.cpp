/*
 * Puts a placeholder into an image at once and swaps in the downloaded picture when it comes. Show
 * gives the image one PictureLoader, which later calls reuse, and whose "download" is set only
 * while a request is pending. OnUpdate polls that member, and ShowAvatarAndWait watches it to know
 * when to end.
 */
#include "arena/protocol/Pictures.h"

#include "arena/protocol/Addresses.h"
#include "engine/base/Log.h"
#include "engine/net/Web.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace qv::Pictures {
namespace {

/// Sits beside an image and waits for its picture. Unlike a routine, it carries on when the object is shown again.
class PictureLoader final : public Component {
public:
    void OnUpdate() override
    {
        if (!download || !download->IsDone())
            return;
        if (download->Failed())
            Log::Warning("picture: {}", download->Error());
        else if (const SpriteRef picture = SpriteRef::FromImageBytes(download->Text()))
            GetComponent<Image>()->sprite = picture;
        else
            Log::Warning("picture: not a usable image");
        // Cleared after a failure as well as a success, which is what ends the loop in
        // ShowAvatarAndWait.
        download.reset();
    }

    std::optional<WebRequest> download;
};

void Show(Image& image, const std::string& address, std::string_view placeholder)
{
    image.sprite = SpriteRef::Load(placeholder);
    Ref<PictureLoader> loader = image.GetComponent<PictureLoader>();
    if (!loader)
        loader = image.Object().AddComponent<PictureLoader>();
    // Dropped even when the new address is empty, so an earlier request cannot replace the
    // placeholder later.
    loader->download.reset();
    if (!address.empty())
        loader->download = Web::Get(address);
}

} // namespace

void ShowAvatar(Ref<Image> image, std::string_view avatar)
{
    Show(*image, Addresses::AvatarDownload(avatar), "icons/awards#avatar");
}

Routine ShowAvatarAndWait(Ref<Image> image, std::string avatar)
{
    ShowAvatar(image, avatar);
    const Ref<PictureLoader> loader = image->GetComponent<PictureLoader>();
    while (loader && loader->download)
        co_await NextStep();
}

void ShowFlag(Ref<Image> image, std::string_view country)
{
    Show(*image, Addresses::Flag(country), "ui/skin#inset");
}

} // namespace qv::Pictures
