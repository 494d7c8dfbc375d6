#pragma once

#include "game.h"

namespace crumblet {

// Reads a Windows bitmap file; a missing or unreadable file gives a message that names it.
PictureLoad readBitmapFile(const std::string& fileName);

} // namespace crumblet
