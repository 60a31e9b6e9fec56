"""The page's server and its port. Usage: python3 tests/web/serve_test.py (Python's own library)"""

import contextlib
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

SERVE = Path(__file__).parents[2] / "hosts/web/serve.py"
sys.path.insert(0, str(SERVE.parent))
from serve import USUAL_PORT  # noqa: E402


@contextlib.contextmanager
def holding(port):
    """Listens on the port, as an older server would; if something else already does, so be it."""
    with socket.socket() as holder:
        with contextlib.suppress(OSError):
            holder.bind(("127.0.0.1", port))
            holder.listen()
        yield


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Serve(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        (self.folder / "index.html").write_text("the page")

    def start(self, *options):
        """The server's words up to the address it serves on, and that address."""
        server = subprocess.Popen(
            [sys.executable, "-B", SERVE, self.folder, *options],
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
        )
        self.addCleanup(server.stdout.close)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)
        said = []
        for line in server.stdout:
            said.append(line)
            if "http://" in line:
                address = line.split()[-1]
                with urllib.request.urlopen(f"{address}index.html", timeout=10) as answer:
                    self.assertEqual(answer.read(), b"the page")
                return "".join(said), address
        self.fail(f"the server stopped, saying {''.join(said)!r}")

    def test_the_usual_port_taken_is_said_and_another_named(self):
        with holding(USUAL_PORT):
            said, address = self.start()
        port = int(address.rstrip("/").rsplit(":", 1)[1])
        self.assertNotEqual(port, USUAL_PORT)
        self.assertIn(f"Port {USUAL_PORT} is taken", said)
        self.assertIn(f"serving on port {port} instead", said)

    def test_a_chosen_port_is_served_on(self):
        port = free_port()
        said, address = self.start("--port", str(port))
        self.assertEqual(address, f"http://127.0.0.1:{port}/")
        self.assertNotIn("taken", said)

    def test_a_chosen_port_taken_is_an_error(self):
        port = free_port()
        with holding(port):
            done = subprocess.run(
                [sys.executable, "-B", SERVE, self.folder, "--port", str(port)],
                capture_output=True,
                text=True,
                timeout=10,
            )
        self.assertEqual(done.returncode, 2)
        self.assertIn(f"cannot serve on port {port}", done.stderr)


if __name__ == "__main__":
    unittest.main()
