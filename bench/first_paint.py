#!/usr/bin/env python3
"""Time from process start to the title on the terminal: the binary runs in
a pseudo-terminal of 80 x 25 and the clock stops when " Quarnvol" has been
painted. Prints the median and the worst of several runs in milliseconds."""
import fcntl, os, pty, select, signal, struct, sys, termios, time

def one_run(binary):
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.environ["TERM"] = "xterm-256color"
        os.execv(binary, [binary, "--audio=none", "/M"])
    seen = b""
    try:
        while b"Quarnvol" not in seen:
            ready, _, _ = select.select([fd], [], [], 5)
            if not ready:
                raise RuntimeError("no title after 5 s")
            seen += os.read(fd, 65536)
        return (time.perf_counter() - start) * 1000
    finally:
        os.kill(pid, signal.SIGTERM)
        os.waitpid(pid, 0)
        os.close(fd)

def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quarnvol")
    times = sorted(one_run(binary) for _ in range(15))
    print(f"start to first paint: median {times[len(times) // 2]:.1f} ms, worst {times[-1]:.1f} ms")

if __name__ == "__main__":
    main()
