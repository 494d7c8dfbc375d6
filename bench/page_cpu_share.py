#!/usr/bin/python3
"""The page's share of one core in headless Chromium, all of Chromium's processes together, from
/proc over the same seconds: an empty page (Chromium's own floor), then start level 1 standing and
start level 2,500 with the mouth held open (Space down throughout). Beside each level, in turn, the
desktop game's at the same level as bench/cpu_share.sh measures it.

  page_cpu_share.py SITE CRUMBLET [seconds]   SITE: build/web/site; CRUMBLET: the desktop game
                                              (build/test/app/crumblet); default 15 s each
"""
import os
import re
import subprocess
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from chromium_page import Site, browser_processes, chromium, cpu_ticks

HERE = os.path.dirname(os.path.abspath(__file__))


def share(driver, seconds):
    """Percent of one core over the seconds, past two seconds of settling: Chromium's processes
    together, and as said of each kind."""
    time.sleep(2)
    pids = browser_processes(driver)
    before = cpu_ticks(pids)
    time.sleep(seconds)
    after = cpu_ticks(pids)
    percent = {kind: 100 * (after[kind] - before.get(kind, 0)) / os.sysconf("SC_CLK_TCK") / seconds for kind in after}
    kinds = ", ".join(f"{kind} {p:.2f}" for kind, p in sorted(percent.items(), key=lambda kp: -kp[1]))
    return sum(percent.values()), kinds


def page_share(site, level, mouth, seconds):
    with chromium() as driver:
        driver.get(site.url)
        wait = WebDriverWait(driver, 60, poll_frequency=0.1)
        wait.until(lambda d: d.execute_script("return document.querySelector('dialog[open] input') !== null"))
        ActionChains(driver).send_keys(str(level)).send_keys(Keys.RETURN).perform()
        wait.until(lambda d: d.find_element("id", "lebel").get_attribute("textContent") == f"Level: {level}")
        if not mouth:
            return share(driver, seconds)
        ActionChains(driver).key_down(Keys.SPACE).perform()
        try:
            return share(driver, seconds)
        finally:
            ActionChains(driver).key_up(Keys.SPACE).perform()


def desktop_share(crumblet, run, seconds):
    said = subprocess.run([os.path.join(HERE, "cpu_share.sh"), crumblet, str(seconds), run],
                          check=True, capture_output=True, text=True).stdout
    return float(re.search(r":\s+([\d.]+) % of one core", said).group(1))


def main(site_folder, crumblet, seconds=15):
    seconds = int(seconds)
    site = Site(os.path.abspath(site_folder))
    try:
        with chromium() as driver:
            driver.get("about:blank")
            total, kinds = share(driver, seconds)
            print(f"an empty page:          Chromium {total:5.2f} % of one core ({kinds}), over {seconds} s")
        for level, mouth in ((1, False), (2500, True)):
            run = f"{level}+mouth" if mouth else str(level)
            desktop = desktop_share(crumblet, run, seconds)
            page, kinds = page_share(site, level, mouth, seconds)
            print(f"start level {run + ':':11} page {page:5.2f} % ({kinds}), desktop {desktop:5.2f} % of one core, "
                  f"{page / desktop:.1f}x, over {seconds} s")
    finally:
        site.close()


if __name__ == "__main__":
    if not 3 <= len(sys.argv) <= 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
