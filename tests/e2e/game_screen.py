#!/usr/bin/python3
"""Reads the running game for the end-to-end play scenarios.

  texts    waits until labels of a window, told by their place, show the given texts (AT-SPI)
  text     prints the text of the label of a window at a place (AT-SPI)
  box      prints the texts of a message box, found by its caption (AT-SPI)
  checked  succeeds when the option button with this caption is selected (AT-SPI)
  pad      waits until the five pad buttons of a window are all enabled, or all disabled (AT-SPI)
  tooltip  waits until a tool tip of the program shows the given text (AT-SPI)
  player   prints the player's left edge and picture, found on the screen or in a screenshot
  bread    prints the top-left corner of a bread found on the screen or in a screenshot, if asked
           one that carries a given item

Exits 1 with what it saw on stdout when it cannot tell.
"""
import argparse
import ctypes
import sys
import time

from read_screen import BLACK, Image, app_windows, descendants, labels_by_place, until

GROUND = 324  # the player's top while it stands on the fence


def wait_texts(args):
    wanted = {}
    for item in args.expect:
        place, text = item.split("=", 1)
        x, y = (int(v) for v in place.split(","))
        wanted[(x, y)] = text

    def look():
        window = next((w for w in app_windows(args.pid) if w.name == args.window), None)
        if not window:
            return False, f"no window {args.window!r}"
        found = labels_by_place(window)
        got = {p: found.get(p) for p in wanted}
        return all(got[p] == wanted[p] for p in wanted), ", ".join(f"{p}: {got[p]!r}" for p in wanted)

    ok, seen = until(time.monotonic() + args.wait, look)
    print(("texts ok: " if ok else "FAIL texts, want " + repr(list(wanted.values())) + ", got ") + seen)
    return ok


def label_text(args):
    x, y = (int(v) for v in args.at.split(","))

    def look():
        window = next((w for w in app_windows(args.pid) if w.name == args.window), None)
        if not window:
            return False, f"no window {args.window!r}"
        text = labels_by_place(window).get((x, y))
        return text is not None, text if text is not None else f"no label at {x},{y}"

    ok, seen = until(time.monotonic() + args.wait, look)
    print(seen if ok else f"FAIL {seen}")
    return ok


def all_labels(args):
    """Every label of the window, one "x,y=text" a line by place: what texts expects, as it is now."""
    def look():
        window = next((w for w in app_windows(args.pid) if w.name == args.window), None)
        if not window:
            return False, f"no window {args.window!r}"
        found = labels_by_place(window)
        return bool(found), "\n".join(f"{x},{y}={text}" for (x, y), text in sorted(found.items()))

    ok, seen = until(time.monotonic() + args.wait, look)
    print(seen if ok else f"FAIL {seen}")
    return ok


