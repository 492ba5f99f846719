"""The web edition in headless Chromium: the canvas against the native program's picture for the
same actions, the panel's keyboard use, the fault dialog and Exit."""
import base64
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from harness import PageTest, actions_without_ticks, replay, wait_for
from pngread import read_png

WHITE = b'\xff\xff\xff\xff' * (500 * 500)

# The desktop panel's tab order, less what takes no focus: the captions, the disabled upper y
# bound, and of the radio group all but the checked button.
TAB_ORDER = ['Start_Button', 'EditA1', 'EditA2', 'EditA3', 'EditB1', 'EditB2', 'EditB3',
             'EditAlfa', 'EditBeta', 'EditX1', 'EditX2', 'EditY1', 'Exit_Button', 'RadioRotZ',
             'Button1', 'TrackBar1']

# The desktop panel's controls: left, top, width and height in its client area.
LAYOUT = {
    'Start_Button': (241, 104, 46, 20), 'EditA1': (33, 26, 39, 21), 'EditA2': (78, 26, 40, 21),
    'StaticText1': (7, 26, 23, 20), 'StaticText4': (33, 7, 29, 20), 'EditA3': (124, 26, 39, 21),
    'EditB1': (33, 52, 39, 21), 'EditB2': (78, 52, 40, 21), 'EditB3': (124, 52, 39, 21),
    'StaticText3': (7, 52, 23, 20), 'StaticText10': (33, 78, 33, 20),
    'EditAlfa': (98, 98, 39, 21), 'EditBeta': (98, 124, 39, 21),
    'StaticText14': (195, 7, 39, 20), 'StaticText15': (169, 26, 20, 20),
    'StaticText16': (169, 52, 21, 20), 'EditX1': (195, 26, 40, 21), 'EditX2': (241, 26, 39, 21),
    'EditY1': (195, 52, 40, 21), 'EditY2': (241, 52, 39, 21), 'Exit_Button': (241, 130, 46, 20),
    'RadioRotX': (143, 91, 92, 14), 'RadioRotY': (143, 111, 92, 13),
    'RadioRotZ': (143, 130, 92, 14), 'Button1': (241, 78, 46, 20),
    'StaticText11': (7, 98, 75, 20), 'StaticText12': (7, 124, 86, 20),
    'TrackBar1': (289, 26, 32, 127), 'StaticText23': (287, 7, 45, 20),
    'StaticText24': (321, 31, 29, 20), 'StaticText25': (325, 128, 25, 20),
}


class Pictures(PageTest):
    """Settings and runs: the canvas equals, byte for byte, the native program's picture."""

    def setting_with(self, fields):
        script = ''
        for name, text in fields:
            self.type_into(name, text)
            script += f'type {name} "{text}"\n'
            if name in ('EditX1', 'EditX2', 'EditY1'):
                self.element(name).send_keys(Keys.TAB)
                script += 'leave\n'
        self.click('Button1')
        return script + 'setting\n'

    def test_default_setting(self):
        self.assertCanvasIs(WHITE)
        self.click('Button1')
        output = self.assertCanvasShows('setting\n')
        self.assertNotIn('fault', output)
        self.assertNotEqual(self.canvas(), WHITE)

    def test_mirrored_world_window(self):
        script = self.setting_with([('EditX1', '7'), ('EditX2', '-7')])
        # The upper bound follows: -7 + (-7 - 7).
        self.assertEqual(self.element('EditY2').get_attribute('value'), '-21.00')
        self.assertCanvasShows(script)

    def test_zoomed_world_window(self):
        script = self.setting_with([('EditX1', '-1.5'), ('EditX2', '2'), ('EditY1', '-0.5')])
        self.assertEqual(self.element('EditY2').get_attribute('value'), '3.00')
        self.assertCanvasShows(script)

    def test_texts_that_are_no_numbers(self):
        script = self.setting_with([('EditA1', '1,5'), ('EditA2', 'abc'), ('EditB3', '-7 ')])
        self.assertFalse(self.state()['faultBoxOpen'])
        self.assertCanvasShows(script)

    def trace(self, radio, axis):
        self.click('Button1')
        self.click(radio)
        self.click('Start_Button')
        self.wait_runs_done()
        self.assertEqual(actions_without_ticks(self.page_actions()), ['setting', f'start {axis}'])
        # A whole run ends where it ends whenever its ticks came.
        output = self.assertCanvasShows(f'setting\nstart {axis}\ntick 80\n')
        self.assertIn('repaint 81', output)
        self.assertNotIn('repaint 82', output)

    def test_trace_about_x(self):
        self.trace('RadioRotX', 'x')

    def test_trace_about_y(self):
        self.trace('RadioRotY', 'y')

    def test_trace_about_z(self):
        self.trace('RadioRotZ', 'z')

    def test_start_during_a_run_with_another_axis(self):
        self.set_speed(3)
        self.click('Button1')
        self.click('Start_Button')
        self.wait_state(lambda s: s['stepsDone'] >= 5, 'the run to make five steps')
        self.click('RadioRotX')
        self.click('Start_Button')
        self.assertEqual(self.state()['runs'], 2)
        self.wait_runs_done()
        log = self.page_actions()
        self.assertEqual(actions_without_ticks(log), ['setting', 'start z', 'start x'])
        output = self.assertCanvasShows(log)
        self.assertIn('repaint 161', output)

    def test_setting_during_a_run(self):
        self.set_speed(3)
        self.click('Button1')
        self.click('Start_Button')
        self.wait_state(lambda s: s['stepsDone'] >= 5, 'the run to make five steps')
        self.type_into('EditAlfa', '60')
        self.click('Button1')
        self.wait_runs_done()
        log = self.page_actions()
        self.assertEqual(actions_without_ticks(log),
                         ['setting', 'start z', 'type EditAlfa "60"', 'setting'])
        self.assertCanvasShows(log)


