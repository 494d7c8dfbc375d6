#!/usr/bin/python3
"""The browser version end to end, in Debian's headless Chromium driven by python3-selenium.

  page_test.py SITE   SITE: the folder scripts/build-web builds (build/web/site); CRUMBLET_VERIFY
                      names the desktop's crumblet-verify, which checks a recording made in the page

Each case serves the folder, or a copy with a file taken away or added, from 127.0.0.1 and plays
with real key and pointer input, and with a game controller of its own where the browser has none.
What the page shows is read as a player sees it: the boxes' and the status window's texts, and the
sprites found in the canvas's pixels.
"""
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from served_page import Site, chromium_options

# A game controller of our own in place of the browser's: window.pad plugs it in and out, moves its
# buttons and axes, gives it the browser's standard layout or none, gives the page the focus or
# takes it, shows and hides the page, and counts the page's reads of the controllers.
FAKE_CONTROLLER = """
const controller = { index: 0, id: "fake", connected: true, mapping: "standard", timestamp: 0, axes: [0, 0, 0, 0],
                     buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
const tell = (target, name, fields) => target.dispatchEvent(Object.assign(new Event(name), fields));
window.pad = {
    plugged: false, hidden: false, reads: 0,
    plug(on) {
        this.plugged = on;
        controller.connected = on;
        tell(window, on ? "gamepadconnected" : "gamepaddisconnected", { gamepad: controller });
    },
    button(index, down) { controller.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 }; },
    axis(index, value) { controller.axes[index] = value; },
    layout(mapping) { controller.mapping = mapping; },
    focus(on) { tell(window, on ? "focus" : "blur", {}); },
    show(shown) {
        this.hidden = !shown;
        tell(document, "visibilitychange", {});
    },
};
Object.defineProperty(navigator, "getGamepads", { value: () => {
    ++window.pad.reads;
    return [window.pad.plugged ? controller : null, null, null, null];
} });
Object.defineProperty(document, "hidden", { get: () => window.pad.hidden });
Object.defineProperty(document, "visibilityState", { get: () => window.pad.hidden ? "hidden" : "visible" });
"""

SITE = ""
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VERIFY = os.environ.get("CRUMBLET_VERIFY", "")  # the desktop's crumblet-verify, for the page's recordings
# The desktop's frames of a replayed recording (tools/readme-movie), to hold the page's field against.
MOVIE = os.environ.get("CRUMBLET_MOVIE", "")
WAIT = 90 if os.environ.get("CI") else 45  # seconds; a 2-core machine shared with other builds

# Finds a sprite in the field: the top-left corner of the first place where at least 90 % of the
# picture's opaque (not pure black) pixels are in the canvas as they are in the picture, or null.
FIND_SPRITE = """
const [name, done] = [arguments[0], arguments[arguments.length - 1]];
const image = new Image();
image.onload = () => {
    const pc = document.createElement('canvas');
    pc.width = image.width; pc.height = image.height;
    const p2 = pc.getContext('2d');
    p2.drawImage(image, 0, 0);
    const sprite = p2.getImageData(0, 0, image.width, image.height).data;
    const field = document.getElementById('field');
    const f = field.getContext('2d').getImageData(0, 0, field.width, field.height).data;
    const opaque = [];
    for (let i = 0; i < image.width * image.height; ++i)
        if (sprite[4 * i] | sprite[4 * i + 1] | sprite[4 * i + 2])
            opaque.push([i % image.width, Math.floor(i / image.width), sprite[4 * i], sprite[4 * i + 1], sprite[4 * i + 2]]);
    const allowed = Math.floor(opaque.length / 10);
    for (let y = 0; y + image.height <= field.height; ++y)
        for (let x = 0; x + image.width <= field.width; ++x) {
            let misses = 0;
            for (const [px, py, r, g, b] of opaque) {
                const at = 4 * ((y + py) * field.width + x + px);
                if (f[at] !== r || f[at + 1] !== g || f[at + 2] !== b)
                    if (++misses > allowed)
                        break;
            }
            if (misses <= allowed)
                return done([x, y]);
        }
    done(null);
};
image.src = 'pictures/' + name + '.png';
"""

