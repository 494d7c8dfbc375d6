#pragma once

#include "text.h"

#include <string>

namespace crumblet {

// Why a picture file gave no picture, in the words every front end uses for it.
Text pictureNotOpened(const std::string& fileName, Text why);
Text pictureFileMissing();
Text pictureNotABitmap();

} // namespace crumblet
