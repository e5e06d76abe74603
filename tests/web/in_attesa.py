"""What the console program has written when it stands waiting for input
that has not come: the terminal's screen after some lines were typed."""
import fcntl
import os
import select
import subprocess
import sys
import termios
import time

# The number of the read system call, which /proc/PID/syscall shows first
# while a process is blocked in it.
_READ = {"x86_64": 0, "aarch64": 63, "i686": 3, "s390x": 3}[os.uname().machine]


def _legge_lo_stdin(pid):
    try:
        with open(f"/proc/{pid}/syscall") as f:
            campi = f.read().split()
    except OSError:
        return False
    return len(campi) > 1 and campi[0] == str(_READ) and int(campi[1], 16) == 0


def uscita_in_attesa(programma, ingresso, timeout=20):
    """The standard output of programma once it has read all of ingresso and
    waits for more, or once it has ended, whichever comes first."""
    r, w = os.pipe()
    p = subprocess.Popen([programma], stdin=r, stdout=subprocess.PIPE)
    os.write(w, ingresso)
    os.set_blocking(p.stdout.fileno(), False)
    uscita = bytearray()
    limite = time.monotonic() + timeout
    try:
        while True:
            select.select([p.stdout], [], [], 0.005)
            uscita += p.stdout.read() or b""
            if p.poll() is not None:
                uscita += p.stdout.read() or b""
                return bytes(uscita)
            # Every byte given has been read, and the program is in read on
            # standard input: it has flushed its prompts, and waits.
            rimasti = fcntl.ioctl(r, termios.FIONREAD, b"\0\0\0\0")
            if int.from_bytes(rimasti, sys.byteorder) == 0 and _legge_lo_stdin(p.pid):
                uscita += p.stdout.read() or b""
                return bytes(uscita)
            if time.monotonic() > limite:
                raise TimeoutError(f"{programma} neither waited nor ended on {ingresso!r}")
    finally:
        os.close(w)
        os.close(r)
        p.kill()
        p.wait()