class Faults(PageTest):
    """The three faults in the page's modal dialog, and what survives them."""

    def dialog_text(self):
        wait_for(lambda: self.driver.execute_script(
            'return document.getElementById("FaultBox").open'), 'the fault dialog')
        box = self.element('FaultBox')
        self.assertEqual(box.get_attribute('role'), 'alertdialog')
        self.assertEqual(self.element('FaultTitle').text, 'hyperboloid')
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'FaultOK')
        return self.element('FaultText').text

    def answer(self, key=Keys.ENTER):
        self.driver.switch_to.active_element.send_keys(key)
        wait_for(lambda: not self.driver.execute_script(
            'return document.getElementById("FaultBox").open'), 'the dialog to close')
        self.assertFalse(self.state()['faultBoxOpen'])

    def test_zero_angle_keeps_the_shown_picture(self):
        self.click('Button1')
        self.type_into('EditBeta', '0')
        self.click('Button1')
        self.assertEqual(self.dialog_text(), 'Floating point division by zero.')
        self.answer()
        # The surface is white, but the handler does not repaint: the canvas keeps the picture.
        output = self.assertCanvasShows('setting\ntype EditBeta "0"\nsetting\nanswer\n')
        self.assertNotEqual(self.canvas(), WHITE)
        self.assertIn('fault Floating point division by zero.', output)

    def test_equal_bounds(self):
        self.click('Button1')
        self.type_into('EditX2', '-7')
        self.element('EditX2').send_keys(Keys.TAB)
        self.assertEqual(self.element('EditY2').get_attribute('value'), '-7.00')
        self.click('Button1')
        self.assertEqual(self.dialog_text(), 'Floating point division by zero.')
        self.answer(Keys.ESCAPE)
        self.assertCanvasShows('setting\ntype EditX2 "-7"\nleave\nsetting\nanswer\n')

    def test_overflowing_bound_on_leaving_the_field(self):
        self.type_into('EditX2', '1e400')
        self.element('EditX2').send_keys(Keys.TAB)
        self.assertEqual(self.dialog_text(), 'Floating point overflow.')
        self.answer()
        # The focus goes where Tab sent it; the upper bound keeps its text.
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'EditY1')
        self.assertEqual(self.element('EditY2').get_attribute('value'), '7')
        # Leaving EditY1 reads the bounds again, so going back to mend EditX2 faults once more.
        self.click('EditX2')
        self.assertEqual(self.dialog_text(), 'Floating point overflow.')
        self.answer()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'EditX2')
        self.type_into('EditX2', '7')
        self.click('Button1')
        script = ('type EditX2 "1e400"\nleave\nanswer\nleave\nanswer\ntype EditX2 "7"\nleave\n'
                  'setting\n')
        self.assertEqual(actions_without_ticks(self.page_actions()), script.splitlines())
        self.assertCanvasShows(script)

    def test_fault_in_a_run_ends_it_and_keeps_its_picture(self):
        # Seen from straight above, points far up the z axis project near the middle; the first
        # turn about x throws them beyond any pixel.
        fields = [('EditBeta', '90'), ('EditA1', '0'), ('EditA2', '0'), ('EditA3', '1e10'),
                  ('EditB1', '1'), ('EditB2', '1'), ('EditB3', '1')]
        script = ''
        for name, text in fields:
            self.type_into(name, text)
            script += f'type {name} "{text}"\n'
        self.click('Button1')
        self.click('RadioRotX')
        self.click('Start_Button')
        self.assertEqual(self.dialog_text(), 'Invalid floating point operation.')
        self.answer()
        self.assertEqual(self.state()['runs'], 0)
        self.assertCanvasShows(script + 'setting\nstart x\nanswer\n')


    def test_ticks_while_the_dialog_is_open_let_the_run_go_on_at_once(self):
        self.set_speed(2)
        self.click('Button1')
        self.click('Start_Button')
        self.wait_state(lambda s: s['stepsDone'] >= 3, 'the run to make three steps')
        self.type_into('EditX2', '-7')
        self.click('Button1')  # leaving EditX2 first, then equal bounds
        self.assertEqual(self.dialog_text(), 'Floating point division by zero.')
        steps = self.state()['stepsDone']
        self.wait_state(lambda s: s['timerTick'], 'a tick while the dialog is open')
        self.assertEqual(self.state()['stepsDone'], steps)  # nothing else runs meanwhile
        self.answer()
        self.wait_runs_done()
        log = self.page_actions()
        self.assertEqual(actions_without_ticks(log), ['setting', 'start z', 'type EditX2 "-7"',
                                                      'leave', 'setting', 'answer'])
        lines = log.splitlines()
        self.assertTrue(lines[lines.index('answer') - 1].startswith('tick'))
        output = self.assertCanvasShows(log).splitlines()
        # The answer itself ends the run's wait: a repaint before any further tick.
        self.assertTrue(output[output.index('> answer') + 1].startswith('repaint'))


