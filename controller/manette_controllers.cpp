/*
 * Feeds libmanette's signals into the controller mapping. The constructor subscribes to the
 * monitor and plugs in the devices it already lists; each plugged device gets a number and its own
 * signal handlers. An event arrives in a static handler, which recovers the object from the user
 * data, translates the evdev code to a standard name and passes it on under that number.
 * Disconnecting a device undoes this and lets go of what it held.
 */
#include "manette_controllers.h"

#include <QAbstractEventDispatcher>

#include <libmanette.h>
#include <linux/input-event-codes.h>

#include <iostream>
#include <utility>

namespace crumblet {

namespace {

constexpr std::pair<guint16, PadButton> kButtons[] = {
    {BTN_DPAD_LEFT, PadButton::DpadLeft}, {BTN_DPAD_RIGHT, PadButton::DpadRight}, {BTN_DPAD_UP, PadButton::DpadUp},
    {BTN_DPAD_DOWN, PadButton::DpadDown}, {BTN_SOUTH, PadButton::South},          {BTN_EAST, PadButton::East},
    {BTN_WEST, PadButton::West},          {BTN_NORTH, PadButton::North},
};

constexpr std::pair<guint16, PadAxis> kAxes[] = {
    {ABS_X, PadAxis::LeftX},
    {ABS_Y, PadAxis::LeftY},
    {ABS_HAT0X, PadAxis::HatX},
    {ABS_HAT0Y, PadAxis::HatY},
};

// The first matching row wins; a code in no row gives `other`, for which the mapping has no
// binding, so the event does nothing.
template <class Table, class Name>
Name named(const Table& table, guint16 code, Name other)
{
    for (const auto& [c, name] : table)
        if (c == code)
            return name;
    return other;
}

// Whether the toolkit's event loop runs GLib's main loop; without it the library reads nothing.
bool loopRunsGlib()
{
    // There is no dispatcher until the application object exists, so controllers asked for earlier
    // come back as null.
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

} // namespace

ManetteControllers::ManetteControllers(ControllerSink& sink) : mapping_(sink), monitor_(manette_monitor_new())
{
    g_signal_connect(monitor_, "device-connected", G_CALLBACK(&ManetteControllers::connected), this);
    g_signal_connect(monitor_, "device-disconnected", G_CALLBACK(&ManetteControllers::disconnected), this);
    // The signals tell only of later arrivals; controllers already plugged in are walked here.
    ManetteMonitorIter* it = manette_monitor_iterate(monitor_);
    ManetteDevice* device = nullptr;
    while (manette_monitor_iter_next(it, &device))
        plug(device);
    manette_monitor_iter_free(it);
}

ManetteControllers::~ManetteControllers()
{
    // The handlers carry a bare `this`, and a device may live on by references held elsewhere, so
    // they are disconnected first.
    for (const auto& [device, number] : devices_)
        g_signal_handlers_disconnect_by_data(device, this);
    g_signal_handlers_disconnect_by_data(monitor_, this);
    g_object_unref(monitor_);
}

std::unique_ptr<ManetteControllers> readControllers(ControllerSink& sink)
{
    if (loopRunsGlib())
        return std::make_unique<ManetteControllers>(sink);
    std::cerr << "crumblet: game controllers are not read: Qt's event loop does not run GLib's here\n";
    return nullptr;
}

void ManetteControllers::plug(ManetteDevice* device)
{
    // Numbers only count up: controller 0, pulled out and put back, plays as 1 if no other came
    // between.
    devices_[device] = nextNumber_++;
    g_signal_connect(device, "button-press-event", G_CALLBACK(&ManetteControllers::button), this);
    g_signal_connect(device, "button-release-event", G_CALLBACK(&ManetteControllers::button), this);
    g_signal_connect(device, "absolute-axis-event", G_CALLBACK(&ManetteControllers::axis), this);
    g_signal_connect(device, "hat-axis-event", G_CALLBACK(&ManetteControllers::hat), this);
}

int ManetteControllers::numberOf(ManetteDevice* device) const
{
    const auto it = devices_.find(device);
    return it == devices_.end() ? -1 : it->second;
}

void ManetteControllers::connected(ManetteMonitor*, ManetteDevice* device, void* self)
{
    static_cast<ManetteControllers*>(self)->plug(device);
}

void ManetteControllers::disconnected(ManetteMonitor*, ManetteDevice* device, void* self)
{
    auto& controllers = *static_cast<ManetteControllers*>(self);
    const auto it = controllers.devices_.find(device);
    if (it == controllers.devices_.end())
        return;
    g_signal_handlers_disconnect_by_data(device, self);
    // The number is copied before the erase invalidates `it`. The mapping then sends controlUp for
    // each control still held; without that, a walk under way at the unplugging would get no
    // release.
    const int number = it->second;
    controllers.devices_.erase(it);
    controllers.mapping_.unplugged(number);
}

void ManetteControllers::button(ManetteDevice* device, ManetteEvent* event, void* self)
{
    auto& controllers = *static_cast<ManetteControllers*>(self);
    guint16 code = 0;
    // Press and release share this handler: the event's type tells them apart.
    if (manette_event_get_button(event, &code))
        controllers.mapping_.button(controllers.numberOf(device), named(kButtons, code, PadButton::Other),
                                    manette_event_get_event_type(event) == MANETTE_EVENT_BUTTON_PRESS);
}

void ManetteControllers::axis(ManetteDevice* device, ManetteEvent* event, void* self)
{
    auto& controllers = *static_cast<ManetteControllers*>(self);
    guint16 code = 0;
    double value = 0;
    if (manette_event_get_absolute(event, &code, &value))
        controllers.mapping_.axis(controllers.numberOf(device), named(kAxes, code, PadAxis::Other), value);
}

void ManetteControllers::hat(ManetteDevice* device, ManetteEvent* event, void* self)
{
    auto& controllers = *static_cast<ManetteControllers*>(self);
    guint16 code = 0;
    gint8 value = 0;
    // A hat gives -1, 0 or 1, so it is either past the mapping's 0.4 threshold or at rest: -1 on
    // ABS_HAT0X holds Numpad4, 0 lets it go.
    if (manette_event_get_hat(event, &code, &value))
        controllers.mapping_.axis(controllers.numberOf(device), named(kAxes, code, PadAxis::Other), value);
}

} // namespace crumblet
