/*
 * Turns pictures held by the page into Surface values for the game. Both entry points end in
 * pageSurface, which copies the pixels crumblet_page_picture hands over and then frees them. A
 * sprite the page lacks becomes a default Picture, while readPageFile checks the file's state
 * first so that a failure carries its reason.
 */
#include "page_pictures.h"

#include "page_calls.h"
#include "picture_failure.h"

#include <cstdlib>
#include <memory>

namespace crumblet {

namespace {

std::optional<Surface> pageSurface(const char* name)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<std::uint32_t, decltype(&std::free)> pixels(crumblet_page_picture(name, &width, &height),
                                                                     &std::free);
    if (!pixels)
        return std::nullopt;
    Surface surface(width, height);
    surface.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return surface;
}

Picture load(const char* name)
{
    std::optional<Surface> surface = pageSurface(name);
    return surface ? Picture(std::move(*surface)) : Picture();
}

} // namespace

Pictures pagePictures() { return loadPictures(load); }

PictureLoad readPageFile(const std::string& fileName)
{
    switch (crumblet_page_file_state(fileName.c_str())) {
    case 0: return {std::nullopt, pictureNotOpened(fileName, pictureFileMissing())};
    case 1: break;
    // States other than 0 and 1 give the same reason as a file in state 1 whose pixels turn out to
    // be unavailable below.
    default: return {std::nullopt, pictureNotOpened(fileName, pictureNotABitmap())};
    }
    std::optional<Surface> surface = pageSurface(fileName.c_str());
    if (!surface)
        return {std::nullopt, pictureNotOpened(fileName, pictureNotABitmap())};
    return {std::move(surface), {}};
}

} // namespace crumblet
