#pragma once

namespace crumblet {

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
};

} // namespace crumblet