# The field's pixels against a picture given as a data: URL: how many differ, and the first that does.
FIELD_AGAINST = """
const [url, done] = [arguments[0], arguments[arguments.length - 1]];
const image = new Image();
image.onload = () => {
    const field = document.getElementById('field');
    if (image.width !== field.width || image.height !== field.height)
        return done([-1, [image.width, image.height]]);
    const c = document.createElement('canvas');
    c.width = image.width; c.height = image.height;
    const c2 = c.getContext('2d');
    c2.drawImage(image, 0, 0);
    const want = c2.getImageData(0, 0, c.width, c.height).data;
    const got = field.getContext('2d').getImageData(0, 0, field.width, field.height).data;
    let differ = 0, first = null;
    for (let i = 0; i < want.length; i += 4)
        if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) {
            if (!differ++)
                first = [i / 4 % c.width, Math.floor(i / 4 / c.width), [...want.slice(i, i + 3)], [...got.slice(i, i + 3)]];
        }
    done([differ, first]);
};
image.src = url;
"""

# The browser's storage refused, before the page's script runs: opening it, or writing into it.
REFUSED_STORAGE = {
    "opening": "Object.defineProperty(window, 'indexedDB', { get() { "
               "throw new DOMException('storage refused', 'SecurityError'); } });",
    "writing": "IDBObjectStore.prototype.put = function () { "
               "throw new DOMException('storage full', 'QuotaExceededError'); };",
}


def quit_quietly(driver):
    try:
        driver.quit()
    except Exception:  # quit already
        pass