class Layout(PageTest):
    """The panel's 31 controls where the desktop has them; every caption in the one label size,
    whole, a caption wider than its place grown rightwards."""

    def test_controls_at_the_desktop_places(self):
        boxes = self.driver.execute_script('''
            const panel = document.getElementById('Control_Panel');
            const origin = panel.getBoundingClientRect();
            const result = {};
            for (const id of arguments[0]) {
                let element = document.getElementById(id);
                // A radio button's place is that of its label, which holds its caption.
                if (element.type === 'radio') element = element.parentElement;
                const r = element.getBoundingClientRect();
                const style = getComputedStyle(element);
                result[id] = [r.left - origin.left - panel.clientLeft,
                              r.top - origin.top - panel.clientTop, r.width, r.height,
                              style.fontSize, element.scrollWidth - element.clientWidth];
            }
            return result;''', list(LAYOUT))
        self.assertEqual(len(boxes), 31)
        for name, (left, top, width, height) in LAYOUT.items():
            got_left, got_top, got_width, got_height, font_size, clipped = boxes[name]
            with self.subTest(name):
                self.assertEqual((got_left, got_top, got_height), (left, top, height))
                if name.startswith('StaticText'):
                    self.assertEqual(font_size, '15px')
                    self.assertGreaterEqual(got_width, width)
                    self.assertLessEqual(clipped, 0)
                else:
                    self.assertEqual(got_width, width)


