#pragma once

#include "controller_mapping.h"

#include <map>
#include <memory>

struct _ManetteMonitor;
struct _ManetteDevice;
union _ManetteEvent;

namespace crumblet {

// The game controllers plugged in at start and later, read by libmanette (evdev, hot-plugging, and
// the community database that gives each make's buttons their standard names) and played as the
// keypad into the sink through their mapping as their events come. The library watches and reads
// through sources on GLib's main loop, which the toolkit's event loop runs on Linux: nothing polls,
// and nothing wakes while no controller is plugged in or touched.
class ManetteControllers {
public:
    explicit ManetteControllers(ControllerSink& sink);
    ~ManetteControllers();
    ManetteControllers(const ManetteControllers&) = delete;
    ManetteControllers& operator=(const ManetteControllers&) = delete;

private:
    static void connected(_ManetteMonitor*, _ManetteDevice* device, void* self);
    static void disconnected(_ManetteMonitor*, _ManetteDevice* device, void* self);
    static void button(_ManetteDevice* device, _ManetteEvent* event, void* self);
    static void axis(_ManetteDevice* device, _ManetteEvent* event, void* self);
    static void hat(_ManetteDevice* device, _ManetteEvent* event, void* self);
    void plug(_ManetteDevice* device);
    int numberOf(_ManetteDevice* device) const;

    ControllerMapping mapping_;
    _ManetteMonitor* monitor_ = nullptr;
    std::map<_ManetteDevice*, int> devices_; // each controller by the number it plays under
    int nextNumber_ = 0;
};

// The controllers read and played into the sink from now on; none, said on the error stream, where
// the toolkit's event loop is not GLib's (Qt built without it, or QT_NO_GLIB set).
std::unique_ptr<ManetteControllers> readControllers(ControllerSink& sink);

} // namespace crumblet
