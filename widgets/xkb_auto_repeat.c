/*
 * Makes a single keyboard extension request and waits for the server's answer.
 */
#include "xkb_auto_repeat.h"

#include <stdint.h>
#include <stdlib.h>
#include <xcb/xkb.h>

int xkbDetectableAutoRepeat(xcb_connection_t* connection)
{
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(
        connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), NULL);
    /* No reply counts as refused, and free accepts the null. */
    const int granted = reply && (reply->value & flag) != 0;
    free(reply);
    return granted;
}
