"""The built page served from 127.0.0.1 and the headless Chromium that opens it, as the page's
tests and benchmarks both use them: Debian's chromium driven by python3-selenium with
/usr/bin/chromedriver, nothing fetched from elsewhere."""
import functools
import http.server
import threading

from selenium import webdriver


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


def chromium_options(profile, language):
    """Headless, with a profile of its own in the folder `profile`, no traffic but the page's, and
    its timers never slowed for the background."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-first-run", "--disable-background-timer-throttling",
                     "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows",
                     "--window-size=1280,720", f"--user-data-dir={profile}", f"--lang={language}"):
        options.add_argument(argument)
    return options
