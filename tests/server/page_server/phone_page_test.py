#!/usr/bin/python3
"""The phone page and the live page in headless Chromium, driven by Selenium, against the page
server (table_page_server: the real pages over the tests' desk) on 127.0.0.1.

Usage: phone_page_test.py PATH/TO/table_page_server
Needs Debian's chromium, chromium-driver and python3-selenium (scripts/install-deps)."""
import json
import os
import signal
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

SERVER = sys.argv.pop(1) if len(sys.argv) > 1 else "build/table_page_server"
WAIT = 15  # seconds any one step may take


def browser(profile, width, height):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 f"--window-size={width},{height}"):
        options.add_argument(flag)
    if os.geteuid() == 0:  # the browser's sandbox does not start for root
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"),
                            options=options)


class TablePages(unittest.TestCase):
    def setUp(self):
        self.server = subprocess.Popen([SERVER], stdout=subprocess.PIPE, text=True)
        line = self.server.stdout.readline().split()
        self.assertEqual(line[:1], ["port"], "the page server did not start")
        self.base = f"http://127.0.0.1:{line[1]}"
        self.profile = tempfile.TemporaryDirectory(prefix="turnaj-chromium-")
        self.driver = None

    def tearDown(self):
        if self.driver is not None:
            self.driver.quit()
        self.server.send_signal(signal.SIGTERM)
        self.server.wait(timeout=WAIT)
        self.server.stdout.close()
        self.profile.cleanup()

    # ---- helpers ----
    def by_id(self, name):
        return self.driver.find_element(By.ID, name)

    def until(self, what, check):
        return WebDriverWait(self.driver, WAIT).until(lambda d: check(), what)

    def visible(self, name):
        self.until(name + " shown", lambda: self.by_id(name).is_displayed())

    def text_of(self, name):
        return self.by_id(name).text

    def choose(self, container, value):
        self.driver.find_element(By.CSS_SELECTOR, f'#{container} [data-value="{value}"]').click()

    def fits_the_width(self):
        width = self.driver.execute_script("return document.documentElement.clientWidth")
        scroll = self.driver.execute_script("return document.documentElement.scrollWidth")
        self.assertLessEqual(scroll, width, "the page is wider than the phone")

    def enter(self, board, level, strain="", declarer="", tricks=None, lead=None):
        self.visible("boards")
        self.driver.find_element(By.CSS_SELECTOR, f'#board-list [data-board="{board}"]').click()
        self.visible("entry")
        self.choose("level-choices", level)
        if level != "pass":
            self.choose("strain-choices", strain)
            self.choose("declarer-choices", declarer)
            Select(self.by_id("entry-outcome")).select_by_value(str(tricks))
            if lead:
                Select(self.by_id("lead-suit")).select_by_value(lead[0])
                Select(self.by_id("lead-rank")).select_by_value(lead[1])
        self.fits_the_width()
        self.by_id("entry-next").click()
        self.visible("accept")

    def traveller_rows(self):
        rows = self.driver.find_elements(By.CSS_SELECTOR, "#traveller-table tbody tr")
        return [[td.text for td in r.find_elements(By.TAG_NAME, "td")] for r in rows]

    # ---- the tests ----
    def test_a_table_logs_in_enters_boards_and_resends_after_a_lost_connection(self):
        self.driver = browser(self.profile.name, 360, 740)
        self.driver.get(self.base + "/")
        self.visible("login")
        self.until("sections", lambda: len(Select(self.by_id("login-section")).options) == 2)
        Select(self.by_id("login-section")).select_by_value("A")
        Select(self.by_id("login-table")).select_by_value("1")
        self.by_id("login-code").send_keys("999999")
        self.by_id("login-form").submit()
        self.until("the refusal", lambda: self.text_of("login-error") == "Špatný kód stolu")
        self.by_id("login-code").clear()
        self.by_id("login-code").send_keys("100001")
        self.by_id("login-form").submit()
        self.visible("boards")
        order = [b.get_attribute("data-board")
                 for b in self.driver.find_elements(By.CSS_SELECTOR, "#board-list .board")]
        self.assertEqual(order, ["1", "2", "5", "6", "3", "4"])
        self.assertIn("NS 1 Dvořák - Šťastný", self.text_of("board-list"))
        self.assertEqual(self.text_of("title"), "Sekce A, stůl 1")
        self.fits_the_width()

        # Board 1, nobody vulnerable: 4 spades by North, 10 tricks, East-West accept.
        self.enter(1, "4", "S", "N", 10, "HK")
        self.assertIn("NS +420", self.text_of("accept-score"))
        self.assertIn("výnos ♥K", self.text_of("accept-summary"))
        self.by_id("accept-yes").click()
        self.visible("traveller")
        self.assertEqual(self.traveller_rows(), [["1", "4", "4♠", "S", "10", "+420"]])
        self.by_id("traveller-back").click()
        self.visible("boards")
        self.assertIn("4♠ S =, NS +420", self.text_of("board-list"))

        # The token is kept: a reload shows the boards without the code.
        self.driver.refresh()
        self.visible("boards")

        # The connection goes: the result waits in the phone, then goes by itself, once.
        self.driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                           upload_throughput=0)
        self.enter(2, "pass")
        self.by_id("accept-yes").click()
        self.until("the waiting note", lambda: "Neodeslané výsledky: 1" in self.text_of("pending-note"))
        waiting = json.loads(self.driver.execute_script(
            "return localStorage.getItem('turnaj.pending')"))
        self.assertEqual(len(waiting), 1)
        self.assertEqual(waiting[0]["body"]["board"], 2)
        self.assertEqual(len(waiting[0]["body"]["id"]), 32)
        self.driver.set_network_conditions(offline=False, latency=0, download_throughput=-1,
                                           upload_throughput=-1)
        self.until("board 2's traveller",
                   lambda: self.text_of("traveller-title") == "Výsledky rozdávky 2")
        self.assertEqual(self.traveller_rows(), [["1", "4", "pas", "", "", "0"]])
        self.assertEqual(self.driver.execute_script(
            "return localStorage.getItem('turnaj.pending')"), "[]")

        # Board 5 holds pair 2's result typed by the director: both lines, only the own one with
        # its contract.
        self.by_id("traveller-back").click()
        self.enter(5, "3", "N", "S", 9)
        self.assertIn("NS +600", self.text_of("accept-score"))
        self.by_id("accept-yes").click()
        self.visible("traveller")
        self.assertEqual(sorted(self.traveller_rows()),
                         [["1", "5", "3BT", "J", "9", "+600"], ["2", "4", "", "", "", "−420"]])

    def test_a_table_cards_link_logs_the_table_in_and_leaves_no_code_in_the_address(self):
        self.driver = browser(self.profile.name, 360, 740)
        self.driver.get(self.base + "/#s=B&t=1&c=200001")
        self.visible("boards")
        self.assertEqual(self.text_of("title"), "Sekce B, stůl 1")
        self.assertNotIn("200001", self.driver.current_url)
        # The table is an individual's: all four players by their seats, on the list, the
        # entry and the acceptance.
        seated = ["NS Sever 7 Novák, Jih 17 Svobodová", "VZ Východ 8 Černý, Západ 18 Malá"]
        for line in seated:
            self.assertIn(line, self.text_of("board-list"))
        self.enter(1, "pass")
        self.assertEqual(self.text_of("accept-board"), "Rozdávka 1: " + " – ".join(seated))
        # A card with a wrong code: the login form says so.
        self.driver.get(self.base + "/#s=A&t=2&c=999999")
        self.visible("login")
        self.until("the refusal", lambda: self.text_of("login-error") == "Špatný kód stolu")

    def test_the_live_page_shows_the_ranking_across_a_room(self):
        self.driver = browser(self.profile.name, 1920, 1080)
        self.driver.get(self.base + "/live")
        self.until("the ranking", lambda: len(self.driver.find_elements(
            By.CSS_SELECTOR, "#live-fields tbody tr")) == 4)
        fields = self.driver.find_elements(By.CSS_SELECTOR, "#live-fields .field")
        self.assertEqual([f.find_element(By.TAG_NAME, "h2").text for f in fields], ["NS", "EW"])
        first = fields[0].find_element(By.CSS_SELECTOR, "tbody tr").text
        self.assertEqual(first, "1 1 Dvořák - Šťastný 62.50 %")
        self.assertIn("započteno rozdávek: 2", self.text_of("live-info"))
        size = self.driver.execute_script(
            "return parseFloat(getComputedStyle(document.querySelector('#live-fields td')).fontSize)")
        self.assertGreaterEqual(size, 30, "too small to read across a room")
        self.fits_the_width()


if __name__ == "__main__":
    unittest.main(verbosity=2)
