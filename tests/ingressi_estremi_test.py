"""Inputs too large to keep as dialogue files: a 10 MB name, a megabyte of
white space, numbers of 100,000 digits. Each run must keep to the dialogue
and give exactly the output worked out for it."""
import pytest

from dialogo_comune import (ESEMPIO, ESEMPIO_OUT, NOME_GRANDE, NON_TROVATO, RECORD_PROMPTS, RICERCA, RIFIUTO,
                            con_nome_grande, problemi, scheda)

# A failed read leaves the stream failed: every iteration still asks for a
# whole record, and no search word can be read.
TUTTO_FALLITO = RECORD_PROMPTS * 4 + RICERCA + NON_TROVATO

SPAZI = b" \t\n\r\v\f" * (1_000_000 // 6)
CENTOMILA = 100_000

CASI = [
    # A 10 MB name, stored and then searched.
    pytest.param(con_nome_grande(NOME_GRANDE), RECORD_PROMPTS * 4 + RICERCA + scheda(1, NOME_GRANDE, 30, 100),
                 id="nome_di_10_MB"),
    # A 10 MB search word, one byte longer than a stored name.
    pytest.param(con_nome_grande(NOME_GRANDE + b"N"), RECORD_PROMPTS * 4 + RICERCA + NON_TROVATO,
                 id="cercato_un_byte_piu_lungo"),
    pytest.param(SPAZI + ESEMPIO, ESEMPIO_OUT, id="un_mega_di_spazi_prima"),
    pytest.param(SPAZI.join(ESEMPIO.split(b"\n")), ESEMPIO_OUT, id="spazi_tra_le_voci"),
    pytest.param(SPAZI, RIFIUTO * 4 + RICERCA + NON_TROVATO, id="solo_spazi"),
    # A code of 100,000 digits, all leading zeros but the last.
    pytest.param(b"0" * (CENTOMILA - 1) + ESEMPIO, ESEMPIO_OUT, id="codice_di_zeri_iniziali"),
    pytest.param(b"9" * CENTOMILA + b"\n" + ESEMPIO[2:], TUTTO_FALLITO, id="codice_di_centomila_cifre"),
    pytest.param(b"7\nRossi\n" + b"9" * CENTOMILA + ESEMPIO[10:], TUTTO_FALLITO, id="eta_di_centomila_cifre"),
    pytest.param(b"7\nRossi\n41\n" + b"9" * CENTOMILA + ESEMPIO[14:], TUTTO_FALLITO, id="salario_di_centomila_cifre"),
    pytest.param(b"7\nRossi\n41\n-" + b"9" * CENTOMILA + ESEMPIO[14:], TUTTO_FALLITO,
                 id="salario_negativo_di_centomila_cifre"),
]


@pytest.mark.parametrize("ingresso, atteso", CASI)
def test_ingresso_estremo(corsa, ingresso, atteso):
    p = problemi(corsa, atteso)
    assert not p, "\n".join(p)