def box_texts(args):
    import pyatspi

    def look():
        box = next((w for w in app_windows(args.pid) if w.name == args.caption), None)
        if not box:
            return False, f"no box captioned {args.caption!r}"
        texts = [n.name for n in descendants(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
        return bool(texts), "\n".join(texts)

    ok, seen = until(time.monotonic() + args.wait, look)
    print(seen if ok else f"FAIL {seen}")
    return ok


def option_checked(args):
    import pyatspi

    def look():
        for window in app_windows(args.pid):
            for node in descendants(window):
                if node.getRole() == pyatspi.ROLE_RADIO_BUTTON and node.name == args.caption:
                    checked = node.getState().contains(pyatspi.STATE_CHECKED)
                    return checked, f"{args.caption!r} {'selected' if checked else 'not selected'}"
        return False, f"no option button {args.caption!r}"

    ok, seen = until(time.monotonic() + args.wait, look)
    print(seen if ok else f"FAIL {seen}")
    return ok


def pad_buttons(args):
    import pyatspi
    want = args.enabled == "yes"

    def look():
        # The splash window has the main window's title too.
        states = [n.getState().contains(pyatspi.STATE_SENSITIVE) for w in app_windows(args.pid)
                  if w.name == args.window for n in descendants(w) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        return len(states) == 5 and all(s == want for s in states), f"pad buttons enabled: {states}"

    ok, seen = until(time.monotonic() + args.wait, look)
    print(seen if ok else f"FAIL {seen}")
    return ok


def tool_tip(args):
    import pyatspi

    def look():
        tips = [w for w in app_windows(args.pid) if w.getRole() == pyatspi.ROLE_TOOL_TIP]
        shown = [w.name for w in tips if w.getState().contains(pyatspi.STATE_SHOWING)]
        return args.text in shown, f"tool tips shown: {shown!r}"

    ok, seen = until(time.monotonic() + args.wait, look)
    print(seen if ok else f"FAIL {seen}")
    return ok


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class ScreenGrab(Image):
    """The whole screen as the X server holds it now. Read straight from the server it comes at
    once, where a screenshot file takes half a second, and more under load: a bread in flight is
    looked for where it still is."""

    def __init__(self):  # not Image's: that one reads a file
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        display = x11.XOpenDisplay(None)
        if not display:
            raise RuntimeError("cannot open the X display")
        self.path = "the screen"
        self.width, self.height = x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)
        image = x11.XGetImage(display, x11.XDefaultRootWindow(display), 0, 0, self.width, self.height,
                              0xFFFFFFFF, 2)  # all planes, ZPixmap
        if not image:
            raise RuntimeError("cannot read the screen")
        im = image.contents
        if (im.bits_per_pixel, im.byte_order, im.red_mask, im.bytes_per_line) != (32, 0, 0xFF0000, 4 * self.width):
            raise RuntimeError(f"unexpected screen format: {im.bits_per_pixel} bits, masks {im.red_mask:x}")
        raw = ctypes.string_at(im.data, im.bytes_per_line * self.height)  # B, G, R, unused
        rgb = bytearray(3 * self.width * self.height)
        for channel in range(3):
            rgb[channel::3] = raw[2 - channel::4]
        self.data = bytes(rgb)
        x11.XDestroyImage(image)
        x11.XCloseDisplay(ctypes.c_void_p(display))


def screen(args):
    return Image(args.shot) if args.shot else ScreenGrab()


def columns_showing(shot, y, x_from, x_to, pixel):
    """The x from x_from up to x_to where row y of the shot shows this pixel."""
    row, end = 3 * y * shot.width, 3 * (y * shot.width + x_to)
    i = shot.data.find(pixel, row + 3 * x_from, end)
    while i >= 0:
        if (i - row) % 3 == 0:
            yield (i - row) // 3
        i = shot.data.find(pixel, i + 1, end)


def matches(shot, ox, oy, picture, left, top, scale=1):
    """Whether every opaque pixel of the picture shows at (left, top) of the client area, as a
    scale x scale block of its own colour on a screen of that pixel ratio."""
    for y in range(picture.height):
        for x in range(picture.width):
            p = picture.at(x, y)
            if p == BLACK:
                continue
            for dy in range(scale):
                for dx in range(scale):
                    if shot.at(ox + (left + x) * scale + dx, oy + (top + y) * scale + dy) != p:
                        return False
    return True


def find_player(args):
    shot = screen(args)
    ox, oy = args.origin
    for name in ("p1", "p2", "p3"):
        picture = Image(f"{args.pictures}/{name}.png")
        for left in range(-31, 632):
            if matches(shot, ox, oy, picture, left, GROUND, args.scale):
                print(f"{left} {name}")
                return True
    print("FAIL no player on the fence line")
    return False


def find_bread(args):
    shot = screen(args)
    ox, oy = args.origin
    bread = Image(f"{args.pictures}/{args.picture}.png")
    # The frame draws the loaf's top 19 rows; its opaque pixels show exactly where nothing covers it.
    rows = [(x, y, bread.at(x, y)) for y in range(19) for x in range(bread.width) if bread.at(x, y) != BLACK]
    first_x, first_y, first = rows[0]
    # The item is drawn 10 px right of the loaf and 12 px above it, and the loaf over its lower rows.
    carried = []
    if args.item:
        item = Image(f"{args.pictures}/{args.item}.png")
        carried = [(10 + x, y - 12, item.at(x, y)) for y in range(12) for x in range(item.width)
                   if item.at(x, y) != BLACK]

    def shows(left, top, pixels):
        return all(0 <= left + x < 632 and 0 <= top + y and shot.at(ox + left + x, oy + top + y) == p
                   for x, y, p in pixels)

    for top in range(-first_y, 356 - 19):
        for x in columns_showing(shot, oy + top + first_y, ox, ox + 632, first):
            left = x - ox - first_x
            if shows(left, top, rows) and shows(left, top, carried):
                print(f"{left} {top}")
                return True
    print(f"FAIL no bread{' carrying ' + args.item if args.item else ''} in sight")
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    texts = sub.add_parser("texts")
    texts.add_argument("--pid", required=True, type=int)
    texts.add_argument("--window", required=True)
    texts.add_argument("--wait", type=float, default=10)
    texts.add_argument("expect", nargs="+", help="x,y=text: the label whose corner is at x,y shows text")
    text = sub.add_parser("text")
    text.add_argument("--pid", required=True, type=int)
    text.add_argument("--window", required=True)
    text.add_argument("--at", required=True, help="x,y: the label's corner in the window")
    text.add_argument("--wait", type=float, default=10)
    labels = sub.add_parser("labels")
    labels.add_argument("--pid", required=True, type=int)
    labels.add_argument("--window", required=True)
    labels.add_argument("--wait", type=float, default=10)
    box = sub.add_parser("box")
    box.add_argument("--pid", required=True, type=int)
    box.add_argument("--caption", required=True)
    box.add_argument("--wait", type=float, default=10)
    checked = sub.add_parser("checked")
    checked.add_argument("--pid", required=True, type=int)
    checked.add_argument("--caption", required=True)
    checked.add_argument("--wait", type=float, default=5)
    pad = sub.add_parser("pad")
    pad.add_argument("--pid", required=True, type=int)
    pad.add_argument("--window", required=True)
    pad.add_argument("--enabled", required=True, choices=("yes", "no"))
    pad.add_argument("--wait", type=float, default=5)
    tooltip = sub.add_parser("tooltip")
    tooltip.add_argument("--pid", required=True, type=int)
    tooltip.add_argument("--text", required=True)
    tooltip.add_argument("--wait", type=float, default=5)
    for command in ("player", "bread"):
        p = sub.add_parser(command)
        p.add_argument("--shot", help="a screenshot; without it the screen is read as it is now")
        p.add_argument("--origin", required=True, type=lambda s: tuple(int(v) for v in s.split(",")))
        p.add_argument("--pictures", required=True)
    sub.choices["player"].add_argument("--scale", type=int, default=1, help="the screen's device pixel ratio")
    sub.choices["bread"].add_argument("--picture", default="bread", help="bread, or pan2 after a corrected level")
    sub.choices["bread"].add_argument("--item", help="the picture of the item that the bread must carry, e.g. it2")
    args = parser.parse_args()
    run = {"texts": wait_texts, "text": label_text, "labels": all_labels, "box": box_texts, "checked": option_checked, "pad": pad_buttons,
           "tooltip": tool_tip, "player": find_player, "bread": find_bread}[args.command]
    return 0 if run(args) else 1


if __name__ == "__main__":
    sys.exit(main())
