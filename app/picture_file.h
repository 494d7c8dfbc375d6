#pragma once

#include "picture.h"

#include <string>

namespace crumblet {

// Reads a Windows bitmap file. Whatever keeps it from giving a whole picture (no such file, a
// folder, no permission, not a bitmap, cut short, too large to hold) gives a message naming it.
PictureLoad readBitmapFile(const std::string& fileName);

} // namespace crumblet
