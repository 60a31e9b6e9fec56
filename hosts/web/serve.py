"""Serves a folder over HTTP until it is interrupted."""

import argparse
import contextlib
import functools
import socket
import sys
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

USUAL_PORT = 8066


class Handler(SimpleHTTPRequestHandler):
    # The page asks for some ninety files: keep the connection open, and send each at once.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def handle(self):
        with contextlib.suppress(ConnectionError):  # a tab was closed
            super().handle()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # or a browser would mix two builds
        super().end_headers()

    def log_message(self, *_):
        pass


def listen(host, port, folder):
    return ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))


def lan_address():
    """The address by which this machine would reach others. Nothing is sent."""
    with socket.socket(type=socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))  # reserved, so it takes the default route
        except OSError:
            return f"{socket.gethostname()}.local"
        return probe.getsockname()[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument(
        "--lan", action="store_true", help="serve the local network, not only this machine"
    )
    parser.add_argument(
        "--port",
        type=int,
        help=f"the port, 0 for any free one (by default {USUAL_PORT}, or another if that is taken)",
    )
    options = parser.parse_args()
    if not options.folder.is_dir():
        parser.error(f"{options.folder} is not a folder")

    host = "0.0.0.0" if options.lan else "127.0.0.1"
    try:
        server = listen(host, USUAL_PORT if options.port is None else options.port, options.folder)
    except OSError as error:
        if options.port is not None:
            parser.error(f"cannot serve on port {options.port}: {error.strerror}")
        # Said aloud: a device that opened the usual address would go on talking to what holds it.
        server = listen(host, 0, options.folder)
        print(
            f"Port {USUAL_PORT} is taken, perhaps by an older server that devices would still "
            f"reach there: serving on port {server.server_port} instead (--port chooses one).",
            file=sys.stderr,
        )
    with server:
        print(f"On this machine, open http://127.0.0.1:{server.server_port}/")
        if options.lan:
            print(f"On a phone or tablet, open http://{lan_address()}:{server.server_port}/")
        print("Ctrl+C stops the server.")
        sys.stdout.flush()
        with contextlib.suppress(KeyboardInterrupt):
            server.serve_forever()


if __name__ == "__main__":
    main()
