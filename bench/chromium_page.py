"""The built page (scripts/build-web) served from 127.0.0.1 and opened in Debian's headless Chromium,
driven by python3-selenium with /usr/bin/chromedriver, for the page's benchmarks."""
import contextlib
import functools
import http.server
import os
import re
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class Site:
    """Serves a folder on a free port and notes every request answered: (method, path, status)."""

    def __init__(self, folder):
        self.answered = []
        handler = functools.partial(_NotingHandler, self.answered, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _NotingHandler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, answered, *args, **kwargs):
        self.answered = answered
        super().__init__(*args, **kwargs)

    def log_request(self, code="-", size="-"):
        self.answered.append((self.command, self.path, int(code)))

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def chromium():
    """A fresh headless Chromium with a profile of its own, its timers never slowed for the
    background, and no traffic but the page's."""
    profile = tempfile.mkdtemp(prefix="crumblet-bench-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-first-run", "--disable-background-timer-throttling",
                     "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows",
                     "--window-size=1280,720", f"--user-data-dir={profile}", "--lang=en-US"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, True)


def browser_processes(driver):
    """Chromium's processes: every descendant of the chromedriver that started it."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError):
                pass  # ended meanwhile
    found, todo = [], [driver.service.process.pid]
    while todo:
        parent = todo.pop()
        children = [pid for pid, ppid in parents.items() if ppid == parent]
        found += children
        todo += children
    return found


def cpu_ticks(pids):
    """User and system time of each process by its kind (browser, renderer, gpu-process...), in
    clock ticks; those ended meanwhile count none."""
    ticks = {}
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                kind = re.search(rb"--type=([\w-]+)|$", cmdline.read()).group(1)  # a child's is one line
        except OSError:
            continue
        kind = kind.decode() if kind else "browser"
        ticks[kind] = ticks.get(kind, 0) + int(fields[11]) + int(fields[12])  # utime, stime
    return ticks
