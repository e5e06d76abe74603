"""The inputs of the program that AFL++ kept in fuzz/corpus/programma,
replayed with no fuzzer: each run keeps to the dialogue's rules (see
violazioni in dialogo_comune.py). riesegui.py replays a fuzzer's queue
the same way."""
import os

import pytest

from dialogo_comune import RADICE, violazioni

CORPUS = os.path.join(RADICE, "fuzz", "corpus", "programma")


def _caso(nome):
    with open(os.path.join(CORPUS, nome), "rb") as f:
        return pytest.param(f.read(), id=nome)


CASI = [_caso(f) for f in sorted(os.listdir(CORPUS))]


def test_il_corpus_non_e_vuoto():
    assert CASI, f"{CORPUS}: no input to replay"


@pytest.mark.parametrize("ingresso", CASI)
def test_ingresso_del_corpus(corsa, ingresso):
    v = violazioni(corsa)
    assert not v, "\n".join(v)
