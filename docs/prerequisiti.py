#!/usr/bin/env python3
"""Checks that every program that a command of the README or of docs/ runs
comes from a Debian package that an install line before it names, or from
a package that every Debian system has.

- An install line is any `apt-get install PACKAGES` in the file, in prose
  or in a command.
- A command is a line of an indented code block. An inline `code` span of
  two words or more is one too when its first word is a program here.
- A program is the first word of each command that the line chains with
  &&, ||, |, ; or $(...), after any VAR=value, sudo or xargs. A path such
  as ./build/schedario is the project's own, and builtins such as cd are
  the shell's.
- The program's package is the one that dpkg says installed it. It passes
  when that package, or a package that it depends on, is named on an
  install line above the command, or has priority required, or is apt,
  whose apt-get the install lines themselves run (some images install it
  at priority important). So the check runs where the install lines'
  packages are installed, as the docs leg installs them.

usage: prerequisiti.py FILE.md...
       prerequisiti.py --pacchetti FILE.md...   the packages that the install
                                                lines of the files name, one a
                                                line, for CI to install"""
import os
import re
import shlex
import shutil
import subprocess
import sys

# Where Debian installs programs: a program elsewhere is not a package's.
SISTEMA = "/usr/sbin:/usr/bin:/sbin:/bin"
BUILTIN = {"cd", "export", "source", ".", "set", "unset", "alias", "eval", "exec", "umask", "exit"}
PREFISSI = {"sudo", "xargs", "env", "taskset", "time", "nice"}
# The package of apt-get, which runs the install lines.
APT = "apt"
INSTALLA = re.compile(r"apt-get install ((?:[\w.+:-]+ ?)+)")


def pacchetti_installati():
    """Each installed package's priority, its dependencies, and what it provides."""
    formato = r"${Package}\t${Priority}\t${Pre-Depends}, ${Depends}\t${Provides}\t${db:Status-Abbrev}\n"
    uscita = subprocess.run(["dpkg-query", "-W", "-f", formato], capture_output=True, text=True, check=True).stdout
    priorita, dipende, fornito = {}, {}, {}
    for riga in uscita.splitlines():
        nome, prio, dip, prov, stato = riga.split("\t")
        if not stato.startswith("ii"):
            continue
        priorita[nome] = prio
        dipende[nome] = {re.split(r"[ :(]", alt.strip())[0] for voce in dip.split(",") for alt in voce.split("|")
                         if alt.strip()}
        for p in prov.split(","):
            if p.strip():
                fornito.setdefault(re.split(r"[ :(]", p.strip())[0], set()).add(nome)
    return priorita, dipende, fornito


def chiusura(nomi, dipende, fornito):
    """The packages named, with everything that they depend on, installed."""
    visti, da_vedere = set(), list(nomi)
    while da_vedere:
        n = da_vedere.pop()
        for p in {n} | fornito.get(n, set()):
            if p not in visti:
                visti.add(p)
                da_vedere.extend(dipende.get(p, ()))
    return visti


def proprietario(percorso):
    """The package that installed the file, trying both sides of /usr."""
    candidati = [percorso, os.path.realpath(percorso)]
    for c in list(candidati):
        candidati.append(c[4:] if c.startswith("/usr/") else "/usr" + c)
    for c in candidati:
        r = subprocess.run(["dpkg-query", "-S", c], capture_output=True, text=True)
        for riga in r.stdout.splitlines():
            if not riga.startswith("diversion"):
                return riga.split(":")[0].split(",")[0].strip()
    return None


