#pragma once

#include "pictures.h"

#include <QImage>
#include <QString>

namespace crumblet {

// The pictures built into the program.
Pictures loadPictures();

// One built-in picture by name ("p1", "it3", "status_it6" …), as drawn.
QImage resourceImage(const QString& name);

// A picture in the game's pixel layout.
Surface toSurface(const QImage& image);

// The back buffer seen as an image, without a copy: valid while the surface is unchanged in size.
QImage asImage(const Surface& surface);

} // namespace crumblet
