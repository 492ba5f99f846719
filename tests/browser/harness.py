"""Headless Chromium on the built page, and the native replay tool for the expected pictures.

HYPERBOLOID_SITE names the built page's folder, HYPERBOLOID_REPLAY the native replay tool.
"""
import base64
import functools
import http.server
import os
import subprocess
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SITE = os.environ.get('HYPERBOLOID_SITE', '')
REPLAY = os.environ.get('HYPERBOLOID_REPLAY', '')

# Debian's Chromium, headless, as root, on a machine without a network.
CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--window-size=1000,700', '--autoplay-policy=no-user-gesture-required']

POLL_LIMIT = 120  # seconds; a loaded machine may be slow, and every wait polls


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    """A static server on a free port of the loopback address; returns it and its address."""
    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f'http://127.0.0.1:{server.server_address[1]}/index.html'


def new_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    profile = tempfile.TemporaryDirectory(prefix='hyperboloid-chromium-')
    for flag in CHROMIUM_FLAGS + ['--user-data-dir=' + profile.name]:
        options.add_argument(flag)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.hyperboloid_profile = profile  # removed by close_browser
    return driver


def close_browser(driver):
    """Ends a browser from new_browser and removes its profile."""
    driver.quit()
    driver.hyperboloid_profile.cleanup()


def wait_for(condition, what, limit=POLL_LIMIT):
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f'timed out waiting for {what}')
        time.sleep(0.02)


def replay(script):
    """The native program's output and the picture it last showed (RGBA) for the script."""
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, 'picture.rgba')
        result = subprocess.run([REPLAY, '--picture', picture], input=script.encode(),
                                capture_output=True, check=True)
        with open(picture, 'rb') as file:
            return result.stdout.decode(), file.read()


def actions_without_ticks(log):
    return [line for line in log.splitlines() if line and not line.startswith('tick')]


class PageTest(unittest.TestCase):
    """Loads a fresh page for every test; subclasses say whether from a server or the disk."""
    from_disk = False

    @classmethod
    def setUpClass(cls):
        if not SITE or not REPLAY:
            raise unittest.SkipTest('HYPERBOLOID_SITE and HYPERBOLOID_REPLAY are not set')
        cls.server = None
        if cls.from_disk:
            cls.url = 'file://' + os.path.join(os.path.abspath(SITE), 'index.html')
        else:
            cls.server, cls.url = serve(SITE)
        cls.driver = new_browser()

    @classmethod
    def tearDownClass(cls):
        close_browser(cls.driver)
        if cls.server:
            cls.server.shutdown()

    def setUp(self):
        self.driver.get(self.url)
        wait_for(lambda: self.driver.execute_script('return document.body.dataset.ready'),
                 'the page to be ready')

    def tearDown(self):
        errors = [entry for entry in self.driver.get_log('browser')
                  if entry['level'] == 'SEVERE']
        self.assertEqual(errors, [], 'the console shows errors')

    # --- the page ---
    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def state(self):
        return self.driver.execute_script('return window.hyperboloid.state()')

    def page_actions(self):
        return self.driver.execute_script('return window.hyperboloid.actions()')

    def wait_state(self, condition, what):
        return wait_for(lambda: (lambda s: s if condition(s) else None)(self.state()), what)

    def type_into(self, name, text):
        field = self.element(name)
        field.click()
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(Keys.DELETE)
        if text:
            field.send_keys(text)

    def click(self, name):
        self.element(name).click()

    def set_speed(self, position):
        """Moves the slider with the keyboard, from wherever it is."""
        slider = self.element('TrackBar1')
        self.driver.execute_script('arguments[0].focus()', slider)
        slider.send_keys(Keys.HOME)
        for _ in range(position - 1):
            slider.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(slider.get_attribute('value'), str(position))

    def wait_runs_done(self):
        return self.wait_state(lambda s: s['runs'] == 0, 'every run to end')

    def canvas(self):
        encoded = self.driver.execute_script('''
            const data = document.getElementById('Image').getContext('2d')
                .getImageData(0, 0, 500, 500).data;
            let text = '';
            for (let k = 0; k < data.length; k += 0x8000) {
                text += String.fromCharCode.apply(null, data.subarray(k, k + 0x8000));
            }
            return btoa(text);''')
        return base64.b64decode(encoded)

    def assertCanvasIs(self, expected):
        actual = self.canvas()
        self.assertEqual(len(actual), 500 * 500 * 4)
        if actual != expected:
            differing = [k // 4 for k in range(0, len(actual), 4)
                         if actual[k:k + 4] != expected[k:k + 4]]
            first = differing[0]
            self.fail(f'{len(differing)} pixels differ, the first at column {first % 500}, '
                      f'row {first // 500}: {tuple(actual[4 * first:4 * first + 4])} instead of '
                      f'{tuple(expected[4 * first:4 * first + 4])}')

    def assertCanvasShows(self, script):
        """The canvas is the picture the native program shows after the script."""
        output, picture = replay(script)
        self.assertCanvasIs(picture)
        return output
