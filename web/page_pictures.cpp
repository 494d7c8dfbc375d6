#include "page_pictures.h"

#include "page_calls.h"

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
    // TODO: the reasons below are the desktop reader's (app/picture_file.cpp); one home for both.
    const auto failure = [&fileName](Text why) {
        return PictureLoad{std::nullopt,
                           Text(gameText("GameText", "画像ファイル \"%1\" を開けません: %2"), {fileName, std::move(why)})};
    };
    switch (crumblet_page_file_state(fileName.c_str())) {
    case 0: return failure(Text(gameText("GameText", "ファイルが見つかりません。")));
    case 1: break;
    default: return failure(Text(gameText("GameText", "ビットマップとして読み込めません。")));
    }
    std::optional<Surface> surface = pageSurface(fileName.c_str());
    if (!surface)
        return failure(Text(gameText("GameText", "ビットマップとして読み込めません。")));
    return {std::move(surface), {}};
}

} // namespace crumblet
