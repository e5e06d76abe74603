"""The worked example's input ended at every byte offset: each run must
keep to the dialogue and give the output worked out for that offset."""
import pytest

from dialogo_comune import ESEMPIO, NON_TROVATO, RECORD_PROMPTS, RICERCA, RIFIUTO, problemi, scheda

PRIMO_RECORD = len(b"7\nRossi\n41\n950\n")  # 15: the first record, whole

P, Z = RECORD_PROMPTS, RIFIUTO


def atteso(k):
    """The output when the input ends after k bytes.

    - Nothing typed: every code reads as 0 and is refused.
    - A first record begun: once a read fails, every later read fails and
      the code keeps its value, so every iteration asks for a full record.
    - The 0 of the second iteration read: it is refused, and the later
      iterations, with reads failing, still ask for full records.
    - A search word shorter than Rossi finds nobody; Rossi finds the first
      Rossi, with or without its line break.
    """
    if k == 0:
        return Z * 4 + RICERCA + NON_TROVATO
    if k <= PRIMO_RECORD:
        return P * 4 + RICERCA + NON_TROVATO
    if k < len(ESEMPIO) - 1:
        return P + Z + P + P + RICERCA + NON_TROVATO
    return P + Z + P + P + RICERCA + scheda(7, b"Rossi", 41, 950)


# The case of k bytes is byte_k.
CASI = [pytest.param(ESEMPIO[:k], atteso(k), id=f"byte_{k}") for k in range(len(ESEMPIO) + 1)]


@pytest.mark.parametrize("ingresso, atteso", CASI)
def test_ingresso_finito_dopo_k_byte(corsa, ingresso, atteso):
    p = problemi(corsa, atteso)
    assert not p, "\n".join(p)
