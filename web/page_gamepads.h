#pragma once

#include "controller_mapping.h"

namespace crumblet {

// The browser's game controllers played through the desktop's mapping. The page tells of each
// button and axis by the browser's own index as it changes, and of a controller gone; here they get
// the names the mapping knows them by.
class PageGamepads {
public:
    explicit PageGamepads(ControllerSink& sink) : mapping_(sink) {}

    // standard: the browser maps the controller's buttons to its standard layout.
    void button(int device, int index, bool standard, bool down);
    // An axis from -1 (left, up) to 1 (right, down).
    void axis(int device, int index, double value);
    void unplugged(int device) { mapping_.unplugged(device); }

private:
    ControllerMapping mapping_;
};

} // namespace crumblet