class Keyboard(PageTest):
    def focused(self):
        return self.driver.switch_to.active_element.get_attribute('id')

    def test_tab_order(self):
        self.assertEqual(self.focused(), 'Start_Button')
        seen = [self.focused()]
        for _ in range(len(TAB_ORDER) - 1):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            seen.append(self.focused())
        self.assertEqual(seen, TAB_ORDER)
        # Backwards too.
        self.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.focused(), 'Button1')

    def test_enter_and_space_on_buttons(self):
        self.element('Button1').send_keys(Keys.ENTER)
        self.wait_state(lambda s: s['repaints'] == 1, 'the Setting')
        self.element('Start_Button').send_keys(Keys.SPACE)
        self.wait_state(lambda s: s['runs'] == 1, 'a run')
        self.wait_runs_done()
        self.assertEqual(actions_without_ticks(self.page_actions()), ['setting', 'start z'])
        self.assertCanvasShows('setting\nstart z\ntick 80\n')

    def test_arrows_on_the_slider(self):
        slider = self.element('TrackBar1')
        self.driver.execute_script('arguments[0].focus()', slider)
        slider.send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(slider.get_attribute('value'), '4')
        slider.send_keys(Keys.ARROW_UP)
        self.assertEqual(slider.get_attribute('value'), '3')
        slider.send_keys(Keys.END)
        self.assertEqual(slider.get_attribute('value'), '10')
        slider.send_keys(Keys.HOME, Keys.ARROW_UP)
        self.assertEqual(slider.get_attribute('value'), '1')
        # Position 1, "max", stands at the top of the bar and 10, "min", at its bottom: a click
        # near either end (offsets from the bar's centre; the bar is 127 px tall) goes there.
        for offset, value in ((58, '10'), (-58, '1')):
            ActionChains(self.driver).move_to_element_with_offset(slider, 0, offset).click().perform()
            self.assertEqual(slider.get_attribute('value'), value)

    def test_arrows_on_the_radio_buttons(self):
        self.driver.execute_script('document.getElementById("RadioRotZ").focus()')
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_UP)
        self.assertEqual(self.focused(), 'RadioRotY')
        self.assertTrue(self.element('RadioRotY').is_selected())
        self.assertFalse(self.element('RadioRotZ').is_selected())
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_UP)
        self.assertTrue(self.element('RadioRotX').is_selected())
        self.click('Button1')
        self.click('Start_Button')
        self.wait_runs_done()
        self.assertEqual(actions_without_ticks(self.page_actions()), ['setting', 'start x'])


class Exit(PageTest):
    def test_exit_during_a_run_ends_the_page(self):
        self.set_speed(10)
        self.click('Button1')
        self.click('Start_Button')
        self.wait_state(lambda s: s['stepsDone'] >= 2, 'the run to make two steps')
        self.click('Exit_Button')
        state = self.state()
        self.assertTrue(state['ended'])
        self.assertEqual(state['runs'], 0)
        controls = self.driver.find_elements(By.CSS_SELECTOR, '#Control_Panel input, #Control_Panel button')
        self.assertEqual(len(controls), 19)
        self.assertTrue(all(not c.is_enabled() for c in controls))
        self.assertTrue(self.element('Ended').is_displayed())
        self.assertIn('Reload the page', self.element('Ended').text)
        self.assertFalse(self.element('Image').is_displayed())
        # Nothing runs any more.
        repaints = state['repaints']
        self.driver.execute_script('return new Promise(r => setTimeout(r, 600))')
        self.assertEqual(self.state()['repaints'], repaints)


class HighDensity(PageTest):
    """At two device pixels per CSS pixel, each surface pixel is a square of four device pixels
    of exactly its colour: nearest-neighbour, never smoothed."""

    def setUp(self):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 1000, 'height': 700, 'deviceScaleFactor': 2, 'mobile': False})
        super().setUp()

    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_each_surface_pixel_is_four_device_pixels(self):
        self.assertEqual(self.driver.execute_script('return devicePixelRatio'), 2)
        self.click('Button1')
        _, expected = replay('setting\n')
        left, top = self.driver.execute_script('''
            const c = document.getElementById('Image'), r = c.getBoundingClientRect();
            return [r.left + c.clientLeft, r.top + c.clientTop];''')
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', {
            'format': 'png', 'clip': {'x': left, 'y': top, 'width': 500, 'height': 500,
                                      'scale': 1}})
        width, height, rows = read_png(base64.b64decode(shot['data']))
        self.assertEqual((width, height), (1000, 1000))
        wrong = 0
        for y in range(1000):
            row = rows[y]
            for x in range(1000):
                k = 4 * ((y // 2) * 500 + x // 2)
                wrong += row[3 * x:3 * x + 3] != expected[k:k + 3]
        self.assertEqual(wrong, 0, 'device pixels that are not their surface pixel')


class FromDisk(PageTest):
    """The same folder opened straight from the disk."""
    from_disk = True

    def test_default_setting_and_a_trace(self):
        self.assertTrue(self.url.startswith('file://'))
        self.click('Button1')
        self.assertCanvasShows('setting\n')
        self.click('Start_Button')
        self.wait_runs_done()
        self.assertCanvasShows('setting\nstart z\ntick 80\n')

    def test_fault_dialog(self):
        self.type_into('EditX2', '-7')
        self.click('Button1')
        wait_for(lambda: self.state()['faultBoxOpen'], 'the fault')
        self.assertEqual(self.element('FaultText').text, 'Floating point division by zero.')
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        wait_for(lambda: not self.state()['faultBoxOpen'], 'the answer')


if __name__ == '__main__':
    unittest.main()
