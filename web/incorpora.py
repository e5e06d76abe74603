#!/usr/bin/env python3
"""Writes the page's module, schedario.js: Emscripten's JavaScript for the
module, then the WebAssembly it runs, in a string of one character for each
byte, handed to the module as it starts (wasmBinary).

usage: incorpora.py MODULE.js MODULE.wasm schedario.js

One file, as the page needs to open from a file:// address, where it may
fetch nothing, and as node requires it in the tests. Emscripten's own
single file writes the bytes in base64, which gzip packs to 92 KB for a
module of 165 KB; a byte a character, with the few that a string literal
cannot hold as they are escaped, packs to 75 KB."""
import sys

# The characters that a JavaScript string between double quotes cannot hold
# as they are.
SEGNI = {0: "\\x00", 10: "\\n", 13: "\\r", 34: '\\"', 92: "\\\\"}


def stringa(byte):
    return '"' + "".join(SEGNI.get(b, chr(b)) for b in byte) + '"'


def main():
    colla, wasm, uscita = sys.argv[1:4]
    with open(colla, encoding="utf-8") as f:
        testo = f.read()
    with open(wasm, "rb") as f:
        binario = f.read()
    with open(uscita, "w", encoding="utf-8", newline="\n") as f:
        f.write(testo)
        f.write("\n// The module's WebAssembly, a character for each byte, given to it as it starts.\n")
        f.write("creaSchedario = ((crea, binario) => (opzioni) =>\n")
        f.write("  crea(Object.assign({ wasmBinary: Uint8Array.from(binario, (c) => c.charCodeAt(0)) }, opzioni)))(creaSchedario,\n")
        f.write("  " + stringa(binario) + ");\n")
        f.write("if (typeof module === \"object\" && module.exports) module.exports = creaSchedario;\n")


if __name__ == "__main__":
    main()
