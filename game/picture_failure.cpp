/*
 * Words picture-file failures as Text; pictureNotOpened puts the file name and a reason, itself a
 * Text, into one message.
 */
#include "picture_failure.h"

#include <utility>

namespace crumblet {

Text pictureNotOpened(const std::string& fileName, Text why)
{
    return Text(gameText("GameText", "画像ファイル \"%1\" を開けません: %2"), {fileName, std::move(why)});
}

Text pictureFileMissing() { return Text(gameText("GameText", "ファイルが見つかりません。")); }

Text pictureNotABitmap() { return Text(gameText("GameText", "ビットマップとして読み込めません。")); }

} // namespace crumblet
