#pragma once

#include "picture.h"
#include "pictures.h"

namespace crumblet {

// The sprites as the page decoded them from the same PNG files the desktop builds in.
Pictures pagePictures();

// A picture file beside the page, fetched and decoded by the page before the game starts; a file
// missing or unreadable gives the reason the desktop gives.
PictureLoad readPageFile(const std::string& fileName);

} // namespace crumblet
