"""Figures of the web edition in headless Chromium, printed as "name value unit" lines:
web_bench's figures in the browser, page load to the first drawn picture, main-thread busy time
during a run at "max", and the page's transfer size compressed with gzip.

Usage: browser_figures.py WASM_BUILD_FOLDER [LOADS]
"""
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'browser'))
from harness import close_browser, new_browser, serve, wait_for  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


def transfer_size(site):
    raw = packed = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), 'rb') as file:
            data = file.read()
        raw += len(data)
        packed += len(gzip.compress(data, compresslevel=9))
    print(f'page_bytes {raw} B')
    print(f'page_bytes_gzip {packed} B')


def bench_in_browser(driver, base):
    driver.get(base + '/bench/web/bench_page.html')
    wait_for(lambda: driver.execute_script('return document.body.dataset.done'),
             'web_bench in the browser', limit=600)
    for line in driver.find_element(By.ID, 'out').text.splitlines():
        if not line.startswith('checksum'):
            print('chromium_' + line)


def page_load(driver, base, loads):
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    after_load, from_start = [], []
    for _ in range(loads):
        driver.get('about:blank')
        driver.get(base + '/site/index.html')
        wait_for(lambda: driver.execute_script(
            'return window.hyperboloid.state() && window.hyperboloid.state().firstPicture >= 0 '
            '&& performance.getEntriesByType("navigation")[0].loadEventEnd > 0'), 'the picture')
        first, load_end = driver.execute_script(
            'return [window.hyperboloid.state().firstPicture, '
            'performance.getEntriesByType("navigation")[0].loadEventEnd]')
        after_load.append(first - load_end)
        from_start.append(first)
    print(f'first_picture_after_load {statistics.median(after_load):.1f} ms')
    print(f'first_picture_from_navigation {statistics.median(from_start):.1f} ms')
    print(f'load_event_from_navigation {statistics.median([f - a for f, a in zip(from_start, after_load)]):.1f} ms')


def busy_share(driver, base, runs):
    """Main-thread task time per wall time: during a run at "max", and idle with the timer on."""
    driver.get(base + '/site/index.html')
    wait_for(lambda: driver.execute_script('return document.body.dataset.ready'), 'the page')
    driver.execute_cdp_cmd('Performance.enable', {})

    def task_seconds():
        metrics = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return next(m['value'] for m in metrics if m['name'] == 'TaskDuration')

    driver.find_element(By.ID, 'Button1').click()
    shares, idle = [], []
    for _ in range(runs):
        wait_for(lambda: driver.execute_script('return window.hyperboloid.state().runs === 0'), 'idle')
        # No polling while measuring: each look into the page is work on its main thread.
        busy0, wall0 = task_seconds(), time.monotonic()
        driver.find_element(By.ID, 'Start_Button').click()
        time.sleep(1.5)  # the run lasts 80 ticks of 20 ms
        shares.append((task_seconds() - busy0) / (time.monotonic() - wall0))
        wait_for(lambda: driver.execute_script('return window.hyperboloid.state().runs === 0'),
                 'the run')
        busy0, wall0 = task_seconds(), time.monotonic()
        time.sleep(1.5)
        idle.append((task_seconds() - busy0) / (time.monotonic() - wall0))
    print(f'busy_share_run_max {100 * statistics.median(shares):.2f} %')
    print(f'busy_share_idle {100 * statistics.median(idle):.2f} %')

    # The floor: a page with no program that only puts one small rectangle a step on its canvas.
    driver.get(base + '/bench/web/canvas_peer.html')
    wait_for(lambda: driver.execute_script('return document.body.dataset.ready'), 'the peer')
    driver.execute_cdp_cmd('Performance.enable', {})
    peer = []
    for _ in range(runs):
        busy0, wall0 = task_seconds(), time.monotonic()
        driver.execute_script('window.startRun()')
        time.sleep(1.5)
        peer.append((task_seconds() - busy0) / (time.monotonic() - wall0))
        time.sleep(0.3)
    print(f'busy_share_canvas_peer {100 * statistics.median(peer):.2f} %')


def main():
    build = os.path.abspath(sys.argv[1])
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    transfer_size(os.path.join(build, 'site'))
    server, url = serve(build)
    base = url.rsplit('/', 1)[0]
    driver = new_browser()
    try:
        bench_in_browser(driver, base)
        page_load(driver, base, loads)
        busy_share(driver, base, 5)
    finally:
        close_browser(driver)
        server.shutdown()


if __name__ == '__main__':
    main()
