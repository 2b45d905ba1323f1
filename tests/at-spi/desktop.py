"""A private desktop for the screen-reader tests: Xvfb, a D-Bus session bus
with the AT-SPI bus behind it, the real quiz program on it, and an AT-SPI
client that reads its tree and waits for its events as a screen reader does.
"""
# SPDX-License-Identifier: MIT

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
        bus.stdout.close()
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


class Told:
    """One event as the program sent it, with what its source told at the
    moment it arrived: role, name, description and whether it showed."""

    def __init__(self, event):
        source = event.source
        self.type = event.type
        self.detail1 = event.detail1
        self.any_data = event.any_data if isinstance(event.any_data, str) else None
        self.path = source.path
        try:
            self.role = source.get_role_name()
            self.name = source.get_name() or ""
            self.description = source.get_description() or ""
            self.showing = source.get_state_set().contains(Atspi.StateType.SHOWING)
        except GLib.Error:
            # Gone already (a word button of a closed window, say).
            self.role, self.name, self.description, self.showing = "", "", "", False

    def strings(self):
        return [text for text in (self.any_data, self.name, self.description) if text]

    def __repr__(self):
        return "%s(%s %r %r detail1=%s data=%r)" % (
            self.type, self.role, self.name, self.description, self.detail1, self.any_data)


class Quiz:
    """The real program, started in folder on the desktop; every event it
    sends is kept, in the order it came."""

    EVENT_TYPES = ["object:", "window:", "focus:"]

    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.told = []
        self._process = None
        self._listener = None
        self.application = None

    def start(self):
        # Listening before the program starts, so that no event is missed.
        self._listener = Atspi.EventListener.new(lambda event: self.told.append(Told(event)))
        for event_type in self.EVENT_TYPES:
            self._listener.register(event_type)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self._process = subprocess.Popen([self.program], cwd=self.folder, env=environment)
        # The window manager activates the window; the answer box then has
        # the focus.
        self.wait_for(lambda told: told.type == "object:state-changed:focused"
                      and told.detail1 == 1 and told.role == "text")
        self.application = self._find_application()

    def stop(self):
        if self._listener:
            for event_type in self.EVENT_TYPES:
                self._listener.deregister(event_type)
        if self._process and self._process.poll() is None:
            self._process.terminate()
            self._process.wait()

    def _find_application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application and application.get_process_id() == self._process.pid:
                return application
        raise DesktopError("the program is not on the AT-SPI bus")

    def wait_for(self, wanted, since=0):
        """The first event from index since on for which wanted is true,
        waiting for it as long as it takes to come."""
        context = GLib.MainContext.default()
        guard = {"expired": False}
        timer = GLib.timeout_add_seconds(GUARD_SECONDS, lambda: guard.update(expired=True))
        try:
            checked = since
            while True:
                while checked < len(self.told):
                    if wanted(self.told[checked]):
                        return self.told[checked]
                    checked += 1
                if guard["expired"]:
                    raise DesktopError("no such event came: the last ones were %r" % self.told[-5:])
                if self._process.poll() is not None:
                    raise DesktopError("the program ended with %s" % self._process.returncode)
                context.iteration(True)
        finally:
            if not guard["expired"]:
                GLib.source_remove(timer)

    def mark(self):
        """The index of the next event to come."""
        return len(self.told)

    # Input, as the keyboard gives it.
    def type(self, text):
        # A key at a time: the AT-SPI registry, which makes the keys, is
        # also the one the program asks about each key it gets, and a whole
        # string would keep it busy past the program's patience.
        for character in text:
            Atspi.generate_keyboard_event(0, character, Atspi.KeySynthType.STRING)

    def press(self, keysym):
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)

    # The tree.
    def frame(self):
        return self.application.get_child_at_index(0)

    def objects(self):
        """Every object of the program's tree, depth first."""
        found = []
        pending = [self.application]
        while pending:
            accessible = pending.pop()
            found.append(accessible)
            pending.extend(accessible.get_child_at_index(i)
                           for i in reversed(range(accessible.get_child_count())))
        return found

    def find(self, role, name):
        for accessible in self.objects():
            if accessible.get_role_name() == role and accessible.get_name() == name:
                return accessible
        raise DesktopError("no %s named %r" % (role, name))

    def focused(self):
        for accessible in self.objects():
            if accessible.get_state_set().contains(Atspi.StateType.FOCUSED):
                return accessible
        return None
