"""Takes the README's two pictures of the page, in headless Chromium: the
timeline at the first collision of the anagrams scenario, and the
laboratory after a handful of names in a few cells.

usage: python3 -m tests.web.foto PAGE_DIR OUTPUT_DIR [WIDTH]   (from the project's root)

writes OUTPUT_DIR/pagina.png and OUTPUT_DIR/laboratorio.png."""
import os
import sys

from tests.web.cromo import Pagina, chromium, finche, indirizzo


def intera(d, png, larghezza, vista):
    """The page from its top to the end of the view vista, its main
    element, with the step's motion ended: the window grows until it holds
    it, and the lesson, the primer and the quiz below stay out."""
    d.execute_script("document.getAnimations().forEach(a => a.finish()); window.scrollTo(0, 0);")
    for _ in range(3):
        # The view's bottom, and what the window holds beyond its page.
        fondo, bordo = d.execute_script("return [document.getElementById(arguments[0]).getBoundingClientRect().bottom + window.scrollY,"
                                        " window.outerHeight - window.innerHeight]", vista)
        d.set_window_size(larghezza, int(fondo + bordo) + 20)
    d.save_screenshot(png)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    cartella, uscite = sys.argv[1:3]
    larghezza = int(sys.argv[3]) if len(sys.argv) > 3 else 1200
    d = chromium(larghezza)
    try:
        p = Pagina(d, indirizzo(cartella, "lingua=it"))
        p.js("document.querySelector('[data-caso=\"collisioni_anagrammi\"]').click()")
        collisione = p.js("return window.schedario.passi().findIndex(s => s.collisione)")
        p.premi("primo")
        for _ in range(collisione):
            p.premi("avanti")
        intera(d, os.path.join(uscite, "pagina.png"), larghezza, "dialogo")
        p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
        p.js("const c = document.getElementById('lab-celle'); c.value = '5'; c.dispatchEvent(new Event('change'));"
             "for (const n of ['Rossi', 'Bianchi', 'Verdi', 'Neri', 'Sorsi', 'Gialli', 'Rosis', 'Anna']) {"
             "  document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }"
             "document.getElementById('lab-nome').value = 'Rosis'; document.getElementById('lab-cerca').click();"
             "document.getElementById('lab-primo').click(); document.getElementById('lab-avanti').click();"
             "document.getElementById('lab-avanti').click();")
        # The figure of the cost, drawn once the module has measured it.
        finche(lambda: p.js("return document.querySelectorAll('#lab-costo [data-alfa]').length > 0"), 30)
        intera(d, os.path.join(uscite, "laboratorio.png"), larghezza, "laboratorio")
    finally:
        d.quit()
    print(f"{uscite}/pagina.png and {uscite}/laboratorio.png: the page, {larghezza} px wide")


if __name__ == "__main__":
    main()
