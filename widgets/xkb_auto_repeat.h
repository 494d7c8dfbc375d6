#pragma once

// The keyboard extension's header names a struct member "explicit", which C++ cannot compile: its
// one request this program makes is written in C.

#include <xcb/xcb.h>

#ifdef __cplusplus
extern "C" {
#endif

// Sets detectable auto-repeat for the connection; non-zero when the server granted it.
int xkbDetectableAutoRepeat(xcb_connection_t* connection);

#ifdef __cplusplus
}
#endif
