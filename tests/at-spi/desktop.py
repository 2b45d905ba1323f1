"""A private desktop for the screen-reader tests: Xvfb, a D-Bus session bus
with the AT-SPI bus behind it, the real quiz program on it, and an AT-SPI
client that reads its tree and waits for its events as a screen reader does.
"""

import os
import shutil
import signal
import subprocess
import tempfile

# The quiz and the client must talk over the private buses, so the client
# library is imported only once their addresses are in the environment.
Atspi = None
GLib = None

# Only a guard against a program that never answers: every wait ends as soon
# as the event it waits for arrives.
GUARD_SECONDS = 60


class DesktopError(Exception):
    pass


def _read_line(fd):
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    return data.decode().strip()


class Desktop:
    """Xvfb and a session bus of its own; the AT-SPI bus is started by D-Bus
    activation when the first client asks for it, as on a real desktop."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="ktw52-at-spi-")
        self._processes = []
        self.environment = {}

    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        self._processes.append(xvfb)
        display = _read_line(read_end)
        os.close(read_end)
        if not display:
            raise DesktopError("Xvfb did not start")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.environment = {
            "DISPLAY": ":" + display,
            "XDG_RUNTIME_DIR": runtime,
            "HOME": self.folder,
            "NO_AT_BRIDGE": "0",
        }
        os.environ.update(self.environment)
        # Its own process group, so that the buses it activates go with it.
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        self._processes.append(bus)
        address = _read_line(bus.stdout.fileno())
        if not address:
            raise DesktopError("dbus-daemon did not start")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        self._start_window_manager()
        global Atspi, GLib
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi_module, GLib as glib_module
        Atspi, GLib = atspi_module, glib_module
        Atspi.init()

    def _start_window_manager(self):
        # A desktop's window manager activates a new window, which gives the
        # focus to its first control; without one no window is active and
        # nothing has the focus. openbox says it is ready through a FIFO.
        ready = os.path.join(self.folder, "window-manager-ready")
        os.mkfifo(ready)
        manager = subprocess.Popen(
            ["openbox", "--sm-disable", "--startup", "sh -c 'echo ready > " + ready + "'"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self._processes.append(manager)
        with open(ready) as fifo:
            if fifo.readline().strip() != "ready":
                raise DesktopError("openbox did not start")

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)
