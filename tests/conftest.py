"""What the Python tests of the program share: the command that runs it, and
its runs on the inputs of a module's cases, started together.

The program is SCHEDARIO_PROGRAMMA, or else build/schedario, where the
README's commands build it. SCHEDARIO_LANCIATORE, when set, is what runs
it, split as a shell splits words: an emulator, or valgrind with its
options. ctest sets both."""
import os
import shlex

import pytest

from dialogo_comune import esegui_tutti, eseguibile


@pytest.fixture(scope="session")
def comando():
    """The program's command line, its launcher first."""
    return shlex.split(os.environ.get("SCHEDARIO_LANCIATORE", "")) + [eseguibile("SCHEDARIO_PROGRAMMA", "build", "schedario")]


@pytest.fixture(scope="module")
def corse(request, comando):
    """For a module whose cases are CASI, pytest.param(input, ...) each with
    an id: the program's runs on the inputs of the cases that this session
    runs, started together, several at a time, by the case's id. Run one
    after another, the cases would take as many times as long under an
    emulator or valgrind."""
    scelti = {item.callspec.id for item in request.session.items
              if item.module is request.module and hasattr(item, "callspec")}
    casi = [c for c in request.module.CASI if c.id in scelti]
    return dict(zip([c.id for c in casi], esegui_tutti(comando, [c.values[0] for c in casi])))


@pytest.fixture
def corsa(request, corse):
    """The program's run on the input of this test's case."""
    return corse[request.node.callspec.id]
