"""A virtual display, and the real game in a window on it: worked through xdotool, followed through --trace."""
import json
import mmap
import os
import subprocess
import threading
import time

SIZE = (540, 960)


def wait_for(condition, what, seconds=60, pause=0.05):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"Gave up waiting for {what}")
        time.sleep(pause)
    return result


class Program:
    """Runs for the length of a `with` block."""

    def __init__(self, *command, **options):
        self.process = subprocess.Popen([str(word) for word in command], **options)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            # SDL can miss a signal that comes while it sets up its own handlers.
            self.process.kill()
            self.process.wait()


class Display(Program):
    def __init__(self, folder, size=SIZE):
        super().__init__("Xvfb", "-displayfd", 1, "-nolisten", "tcp", "-noreset", "-fbdir", folder,
                         "-screen", 0, f"{size[0]}x{size[1]}x24", stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
        # With no sound card OpenAL would do nothing; its null output mixes as a real one does.
        os.environ.update(DISPLAY=":" + self.process.stdout.readline().strip(), SDL_VIDEODRIVER="x11",
                          TORVIK_RENDERER="software", ALSOFT_DRIVERS="null")
        with open(folder / "Xvfb_screen0", "rb") as file:
            self.pixels = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

    def is_lit(self):
        """Whether the last pixel of the screen, and so the whole of a picture, has been drawn."""
        return any(self.pixels[-4:-1])


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True).stdout


class Game(Program):
    def __init__(self, build, data, *options, size=SIZE):
        self.size = size
        super().__init__(build / "torvik", "--size", f"{size[0]}x{size[1]}", "--data", data, "--trace", "/dev/stdout",
                         *options, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.lines = []
        threading.Thread(target=lambda: self.lines.extend(map(json.loads, self.process.stdout)), daemon=True).start()
        self.look()

    def __exit__(self, failure, *_):
        super().__exit__()
        if failure:
            print("Last seen:", self.lines[-1])

    def look(self):
        """The next line of the trace."""
        seen = len(self.lines)
        wait_for(lambda: len(self.lines) > seen or self.process.poll() is not None, "the trace", pause=0.02)
        if self.process.poll() is not None:
            raise RuntimeError(f"The game ended with status {self.process.returncode}")
        return self.lines[-1]

    def buttons(self):
        return {button["name"]: (button["x"], button["y"]) for button in self.look()["buttons"]}

    def click(self, point):
        xdotool("mousemove", *point, "mousedown", 1, "sleep", 0.05, "mouseup", 1)

    def drag(self, start, end):
        middle = [(a + b) // 2 for a, b in zip(start, end)]
        xdotool("mousemove", *start, "mousedown", 1, "sleep", 0.05, "mousemove", *middle, "sleep", 0.05,
                "mousemove", *end, "sleep", 0.05, "mouseup", 1)

    def window(self):
        return xdotool("search", "--pid", self.process.pid).split()[-1]

    def megabytes(self, field):
        with open(f"/proc/{self.process.pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith(field)) * 1024 / 1e6

    def share_of_a_core(self, seconds):
        """In percent, over all threads."""
        def used():
            with open(f"/proc/{self.process.pid}/stat") as stat:
                return sum(map(int, stat.read().split()[13:15])) / os.sysconf("SC_CLK_TCK")
        before = used()
        time.sleep(seconds)
        return (used() - before) / seconds * 100
