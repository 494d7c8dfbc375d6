#!/usr/bin/python3
"""Reads the running game for the end-to-end frame test.

  frame   compares a screenshot of the main window with the pictures it is composed of
  status  reads the status window's texts through AT-SPI
  close   asks the main window to close, as a window manager's close button does

Exits 1 with the first mismatches on stdout when a check fails.
"""
import argparse
import ctypes
import subprocess
import sys
import time

CLIENT_W, CLIENT_H = 632, 453
FENCE_TOP = 356
PAD = (552, 360, 80, 92)  # left, top, width, height of the pad panel
PLAYER = (146, 324)
BLACK = b"\0\0\0"
SHOWN = 10  # mismatches printed per check


class Image:
    def __init__(self, path):
        self.path = path
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True,
                             timeout=20).stdout
        fields, pos = [], 0
        while len(fields) < 4:  # P6, width, height, maximum; then one whitespace byte
            while ppm[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not ppm[pos:pos + 1].isspace():
                pos += 1
            fields.append(ppm[start:pos])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError(f"{path}: unexpected image format {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1:pos + 1 + 3 * self.width * self.height]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i:i + 3]


class Check:
    """One named comparison: counts compared pixels and keeps the first mismatches."""

    def __init__(self, name):
        self.name, self.compared, self.mismatches = name, 0, []

    def expect(self, x, y, want, got):
        self.compared += 1
        if want != got:
            self.mismatches.append((x, y, tuple(want), tuple(got)))

    def report(self):
        if not self.mismatches:
            return True
        print(f"FAIL {self.name}: {len(self.mismatches)} of {self.compared} pixels differ; first ones "
              "(client x, y: expected -> got):")
        for x, y, want, got in self.mismatches[:SHOWN]:
            print(f"  ({x}, {y}): {want} -> {got}")
        return False


def in_pad(x, y):
    left, top, w, h = PAD
    return left <= x < left + w and top <= y < top + h


def fence_band(saku, bimg, x, y):
    """What the composed frame holds at a point of the fence band: the fence where it is not black, else the background."""
    fy = y - FENCE_TOP
    if fy < saku.height and x < saku.width:
        s = saku.at(x, fy)
        if s != BLACK:
            return s, True
    return bimg.at(x, y), False


def check_frame(args):
    shot, bimg = Image(args.shot), Image(args.bimg)
    saku, p1 = Image(f"{args.pictures}/saku.png"), Image(f"{args.pictures}/p1.png")
    ox, oy = args.origin
    if ox < 0 or oy < 0 or ox + CLIENT_W > shot.width or oy + CLIENT_H > shot.height:
        print(f"FAIL the main window at {ox},{oy} is not wholly on the {shot.width}x{shot.height} screen")
        return False
    if bimg.width < CLIENT_W or bimg.height < CLIENT_H:
        print(f"FAIL the background {args.bimg} is {bimg.width}x{bimg.height}, smaller than the window")
        return False

    def screen(x, y):
        return shot.at(ox + x, oy + y)

    # Below the sprites' line only the fence and the background are drawn, the fence last.
    fence = Check("fence (its picture wherever that is not black)")
    background = Check("background where the fence is black (between the posts)")
    for y in range(FENCE_TOP, CLIENT_H):
        for x in range(CLIENT_W):
            if not in_pad(x, y):
                want, opaque = fence_band(saku, bimg, x, y)
                (fence if opaque else background).expect(x, y, want, screen(x, y))
    if fence.compared == 0 or background.compared == 0:
        print(f"FAIL nothing to compare: {fence.compared} fence and {background.compared} background pixels")
        return False

    # The pad panel is a child window on top of the frame: its pixels are its own, not the frame's.
    left, top, w, h = PAD
    covered = sum(screen(x, y) != fence_band(saku, bimg, x, y)[0]
                  for y in range(top, top + h) for x in range(left, left + w))
    pad_ok = covered >= 0.9 * w * h
    if not pad_ok:
        print(f"FAIL pad panel: only {covered} of {w * h} pixels at {PAD[:2]} differ from the frame beneath")

    # The player is drawn after the breads and the rival, so its opaque pixels show exactly.
    player = Check(f"player p1 at {PLAYER}")
    for y in range(p1.height):
        for x in range(p1.width):
            if p1.at(x, y) != BLACK:
                player.expect(PLAYER[0] + x, PLAYER[1] + y, p1.at(x, y), screen(PLAYER[0] + x, PLAYER[1] + y))

    ok = all([fence.report(), background.report(), pad_ok, player.report()])
    if ok:
        print(f"frame ok: fence {fence.compared} px, background {background.compared} px, "
              f"pad {covered} px covered, player {player.compared} px")
    return ok


def app_windows(pid):
    """The top-level windows of the process on the accessibility bus."""
    import pyatspi
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.get_process_id() == pid), None)
    return [w for w in app if w] if app else []


