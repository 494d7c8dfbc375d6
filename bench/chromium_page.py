"""The built page (scripts/build-web) served from 127.0.0.1 and opened in Debian's headless Chromium,
driven by python3-selenium with /usr/bin/chromedriver, for the page's benchmarks."""
import contextlib
import os
import re
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from served_page import Site, chromium_options  # noqa: E402  (the page's tests' own)

__all__ = ["Site", "browser_processes", "chromium", "cpu_ticks"]


@contextlib.contextmanager
def chromium():
    """A fresh headless Chromium with a profile of its own, its timers never slowed for the
    background, and no traffic but the page's."""
    profile = tempfile.mkdtemp(prefix="crumblet-bench-chromium-")
    options = chromium_options(profile, "en-US")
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
