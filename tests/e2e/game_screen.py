#!/usr/bin/python3
"""Reads the running game for the end-to-end play scenarios.

  texts    waits until labels of a window, told by their place, show the given texts (AT-SPI)
  text     prints the text of the label of a window at a place (AT-SPI)
  box      prints the texts of a message box, found by its caption (AT-SPI)
  checked  succeeds when the option button with this caption is selected (AT-SPI)
  player   prints the player's left edge and picture, found in a screenshot of the main window
  bread    prints the top-left corner of a bread found in a screenshot of the main window

Exits 1 with what it saw on stdout when it cannot tell.
"""
import argparse
import sys
import time

from read_screen import BLACK, Image

GROUND = 324  # the player's top while it stands on the fence


def app_windows(pid):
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


def wait_texts(args):
    import pyatspi
    wanted = {}
    for item in args.expect:
        place, text = item.split("=", 1)
        x, y = (int(v) for v in place.split(","))
        wanted[(x, y)] = text

    def look():
        window = next((w for w in app_windows(args.pid) if w.name == args.window), None)
        if not window:
            return False, f"no window {args.window!r}"
        wx, wy, _, _ = extents(window)
        found = {}
        for label in descendants(window):
            if label.getRole() == pyatspi.ROLE_LABEL:
                lx, ly, _, _ = extents(label)
                found[(lx - wx, ly - wy)] = label.name
        got = {p: found.get(p) for p in wanted}
        return all(got[p] == wanted[p] for p in wanted), ", ".join(f"{p}: {got[p]!r}" for p in wanted)

    ok, seen = until(time.monotonic() + args.wait, look)
    print(("texts ok: " if ok else "FAIL texts, want " + repr(list(wanted.values())) + ", got ") + seen)
    return ok


def label_text(args):
    import pyatspi
    x, y = (int(v) for v in args.at.split(","))

    def look():
        window = next((w for w in app_windows(args.pid) if w.name == args.window), None)
        if not window:
            return False, f"no window {args.window!r}"
        wx, wy, _, _ = extents(window)
        for label in descendants(window):
            if label.getRole() == pyatspi.ROLE_LABEL and extents(label)[:2] == (wx + x, wy + y):
                return True, label.name
        return False, f"no label at {x},{y}"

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
    shot = Image(args.shot)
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
    shot = Image(args.shot)
    ox, oy = args.origin
    bread = Image(f"{args.pictures}/{args.picture}.png")
    # The frame draws the loaf's top 19 rows; its opaque pixels show exactly where nothing covers it.
    rows = [(x, y, bread.at(x, y)) for y in range(19) for x in range(bread.width) if bread.at(x, y) != BLACK]
    first_x, first_y, first = rows[0]
    for top in range(-first_y, 356 - 19):
        for left in range(-first_x, 632 - first_x):
            if shot.at(ox + left + first_x, oy + top + first_y) != first:
                continue
            if all(0 <= left + x < 632 and shot.at(ox + left + x, oy + top + y) == p for x, y, p in rows):
                print(f"{left} {top}")
                return True
    print("FAIL no bread in sight")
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
    box = sub.add_parser("box")
    box.add_argument("--pid", required=True, type=int)
    box.add_argument("--caption", required=True)
    box.add_argument("--wait", type=float, default=10)
    checked = sub.add_parser("checked")
    checked.add_argument("--pid", required=True, type=int)
    checked.add_argument("--caption", required=True)
    checked.add_argument("--wait", type=float, default=5)
    for command in ("player", "bread"):
        p = sub.add_parser(command)
        p.add_argument("--shot", required=True)
        p.add_argument("--origin", required=True, type=lambda s: tuple(int(v) for v in s.split(",")))
        p.add_argument("--pictures", required=True)
    sub.choices["player"].add_argument("--scale", type=int, default=1, help="the screen's device pixel ratio")
    sub.choices["bread"].add_argument("--picture", default="bread", help="bread, or pan2 after a corrected level")
    args = parser.parse_args()
    run = {"texts": wait_texts, "text": label_text, "box": box_texts, "checked": option_checked, "player": find_player,
           "bread": find_bread}[args.command]
    return 0 if run(args) else 1


if __name__ == "__main__":
    sys.exit(main())