class PageTest(unittest.TestCase):
    def open_page(self, languages="en-US,en", without=(), adding=(), before=None, viewport=None):
        """The page in a fresh browser whose languages are `languages`, served from a copy of the
        site without the files named in `without` and with empty files named in `adding`; `before`
        runs in the page before its own script, `viewport` is (width, height, phone)."""
        folder = tempfile.mkdtemp(prefix="crumblet-site-")
        self.addCleanup(shutil.rmtree, folder, True)
        for name in os.listdir(SITE):
            if name not in without:
                os.symlink(os.path.join(SITE, name), os.path.join(folder, name))
        for name in adding:
            open(os.path.join(folder, name), "w").close()
        server = Site(folder)
        self.addCleanup(server.close)
        profile = tempfile.mkdtemp(prefix="crumblet-chromium-")
        self.addCleanup(shutil.rmtree, profile, True)
        options = chromium_options(profile, languages.split(',')[0])
        self.downloads = tempfile.mkdtemp(prefix="crumblet-downloads-")
        self.addCleanup(shutil.rmtree, self.downloads, True)
        options.add_experimental_option("prefs", {"intl.accept_languages": languages,
                                                  "download.default_directory": self.downloads,
                                                  "download.prompt_for_download": False})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.addCleanup(quit_quietly, self.driver)
        self.driver.set_script_timeout(WAIT)
        if before:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        if viewport:
            width, height, phone = viewport
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 3 if phone else 1, "mobile": phone})
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone, "maxTouchPoints": 5})
        self.driver.get(server.url)
        self.assertEqual(self.driver.execute_script("return navigator.languages.join(',')"), languages)
        return self.driver

    def until(self, what, check):
        try:
            return WebDriverWait(self.driver, WAIT, poll_frequency=0.05).until(lambda d: check())
        except TimeoutException:
            self.fail(f"waited {WAIT} s for {what}")

    def open_box(self):
        """The newest open box: (caption, text)."""
        return self.driver.execute_script(
            "const b = [...document.querySelectorAll('dialog[open]')].pop();"
            "return b ? [b.querySelector('h2').textContent, b.querySelector('p').textContent] : null;")

    def box_captioned(self, caption):
        return self.until(f"a box captioned {caption!r}",
                          lambda: (box := self.open_box()) and box[0] == caption and box)

    def text_of(self, element_id):
        return self.driver.find_element(By.ID, element_id).get_attribute("textContent")

    def sprite(self, name):
        return self.driver.execute_async_script(FIND_SPRITE, name)

    def keys(self):
        return ActionChains(self.driver)

    def start_level(self, level, caption="Start level"):
        self.box_captioned(caption)
        self.keys().send_keys(str(level)).send_keys(Keys.RETURN).perform()
        self.until("the prompt to close", lambda: self.open_box() is None)

    def hold(self, key, seconds):
        self.keys().key_down(key).pause(seconds).key_up(key).perform()

    def test_language_is_the_first_the_game_speaks(self):
        cases = [("en-US,en", "Start level", "Level: 1"), ("ja,en", "開始レベル設定", "レベル：1"),
                 ("fr-FR,en-GB", "Start level", "Level: 1"), ("de,ja,en", "開始レベル設定", "レベル：1")]
        for languages, caption, level in cases:
            with self.subTest(languages=languages):
                self.open_page(languages)
                self.box_captioned(caption)
                self.until(f"the status window's level as {level!r}", lambda: self.text_of("lebel") == level)
                self.driver.quit()

    def test_the_prompt_takes_a_level_and_the_arrows_walk(self):
        self.open_page()
        self.start_level(3)
        self.until("level 3 in the status window", lambda: self.text_of("lebel") == "Level: 3")
        start = self.until("the player facing right", lambda: self.sprite("p1"))
        self.hold(Keys.ARROW_RIGHT, 1.0)
        moved = self.until("the player to stand still facing right", lambda: self.sprite("p1"))
        self.assertGreater(moved[0], start[0] + 20, "walked right")
        self.hold(Keys.ARROW_LEFT, 1.0)
        back = self.until("the player facing left", lambda: self.sprite("p3"))
        self.assertLess(back[0], moved[0] - 20, "walked left")

    def test_the_shop_opens_from_the_coin_and_the_diamond_and_buys(self):
        self.open_page(adding={"admin.key"})  # five of everything
        self.start_level(1)
        shop = self.driver.find_element(By.ID, "shop")
        self.driver.find_element(By.ID, "it5").click()  # the coin
        self.until("the shop", shop.is_displayed)
        self.assertEqual(shop.get_attribute("aria-label"), "Shop")
        self.assertTrue(self.driver.find_element(By.ID, "gold").is_selected())
        self.driver.find_element(By.ID, "ami").click()  # a net for a coin
        self.until("a net bought", lambda: (self.text_of("Label7"), self.text_of("Label2")) == ("Net ×6", "Coin ×4"))
        self.driver.find_element(By.ID, "Button1").click()
        self.until("the shop to close", lambda: not shop.is_displayed())
        self.driver.find_element(By.ID, "it7").click()  # the diamond
        self.until("the shop paid in diamonds", lambda: shop.is_displayed()
                   and self.driver.find_element(By.ID, "dia").is_selected())
        self.driver.find_element(By.ID, "slow").click()  # ten slow items for a diamond
        self.until("ten slow items bought", lambda: (self.text_of("Label4"), self.text_of("Label1")) == ("Slow ×15", "Diamond ×4"))

    def test_a_recording_downloaded_from_the_page_verifies(self):
        self.open_page()
        self.start_level(2)
        self.hold(Keys.ARROW_RIGHT, 0.5)
        self.hold(Keys.SPACE, 0.3)
        time.sleep(4)  # a few seconds of play, kept as the page keeps them
        link = self.until("the game's recording listed",
                          lambda: self.driver.find_elements(By.CSS_SELECTOR, "#recording-list a"))[0]
        name = link.text
        self.assertRegex(name, r"^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.\d{3}Z\.rec$")
        link.click()
        path = os.path.join(self.downloads, name)
        self.until("the download", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
        self.assertTrue(VERIFY, "CRUMBLET_VERIFY names no crumblet-verify")
        verdict = subprocess.run([VERIFY, path], capture_output=True, text=True, timeout=WAIT)
        self.assertEqual(verdict.returncode, 0, verdict.stdout + verdict.stderr)
        self.assertIn("level 2", verdict.stdout)
        self.assertTrue(verdict.stdout.rstrip().endswith("all equal"), verdict.stdout)

    def test_a_pad_button_held_by_touch_walks_and_let_go_stops(self):
        self.open_page()
        self.start_level(3)
        start = self.until("the player facing right", lambda: self.sprite("p1"))
        button = self.driver.find_element(By.CSS_SELECTOR, '#Panel1 [aria-label="Walk right"]')
        r = self.driver.execute_script("const r = arguments[0].getBoundingClientRect();"
                                       "return [r.left + r.width / 2, r.top + r.height / 2];", button)
        touch = {"touchPoints": [{"x": r[0], "y": r[1]}]}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", **touch})
        self.until("the player walking right", lambda: (p := self.sprite("p1")) and p[0] > start[0] + 40)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        stopped = self.until("the player to stop", lambda: (a := self.sprite("p1")) and a == self.sprite("p1") and a)
        time.sleep(1)  # a while for a walk that goes on to show
        self.assertEqual(self.sprite("p1"), stopped)

    def pad(self, call):
        return self.driver.execute_script("return window.pad." + call)

    def walking_right(self, start):
        return self.until("the player walking right", lambda: (p := self.sprite("p1")) and p[0] > start[0] + 40 and p)

    def stopped(self):
        stopped = self.until("the player to stop", lambda: (a := self.sprite("p1")) and a == self.sprite("p1") and a)
        time.sleep(1)  # a while for a walk that goes on to show
        self.assertEqual(self.sprite("p1"), stopped)
        return stopped

    def test_a_controller_walks_with_the_d_pad_and_the_stick_as_the_keypad_does(self):
        self.open_page(before=FAKE_CONTROLLER)
        self.start_level(3)
        self.pad("plug(true)")
        start = self.stopped()  # landed
        self.pad("focus(false)")  # another window's
        self.pad("button(15, true)")  # the d-pad's right
        time.sleep(1)
        self.assertEqual(self.sprite("p1"), start, "pressed without the focus")
        self.pad("button(15, false)")
        self.pad("focus(true)")
        time.sleep(0.2)  # the release read
        self.pad("button(15, true)")
        at = self.walking_right(start)
        self.pad("show(false)")  # the page hidden lets go
        at = self.stopped()
        self.pad("show(true)")  # and shown, the button still held walks on
        self.walking_right(at)
        self.pad("button(15, false)")
        at = self.stopped()
        self.pad("axis(0, 0.3)")  # inside the dead zone
        time.sleep(1)
        self.assertEqual(self.sprite("p1"), at, "a stick barely pushed walks")
        self.pad("axis(0, 0.8)")
        at = self.walking_right(at)
        self.pad("axis(0, 0)")
        at = self.stopped()
        self.pad("axis(0, 0.8)")
        self.walking_right(at)
        self.pad("plug(false)")  # held as it goes
        at = self.stopped()
        self.pad("axis(0, 0)")
        self.pad("layout('')")  # a controller the browser does not know
        self.pad("plug(true)")
        self.pad("button(15, true)")  # the standard d-pad's right, unknown here
        time.sleep(1)
        self.assertEqual(self.sprite("p1"), at, "an unknown controller's button 15 walks")
        self.pad("axis(0, 0.8)")  # its first axis taken as the stick
        self.walking_right(at)

    def test_the_controllers_are_read_only_while_one_is_connected_and_the_page_shown(self):
        self.open_page(before=FAKE_CONTROLLER)
        self.start_level(1)

        def reads_in_a_second():
            before = self.pad("reads")
            time.sleep(1)
            return self.pad("reads") - before

        self.assertEqual(reads_in_a_second(), 0, "none connected")
        self.pad("plug(true)")
        self.assertGreater(reads_in_a_second(), 10, "one connected")
        self.pad("show(false)")
        self.assertEqual(reads_in_a_second(), 0, "the page hidden")
        self.pad("show(true)")
        self.assertGreater(reads_in_a_second(), 10, "shown again")
        self.pad("plug(false)")
        self.assertEqual(reads_in_a_second(), 0, "unplugged")

    def notice(self):
        return self.driver.find_element(By.ID, "notice").get_attribute("textContent")

    def open_recording(self, path):
        self.driver.find_element(By.ID, "open-recording").send_keys(path)

    def test_the_golden_recording_opened_in_the_page_replays_to_its_end(self):
        self.open_page()
        self.box_captioned("Start level")
        golden = os.path.join(TOP, "tests", "replay", "golden_clear.rec")
        self.open_recording(golden)
        # Replayed at the recorded pace: 91 s of play.
        verdict = WebDriverWait(self.driver, 120 + WAIT, poll_frequency=0.5).until(
            lambda d: "replayed" in self.notice() and self.notice())
        self.assertRegex(verdict, r"^/opened/golden_clear\.rec: 91\.3 s of game time replayed, level 30, 93 digests compared, "
                                  r"all equal\n$")
        # The field as the desktop shows it where the recording ends: the same pixels.
        self.assertTrue(MOVIE, "CRUMBLET_MOVIE names no readme-movie")
        frames = tempfile.mkdtemp(prefix="crumblet-frames-")
        self.addCleanup(shutil.rmtree, frames, True)
        subprocess.run([MOVIE, golden, os.path.join(TOP, "assets", "bimg.bmp"), frames], check=True, timeout=4 * WAIT,
                       capture_output=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(os.path.join(frames, "frames")) as listing:
            last = listing.read().split("\n")[-2].split()[0]
        with open(os.path.join(frames, last), "rb") as picture:
            url = "data:image/png;base64," + base64.b64encode(picture.read()).decode()
        differ, first = self.driver.execute_async_script(FIELD_AGAINST, url)
        self.assertEqual(differ, 0, f"pixels unlike the desktop's, the first (x, y, desktop's, page's): {first}")

    def test_a_damaged_recording_is_refused_and_the_page_goes_on(self):
        self.open_page()
        self.box_captioned("Start level")
        with open(os.path.join(TOP, "tests", "replay", "golden_clear.rec"), "rb") as golden:
            lines = golden.read().split(b"\n")
        lines[5] = b"this line is no event"
        damaged = os.path.join(self.downloads, "damaged.rec")
        with open(damaged, "wb") as out:
            out.write(b"\n".join(lines))
        self.open_recording(damaged)
        said = self.until("the refusal", lambda: self.notice())
        self.assertEqual(said, '/opened/damaged.rec:6: the time "this" is not one\n')
        self.box_captioned("Start level")

    def test_a_missing_background_gives_the_error_box(self):
        self.open_page(without={"bimg.bmp"})
        caption, text = self.box_captioned("Crumblet")
        self.assertIn('"bimg.bmp"', text)
        self.assertIn("does not exist", text)
        self.keys().send_keys(Keys.RETURN).perform()
        self.box_captioned("Start level")

    def test_a_space_held_through_the_catch_does_not_answer_the_clear_box(self):
        self.open_page(adding={"admin.key"})
        self.start_level(1)
        field = self.driver.find_element(By.ID, "field")
        self.keys().key_down(Keys.SPACE).perform()  # the mouth open, held through the catch
        deadline = time.monotonic() + 4 * WAIT
        net_until = 0.0
        while (box := self.open_box()) is None:
            self.assertLess(time.monotonic(), deadline, "no level-clear box")
            if time.monotonic() >= net_until:
                self.driver.find_element(By.ID, "it1").click()  # a net lasts 5 s
                net_until = time.monotonic() + 5
            bread = self.sprite("bread")
            if bread is None:
                continue
            # The net's catching strip, its right 10 columns, well ahead of the bread and at its
            # height: the handle end (the pointer) is 2 columns right of the net, 25 rows below its top.
            r = self.driver.execute_script("const r = arguments[0].getBoundingClientRect();"
                                           "return [r.left, r.top, r.width / 632, r.height / 453];", field)
            x, y = bread[0] - 73, bread[1] + 1
            if x < 0:
                continue  # too near the left edge: it comes back from the right
            actions = ActionBuilder(self.driver)
            actions.pointer_action.move_to_location(int(r[0] + x * r[2]), int(r[1] + y * r[3]))
            actions.perform()
            time.sleep(0.8)  # the bread flies into the net
        self.assertEqual(box, ["Level 1 cleared!!", "Level 1 cleared!!  "])
        self.keys().key_up(Keys.SPACE).perform()  # let go inside the box
        time.sleep(1)  # a while for a wrong answer to show
        self.assertEqual(self.open_box(), box, "the box stays open")
        self.keys().send_keys(Keys.RETURN).perform()
        self.until("level 2", lambda: self.open_box() is None and self.text_of("lebel") == "Level: 2")

    def rects(self, *ids):
        return self.driver.execute_script(
            "return arguments[0].map(id => { const r = document.getElementById(id).getBoundingClientRect();"
            " return [r.left, r.top, r.right, r.bottom]; });", list(ids))

    def test_the_windows_fit_the_viewport_none_hiding_another(self):
        windows = ["game", "status", "recordings"]
        for name, viewport in [("a laptop", (1280, 720, False)), ("a phone held sideways", (844, 390, True))]:
            with self.subTest(name):
                self.open_page(adding={"admin.key"}, viewport=viewport)
                self.start_level(1)
                self.until("the status window", self.driver.find_element(By.ID, "status").is_displayed)
                for shop in (False, True):
                    if shop:
                        self.driver.find_element(By.ID, "it5").click()
                        self.until("the shop", self.driver.find_element(By.ID, "shop").is_displayed)
                    shown = windows + ["shop"] * shop
                    inner, scroll = self.driver.execute_script(
                        "const d = document.documentElement;"
                        "return [[innerWidth, innerHeight], [d.scrollWidth, d.scrollHeight]];")
                    self.assertEqual(inner, list(viewport[:2]))
                    self.assertEqual(scroll, inner, "nothing to scroll")
                    rects = dict(zip(shown, self.rects(*shown)))
                    for window, (left, top, right, bottom) in rects.items():
                        self.assertTrue(left >= 0 and top >= 0 and right <= inner[0] and bottom <= inner[1],
                                        f"{window} {rects[window]} inside {inner}")
                        for other, o in rects.items():
                            if other != window:
                                self.assertFalse(left < o[2] and o[0] < right and top < o[3] and o[1] < bottom,
                                                 f"{window} {rects[window]} clear of {other} {o}")
                    # The status window touches the field's left edge, as the desktop places it.
                    self.assertAlmostEqual(rects["status"][2], rects["game"][0], delta=0.5)
                    pad = self.rects(*(f"SpeedButton{i}" for i in range(1, 6)))
                    for left, top, right, bottom in pad:
                        self.assertTrue(rects["game"][0] <= left and right <= rects["game"][2]
                                        and rects["game"][1] <= top and bottom <= rects["game"][3], "the pad on the field")
                        if viewport[2]:
                            self.assertGreaterEqual(min(right - left, bottom - top), 32, "a pad button a finger can press")
                self.driver.quit()

    def test_refused_storage_is_said_and_the_game_plays_on(self):
        for how, refusal in [("opening", "SecurityError"), ("writing", "QuotaExceededError")]:
            with self.subTest(how):
                self.open_page(before=REFUSED_STORAGE[how])
                self.start_level(2)
                self.until("the refusal said",
                           lambda: self.notice() == f"Recordings cannot be kept in this browser's storage ({refusal}); "
                                                    "the game plays on.")
                self.until("level 2 playing", lambda: self.text_of("lebel") == "Level: 2"
                           and self.text_of("Label9") not in ("", "0 sec"))
                start = self.until("the player facing right", lambda: self.sprite("p1"))
                self.hold(Keys.ARROW_RIGHT, 1.0)
                moved = self.until("the player to stand still", lambda: self.sprite("p1"))
                self.assertGreater(moved[0], start[0] + 20, "walked right")
                self.driver.quit()

    def test_a_hidden_page_lets_go_of_held_keys_and_its_recording_verifies(self):
        self.open_page()
        self.start_level(2)
        game = self.driver.current_window_handle
        start = self.until("the player facing right", lambda: self.sprite("p1"))
        self.keys().key_down(Keys.ARROW_RIGHT).perform()
        self.until("the player walking", lambda: (p := self.sprite("p1")) and p[0] > start[0] + 10)
        self.driver.switch_to.new_window("tab")  # the game's page hidden, the key still down
        time.sleep(2)
        self.driver.switch_to.window(game)
        self.until("the page shown again", lambda: self.driver.execute_script("return !document.hidden"))
        stopped = self.until("the player standing", lambda: (a := self.sprite("p1")) and a == self.sprite("p1") and a)
        time.sleep(1)  # a walk that goes on would show
        self.assertEqual(self.sprite("p1"), stopped, "the held key was let go when the page was hidden")
        self.assertLess(stopped[0], 632 - 60, "the walk stopped before the edge")
        self.keys().key_up(Keys.ARROW_RIGHT).perform()
        time.sleep(2)  # kept as the page keeps it
        link = self.until("the game's recording listed",
                          lambda: self.driver.find_elements(By.CSS_SELECTOR, "#recording-list a"))[0]
        name = link.text
        link.click()
        path = os.path.join(self.downloads, name)
        self.until("the download", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
        verdict = subprocess.run([VERIFY, path], capture_output=True, text=True, timeout=WAIT)
        self.assertEqual(verdict.returncode, 0, verdict.stdout + verdict.stderr)
        self.assertTrue(verdict.stdout.rstrip().endswith("all equal"), verdict.stdout)

    def test_the_controls_carry_the_desktops_accessible_names_in_both_languages(self):
        english = {}
        for context in ElementTree.parse(os.path.join(TOP, "translation", "crumblet_en.ts")).getroot():
            for message in context.iter("message"):
                english[(context.findtext("name"), message.findtext("source"))] = message.findtext("translation")
        names = []  # (context, Japanese)
        for ui in ("main_window", "status_window", "shop_window", "splash_window"):
            root = ElementTree.parse(os.path.join(TOP, "assets", ui + ".ui")).getroot()
            context = root.findtext("class")
            names += [(context, s.text) for p in root.iter("property")
                      if p.get("name") == "accessibleName" for s in p.iter("string")]
        self.assertGreater(len(names), 15)
        for languages, shown in [("ja", lambda key: key[1]), ("en-US,en", lambda key: english[key])]:
            with self.subTest(languages):
                self.open_page(languages)
                self.box_captioned("Start level" if languages != "ja" else "開始レベル設定")
                labels = set(self.driver.execute_script(
                    "return [...document.querySelectorAll('[aria-label]')].map(e => e.getAttribute('aria-label'))"))
                for key in names:
                    self.assertIn(shown(key), labels, f"{key[0]}'s {key[1]}")
                self.driver.quit()


if __name__ == "__main__":
    SITE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
