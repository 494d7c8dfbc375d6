#pragma once

#include "pictures.h"

namespace crumblet::test {

// Pictures of the real sizes, each in its own colour with a transparent (black) corner pixel and a
// near-black pixel, so a test can tell which picture landed where. Built without the toolkit.
Pictures makeTestPictures();

} // namespace crumblet::test
