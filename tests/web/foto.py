#!/usr/bin/python3
"""Takes a PNG of the page after the worked example, in headless Chromium.

usage: foto.py PAGE_DIR OUTPUT.png [WIDTH]"""
import os
import sys

from cromo import Pagina, browser


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    cartella, png = sys.argv[1:3]
    larghezza = int(sys.argv[3]) if len(sys.argv) > 3 else 1200
    d = browser(larghezza)
    try:
        p = Pagina(d, "file://" + os.path.realpath(os.path.join(cartella, "index.html")))
        p.esempio()
        # The whole page, however tall: the window grows until it holds it.
        for _ in range(3):
            d.set_window_size(larghezza, d.execute_script("return document.documentElement.scrollHeight") + 200)
        d.save_screenshot(png)
    finally:
        d.quit()
    print(f"{png}: the page after the worked example, {larghezza} px wide")


if __name__ == "__main__":
    main()