def extents(acc):
    import pyatspi
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labels_by_place(window):
    """The texts of a window's labels, by their top-left corner in the window."""
    import pyatspi
    wx, wy, _, _ = extents(window)
    return {(lx - wx, ly - wy): label.name for label in descendants(window)
            if label.getRole() == pyatspi.ROLE_LABEL for lx, ly, _, _ in [extents(label)]}


def until(deadline, look):
    """Calls look() until it returns (True, what) or the time is up; the tree changes while it is read."""
    seen = "nothing read yet"
    while True:
        try:
            done, seen = look()
            if done:
                return True, seen
        except Exception as e:  # noqa: BLE001 - a window that vanishes mid-read
            seen = f"reading the accessibility tree failed: {e}"
        if time.monotonic() > deadline:
            return False, seen
        time.sleep(0.2)


def check_status(args):
    # The labels are told apart by their place in the window's layout.
    wanted = {(8, 245): ("lebel", f"レベル：{args.level}"), (124, 216): ("Label11", args.stamina)}

    def look():
        window = next((w for w in app_windows(args.pid) if w.name == "ステータス"), None)
        if not window:
            return False, "no window \"ステータス\""
        _, _, ww, wh = extents(window)
        found = labels_by_place(window)
        got = {pos: found.get(pos) for pos in wanted}
        seen = (f"window \"ステータス\" {ww}x{wh}; labels at the expected places: "
                + ", ".join(f"{wanted[p][0]} {p}: {got[p]!r}" for p in wanted))
        return (ww, wh) == (170, 261) and all(got[p] == wanted[p][1] for p in wanted), seen

    ok, seen = until(time.monotonic() + args.wait, look)
    if ok:
        print(f"status ok: {seen}")
    else:
        want = ", ".join(f"{name} {text!r}" for name, text in wanted.values())
        print(f"FAIL status window (want 170x261, {want}): {seen}")
    return ok


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def close_window(args):
    """Sends WM_DELETE_WINDOW: the close a user asks for, not a kill."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        print("FAIL cannot open the X display")
        return False
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = args.window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    sent = x11.XSendEvent(display, args.window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)
    return sent != 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    frame = sub.add_parser("frame")
    frame.add_argument("--shot", required=True)
    frame.add_argument("--origin", required=True, type=lambda s: tuple(int(v) for v in s.split(",")),
                       help="the main window's client origin on the screen, x,y")
    frame.add_argument("--bimg", required=True)
    frame.add_argument("--pictures", required=True)
    status = sub.add_parser("status")
    status.add_argument("--pid", required=True, type=int)
    status.add_argument("--level", required=True)
    status.add_argument("--stamina", required=True)
    status.add_argument("--wait", type=float, default=10)
    close = sub.add_parser("close")
    close.add_argument("--window", required=True, type=lambda s: int(s, 0))
    args = parser.parse_args()
    run = {"frame": check_frame, "status": check_status, "close": close_window}[args.command]
    return 0 if run(args) else 1


if __name__ == "__main__":
    sys.exit(main())
