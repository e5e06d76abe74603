"""Each wrong use of a container in errori/ must fail to compile, and the
compiler's first error must be the container's own message, named on the
file's first line ("// first error: ..."), before the cascade from inside
the headers.

The compiler is SCHEDARIO_CXX, with its flags, split as a shell splits
words; ctest sets it to the build's own. Without it, c++ in C++17."""
import glob
import os
import re
import shlex
import subprocess

import pytest

QUI = os.path.dirname(os.path.abspath(__file__))
INCLUDE = os.path.join(os.path.dirname(QUI), "src", "include")
CASI = sorted(glob.glob(os.path.join(QUI, "errori", "*.cpp")))


@pytest.mark.parametrize("caso", CASI, ids=[os.path.basename(c)[:-4] for c in CASI])
def test_il_primo_errore_e_quello_del_contenitore(caso):
    with open(caso) as f:
        m = re.match(r"// first error: (.+)$", f.readline())
    assert m, f"{caso}: the first line does not say which error comes first"
    atteso = m.group(1).strip()
    compilatore = shlex.split(os.environ.get("SCHEDARIO_CXX") or "c++ -std=c++17")
    esito = subprocess.run([*compilatore, f"-I{INCLUDE}", "-fsyntax-only", caso], capture_output=True,
                           text=True, env=dict(os.environ, LC_ALL="C"))
    assert esito.returncode != 0, f"{caso}: compiled, but it must fail"
    errori = [r for r in esito.stderr.splitlines() if re.search(r"\berror\b", r)]
    assert errori and atteso in errori[0], f"the first error is not {atteso!r}:\n{esito.stderr}"
