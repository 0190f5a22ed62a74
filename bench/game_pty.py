"""The real binary in a pseudo-terminal of 80 x 25, for the measurements
that time what the captain hears and sees. The game runs in stream mode, so
that what it says arrives as plain lines that can be waited for and timed;
the game's logic and its key waits are those of the full screen."""
import fcntl, os, pty, select, signal, struct, termios, time

DOWN = b"\x1b[B"

# The fifteen planets of a prepared voyage, x y z each (as the e2e tests use).
PLANETS = [1, 1, 1, 56, 1, 1, 111, 1, 1, 1, 56, 1, 56, 56, 1, 111, 56, 1, 1, 111, 1, 56, 111, 1,
           111, 111, 1, 1, 1, 111, 56, 1, 111, 111, 1, 111, 1, 56, 111, 56, 56, 111, 111, 56, 111]


def write_saved_game(directory, name, cash=5000, day=1):
    """A saved game just begun at planet 1, with CASH thousand dollars and
    the holds empty, written as the game writes one."""
    fields = [cash, 0, 0, 0, 0, 20, day, 0, 365, 14, 1, 1] + PLANETS + [0]
    text = "".join(f"{n} " if n < 0 else f" {n} " for n in fields)
    with open(os.path.join(directory, name + ".zpk"), "w") as f:
        f.write(text)


class Game:
    def __init__(self, binary, args, directory, env=None):
        self.lines = []
        self._partial = b""
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.chdir(directory)
            os.environ["TERM"] = "xterm-256color"
            os.environ.update(env or {})
            os.execv(binary, [binary, "--screen=stream"] + args)

    def close(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
            os.waitpid(self.pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
        os.close(self.fd)

    def _read(self, timeout):
        """Reads what has come within TIMEOUT seconds; the time it came, or None."""
        ready, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if not ready:
            return None
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            raise RuntimeError("the game ended")
        came = time.perf_counter()
        if not data:
            raise RuntimeError("the game ended")
        self._partial += data
        *whole, self._partial = self._partial.split(b"\n")
        self.lines += [w.decode("utf-8", "replace").rstrip("\r") for w in whole]
        return came

    def wait_for(self, text, timeout=15):
        """Waits until a line holding TEXT has come; returns that line."""
        deadline = time.perf_counter() + timeout
        seen = 0
        while True:
            for i, line in enumerate(self.lines[seen:], seen):
                if text in line:
                    del self.lines[: i + 1]
                    return line
            seen = len(self.lines)
            if self._read(deadline - time.perf_counter()) is None and time.perf_counter() >= deadline:
                raise RuntimeError(f"no line with {text!r} after {timeout} s")

    def send(self, key):
        self.lines = []
        os.write(self.fd, key)

    def answer_time(self, key, limit=3.0):
        """Sends KEY and returns the seconds until the game says something
        in answer, or None when nothing came within LIMIT seconds."""
        self.lines = []
        self._partial = b""
        start = time.perf_counter()
        os.write(self.fd, key)
        while True:
            came = self._read(start + limit - time.perf_counter())
            if came is None:
                return None
            if self.lines or self._partial:
                return came - start

    def settle(self, seconds):
        """Reads whatever comes for SECONDS."""
        deadline = time.perf_counter() + seconds
        while time.perf_counter() < deadline:
            self._read(deadline - time.perf_counter())
        self.lines = []
        self._partial = b""

    def resume_the_saved_game(self):
        """Answers the start-up questions (no instructions, not a new
        voyage) and takes the one saved game of the folder."""
        self.wait_for(" Yes")
        self.send(b"n")
        self.wait_for("start of a new voyage")
        self.send(b"n")
        self.wait_for("wish to resume")
        self.send(b"y")

    def cruise_to_the_warp_question(self):
        """From the docked menu through the destination list, one planet
        down, to the warp question, as it begins to wait."""
        self.wait_for(" Buy", 20)
        self.settle(0.3)
        self.send(b"c")
        self.wait_for("So Like Where We Cruisin To Captain")
        self.settle(0.3)
        self.send(DOWN)
        self.settle(0.3)
        self.send(b"\r")
        self.wait_for("Engage the Warp Drives")
        self.wait_for(" Yes")  # said as the wait begins


def summary(times_s):
    times = sorted(t * 1000 for t in times_s)
    return f"median {times[len(times) // 2]:.1f} ms, worst {times[-1]:.1f} ms ({len(times)} presses)"
