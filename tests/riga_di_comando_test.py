"""The command line and the exit status: --help and --version, refused
arguments, and a standard output that cannot be written.

--version must print SCHEDARIO_VERSIONE, or else the version that the
project's CMakeLists.txt gives."""
import os
import re
import signal
import subprocess

import pytest

from dialogo_comune import ESEMPIO, ESEMPIO_OUT, RADICE, esegui

ERRORE_DI_SCRITTURA = b"schedario: impossibile scrivere sullo standard output\n"


@pytest.fixture(scope="module")
def versione():
    if os.environ.get("SCHEDARIO_VERSIONE"):
        return os.environ["SCHEDARIO_VERSIONE"].encode()
    with open(os.path.join(RADICE, "CMakeLists.txt")) as f:
        return re.search(r"^project\(schedario VERSION (\S+)", f.read(), re.M).group(1).encode()


def su(destinazione, comando, ingresso):
    """A run whose standard output is the file destinazione."""
    with open(destinazione, "wb") as f:
        return subprocess.run(comando, input=ingresso, stdout=f, stderr=subprocess.PIPE, timeout=600)


def a_uscita_chiusa(comando, ingresso):
    """A run with its standard output descriptor closed."""
    return esegui(["sh", "-c", 'exec "$@" >&-', "sh"] + comando, ingresso)


def a_pipe_chiusa(comando, ingresso):
    """A run writing into a pipe whose reading end is already closed."""
    lettura, scrittura = os.pipe()
    os.close(lettura)
    try:
        return subprocess.run(comando, input=ingresso, stdout=scrittura, stderr=subprocess.PIPE, timeout=600)
    finally:
        os.close(scrittura)


def test_help_mostra_l_uso(comando):
    r = esegui(comando + ["--help"], ESEMPIO)
    assert (r.returncode, r.stderr) == (0, b"")
    assert r.stdout.startswith(b"Uso: schedario [--help | --version]\n")
    assert b"codice?" not in r.stdout, "--help started the dialogue"


def test_version_mostra_la_versione(comando, versione):
    r = esegui(comando + ["--version"], ESEMPIO)
    assert (r.returncode, r.stdout, r.stderr) == (0, b"schedario " + versione + b"\n", b"")


# Arguments that are refused, and the one that the message names.
@pytest.mark.parametrize("argomenti, nominato", [
    (["-x"], b"-x"),
    (["--aiuto"], b"--aiuto"),
    ([""], b""),
    (["-"], b"-"),
    (["--help", "x"], b"x"),
    (["--version", "--help"], b"--help"),
    (["x", "--help"], b"x"),
])
def test_argomento_rifiutato(comando, argomenti, nominato):
    r = esegui(comando + argomenti, ESEMPIO)
    assert (r.returncode, r.stdout, r.stderr) == (
        2, b"", b"schedario: argomento non riconosciuto: '" + nominato + b"' (schedario --help ne mostra l'uso)\n")


@pytest.mark.parametrize("scrittura", [
    pytest.param(lambda c: su("/dev/full", c, ESEMPIO), id="dialogo_su_dev_full"),
    pytest.param(lambda c: su("/dev/full", c + ["--help"], b""), id="help_su_dev_full"),
    pytest.param(lambda c: a_uscita_chiusa(c, ESEMPIO), id="uscita_chiusa"),
])
def test_scrittura_fallita_esce_con_1(comando, scrittura):
    r = scrittura(comando)
    assert (r.returncode, r.stderr) == (1, ERRORE_DI_SCRITTURA)


def test_dialogo_su_dev_null(comando):
    r = su("/dev/null", comando, ESEMPIO)
    assert (r.returncode, r.stderr) == (0, b"")


def test_dialogo_in_una_pipe(comando):
    r = esegui(comando, ESEMPIO)
    assert (r.returncode, r.stdout, r.stderr) == (0, ESEMPIO_OUT, b"")


def test_pipe_chiusa_dal_lettore_uccide_con_sigpipe(comando):
    assert a_pipe_chiusa(comando, ESEMPIO).returncode == -signal.SIGPIPE
