#!/usr/bin/env python3
"""A game controller made through /dev/uinput, as the kernel shows a real one: a d-pad, the four face
buttons and a stick. Plugged in, it waits for the controller's readers to find it, then plays the
steps given, and is unplugged at the end.

  virtual_controller.py STEP...   each STEP is one of
      press:NAME    release:NAME    wait:SECONDS    unplug
  NAME: dpad-left dpad-right dpad-up dpad-down south east west north
"""
import fcntl
import os
import struct
import sys
import time

EV_SYN, EV_KEY, EV_ABS = 0, 1, 3
BUTTONS = {"south": 0x130, "east": 0x131, "north": 0x133, "west": 0x134,
           "dpad-up": 0x220, "dpad-down": 0x221, "dpad-left": 0x222, "dpad-right": 0x223}
ABS_X, ABS_Y = 0, 1
UI_SET_EVBIT, UI_SET_KEYBIT, UI_SET_ABSBIT = 0x40045564, 0x40045565, 0x40045567
UI_DEV_CREATE, UI_DEV_DESTROY = 0x5501, 0x5502
BUS_USB = 3


def plug():
    fd = os.open("/dev/uinput", os.O_WRONLY | os.O_NONBLOCK)
    for ev in (EV_KEY, EV_ABS):
        fcntl.ioctl(fd, UI_SET_EVBIT, ev)
    for code in BUTTONS.values():
        fcntl.ioctl(fd, UI_SET_KEYBIT, code)
    absmax, absmin = [0] * 64, [0] * 64
    for axis in (ABS_X, ABS_Y):
        fcntl.ioctl(fd, UI_SET_ABSBIT, axis)
        absmax[axis], absmin[axis] = 32767, -32768
    # A make no mapping database knows: its buttons arrive by their kernel names.
    setup = struct.pack("80sHHHHI64i64i64i64i", b"Crumblet test controller", BUS_USB, 0x1209, 0xc7b1, 1, 0,
                        *absmax, *absmin, *([0] * 64), *([0] * 64))
    os.write(fd, setup)
    fcntl.ioctl(fd, UI_DEV_CREATE)
    return fd


def send(fd, kind, code, value):
    now = time.time()
    sec, usec = int(now), int((now % 1) * 1_000_000)
    os.write(fd, struct.pack("qqHHi", sec, usec, kind, code, value))
    os.write(fd, struct.pack("qqHHi", sec, usec, EV_SYN, 0, 0))


def main(steps):
    fd = plug()
    time.sleep(1.5)  # udev and the game's reader find it
    try:
        for step in steps:
            what, _, arg = step.partition(":")
            if what in ("press", "release"):
                send(fd, EV_KEY, BUTTONS[arg], 1 if what == "press" else 0)
            elif what == "wait":
                time.sleep(float(arg))
            elif what == "unplug":
                break
            else:
                sys.exit(f"unknown step {step}")
    finally:
        fcntl.ioctl(fd, UI_DEV_DESTROY)
        os.close(fd)


if __name__ == "__main__":
    main(sys.argv[1:])
