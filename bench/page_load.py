#!/usr/bin/python3
"""What loading the page costs, served from 127.0.0.1: the files it fetched, each compressed by
gzip -9 as a server would send it, and the time from the navigation's start until the start-level
prompt is shown (the first animation frame after it opens), over several loads, each in a fresh
Chromium with nothing cached, their median. Beside it, in the same run, the desktop game's start
until its prompt (bench/startup_time.sh), when the game is given.

  page_load.py SITE [CRUMBLET] [loads]   SITE: build/web/site; CRUMBLET: build/test/app/crumblet;
                                         default 7 loads
"""
import gzip
import os
import re
import statistics
import subprocess
import sys

from selenium.webdriver.support.ui import WebDriverWait

from chromium_page import Site, chromium

HERE = os.path.dirname(os.path.abspath(__file__))

# Runs before the page's own scripts: notes when a box first opens, and the frame that shows it.
PROMPT_WATCH = """
new MutationObserver((changes, watch) => {
    if (!document.querySelector('dialog[open]'))
        return;
    watch.disconnect();
    const opened = performance.now();
    requestAnimationFrame(() => { window.crumbletPromptShown = [opened, performance.now()]; });
}).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['open'] });
"""


def load(site):
    """Milliseconds from the navigation's start to the prompt opened and to its frame."""
    with chromium() as driver:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROMPT_WATCH})
        driver.get(site.url)
        return WebDriverWait(driver, 60, poll_frequency=0.05).until(
            lambda d: d.execute_script("return window.crumbletPromptShown"))


def main(site_folder, crumblet=None, loads=7):
    site_folder = os.path.abspath(site_folder)
    site = Site(site_folder)
    try:
        times = [load(site) for _ in range(int(loads))]
    finally:
        site.close()
    fetched = sorted({path.split("?")[0] for method, path, status in site.answered if method == "GET" and status == 200})
    total = 0
    for path in fetched:
        file = os.path.join(site_folder, path.lstrip("/") or "index.html")
        with open(file, "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        total += packed
        print(f"{path:28} {len(data):9} bytes, {packed:9} with gzip -9")
    print(f"the page fetched {len(fetched)} files, {total} bytes with gzip -9 ({total / 1e6:.2f} MB)")
    for opened, shown in times:
        print(f"prompt opened {opened:6.0f} ms, shown {shown:6.0f} ms after the navigation's start")
    print(f"median: prompt shown {statistics.median(s for _, s in times):.0f} ms after the navigation's start, "
          f"over {len(times)} loads")
    if crumblet:
        said = subprocess.run([os.path.join(HERE, "startup_time.sh"), crumblet, str(loads)],
                              check=True, capture_output=True, text=True).stdout
        print("desktop, " + re.search(r"^median: .*$", said, re.M).group(0))


if __name__ == "__main__":
    if not 2 <= len(sys.argv) <= 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
