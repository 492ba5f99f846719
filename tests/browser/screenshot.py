"""Takes the README's screenshot of the web edition: default Setting and one run about z.

Usage: screenshot.py SITE_FOLDER OUTPUT.png
"""
import sys

from selenium.webdriver.common.by import By

from harness import close_browser, new_browser, serve, wait_for


def main():
    server, url = serve(sys.argv[1])
    driver = new_browser()
    try:
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': 910, 'height': 560, 'deviceScaleFactor': 1,
                                'mobile': False})
        driver.get(url)
        wait_for(lambda: driver.execute_script('return document.body.dataset.ready'), 'the page')
        driver.find_element(By.ID, 'Button1').click()
        driver.find_element(By.ID, 'Start_Button').click()
        wait_for(lambda: driver.execute_script(
            'const s = window.hyperboloid.state(); return s.runs === 0 && s.repaints === 81'),
            'the run')
        driver.save_screenshot(sys.argv[2])
    finally:
        close_browser(driver)
        server.shutdown()


if __name__ == '__main__':
    main()
