"""The dialogue cases: each NAME.in of dialoghi/ fed to the program, whose
standard output must equal NAME.out byte for byte, with an empty standard
error, exit status 0, and the rules that every dialogue keeps (see
dialogo_comune.py)."""
import os

import pytest

from dialogo_comune import DIALOGHI, problemi


def _caso(nome):
    with open(os.path.join(DIALOGHI, nome + ".in"), "rb") as i, open(os.path.join(DIALOGHI, nome + ".out"), "rb") as o:
        return pytest.param(i.read(), o.read(), id=nome)


CASI = [_caso(f[:-3]) for f in sorted(os.listdir(DIALOGHI)) if f.endswith(".in")]


@pytest.mark.parametrize("ingresso, atteso", CASI)
def test_dialogo(corsa, ingresso, atteso):
    p = problemi(corsa, atteso)
    assert not p, "\n".join(p)