def programmi(comando):
    """The programs that a shell command line runs."""
    # Each $(...) is a command of its own, and a word of the one around it.
    dentro = []
    while True:
        m = re.search(r"\$\(([^()]*)\)", comando)
        if not m:
            break
        dentro.append(m.group(1))
        comando = comando[:m.start()] + "PAROLA" + comando[m.end():]
    testo = " ; ".join([comando] + dentro)
    try:
        parole = shlex.split(testo.replace("&&", " ; ").replace("||", " ; ").replace("|", " ; "))
    except ValueError:
        return []
    trovati, inizio, salta = [], True, False
    for p in parole:
        if p == ";":
            inizio = True
        elif salta:
            salta = False
        elif p in ("<", ">", ">>", "2>"):
            salta = True
        elif inizio:
            if re.fullmatch(r"\w+=.*", p):
                continue
            trovati.append(p)
            # After sudo or xargs comes the program that they run.
            inizio = p in PREFISSI
    return trovati


def comandi(righe):
    """(line number, command, whether it is in a code block) for each command."""
    in_lista = in_recinto = False
    for n, riga in enumerate(righe, 1):
        if riga.startswith("```"):
            in_recinto = not in_recinto
            continue
        if in_recinto:
            continue
        if re.match(r"(- |\d+\. )", riga):
            in_lista = True
        elif riga and not riga.startswith(" "):
            in_lista = False
        if riga.startswith("    ") and not in_lista and n > 1 and (righe[n - 2] == "" or righe[n - 2].startswith("    ")):
            yield n, riga.strip(), True
        else:
            for span in re.findall(r"`([^`]+)`", riga):
                if " " in span.strip():
                    yield n, span, False


def righe_di(file):
    with open(file) as f:
        return f.read().split("\n")


def installazioni(righe):
    """(line number, the packages named) for each install line."""
    for n, riga in enumerate(righe, 1):
        for m in INSTALLA.finditer(riga):
            yield n, [p for p in m.group(1).split() if not p.startswith("-")]


def controlla(file, priorita, dipende, fornito):
    righe = righe_di(file)
    nominati, errori = set(), []
    # The install lines and the commands, in the order they come.
    voci = [(n, "installa", pacchetti) for n, pacchetti in installazioni(righe)]
    for n, comando, in_blocco in comandi(righe):
        voci.append((n, "comando", (comando, in_blocco)))
    voci.sort(key=lambda v: (v[0], v[1] != "installa"))
    controllati = 0
    for n, tipo, dato in voci:
        if tipo == "installa":
            nominati |= set(dato)
            continue
        comando, in_blocco = dato
        permessi = None
        for prog in programmi(comando):
            if prog in BUILTIN or (("/" in prog or prog.startswith("~")) and not prog.startswith("/")):
                continue
            percorso = prog if prog.startswith("/") else shutil.which(prog, path=SISTEMA)
            if percorso is None or not os.path.isfile(percorso) or not os.access(percorso, os.X_OK):
                if in_blocco:
                    errori.append(f"{file}:{n}: `{comando}` runs {prog}, which is not on this machine")
                continue
            pacchetto = proprietario(percorso)
            if permessi is None:
                permessi = chiusura(nominati, dipende, fornito)
            controllati += 1
            if pacchetto is None:
                errori.append(f"{file}:{n}: `{comando}` runs {percorso}, which no Debian package installed")
            elif pacchetto not in permessi and pacchetto != APT and priorita.get(pacchetto) != "required":
                errori.append(f"{file}:{n}: `{comando}` runs {prog}, from the package {pacchetto}, "
                              f"which no install line above it provides")
    return controllati, errori


def main():
    if len(sys.argv) < 2 or sys.argv[1:] == ["--pacchetti"]:
        sys.exit(__doc__)
    if sys.argv[1] == "--pacchetti":
        print("\n".join(sorted({p for file in sys.argv[2:] for _, pacchetti in installazioni(righe_di(file))
                                 for p in pacchetti})))
        return
    priorita, dipende, fornito = pacchetti_installati()
    errori, totale = [], 0
    for file in sys.argv[1:]:
        controllati, e = controlla(file, priorita, dipende, fornito)
        totale += controllati
        errori += e
    if errori:
        sys.exit("\n".join(errori))
    print(f"{totale} programs run by the commands of {len(sys.argv) - 1} files, "
          "each from a package that an install line above it names")


if __name__ == "__main__":
    main()
