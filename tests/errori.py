#!/usr/bin/env python3
"""Compiles a wrong use of a container, which must fail, and checks that the
compiler's first error is the container's own message, named on the file's
first line ("// first error: ..."), before the cascade from inside the
headers.

usage: errori.py CASE.cpp COMPILER [FLAG...]"""
import os
import re
import subprocess
import sys


def main():
    caso, compilatore, *opzioni = sys.argv[1:]
    with open(caso) as f:
        prima = f.readline()
    m = re.match(r"// first error: (.+)$", prima)
    if not m:
        sys.exit(f"{caso}: the first line does not say which error comes first")
    atteso = m.group(1).strip()
    esito = subprocess.run([compilatore, *opzioni, "-fsyntax-only", caso], capture_output=True, text=True,
                           env=dict(os.environ, LC_ALL="C"))
    if esito.returncode == 0:
        sys.exit(f"{caso}: compiled, but it must fail")
    errori = [r for r in esito.stderr.splitlines() if re.search(r"\berror\b", r)]
    if not errori or atteso not in errori[0]:
        sys.exit(f"{caso}: the first error is not {atteso!r}:\n{esito.stderr}")
    print(errori[0])


if __name__ == "__main__":
    main()
