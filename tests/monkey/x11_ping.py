# SPDX-License-Identifier: GPL-3.0-or-later
"""A minimal X11 client that asks a window whether its program still answers.

It sends the window manager's _NET_WM_PING to a window, as a window manager does, and waits
for the program to send it back to the root window. A program whose event loop is stuck never
answers. Only what that needs is spoken: the connection set-up (no authorisation: the X server
is one of our own), InternAtom, ChangeWindowAttributes, SendEvent and GetWindowAttributes.
"""
import os
import select
import socket
import struct
import time

_REPLY, _ERROR, _CLIENT_MESSAGE, _GENERIC_EVENT = 1, 0, 33, 35
# A window's map state, as GetWindowAttributes tells it.
_VIEWABLE = 2
# Programs send the answer with this mask (and the redirect mask, which the window manager holds).
_STRUCTURE_NOTIFY = 0x20000
_EVENT_MASK = 0x800


def _pad(n):
    return (4 - n % 4) % 4


class PingClient:
    def __init__(self, display_number, timeout=10):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(f"/tmp/.X11-unix/X{display_number}")
        self.sequence = 0
        self.sock.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self._read(8))
        data = self._read(length * 4)
        if status != 1:
            raise ConnectionError("the X server refused the connection")
        vendor_length = struct.unpack_from("<H", data, 16)[0]
        formats = data[21]
        screen = 32 + vendor_length + _pad(vendor_length) + 8 * formats
        self.root = struct.unpack_from("<I", data, screen)[0]
        self.protocols = self._intern(b"WM_PROTOCOLS")
        self.ping_atom = self._intern(b"_NET_WM_PING")
        # The answers go to the root window, to whoever listens there.
        self._request(struct.pack("<BxHIII", 2, 4, self.root, _EVENT_MASK, _STRUCTURE_NOTIFY))
        self.token = int.from_bytes(os.urandom(4), "little") & 0x7FFFFFFF

    def close(self):
        self.sock.close()

    def _read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise ConnectionError("the X server closed the connection")
            data += chunk
        return data

    def _request(self, data):
        self.sock.sendall(data)
        self.sequence = (self.sequence + 1) & 0xFFFF
        return self.sequence

    def _packet(self):
        head = self._read(32)
        if head[0] in (_REPLY, _GENERIC_EVENT):
            head += self._read(struct.unpack_from("<I", head, 4)[0] * 4)
        return head

    def _intern(self, name):
        sequence = self._request(
            struct.pack("<BxHHxx", 16, 2 + (len(name) + _pad(len(name))) // 4, len(name))
            + name
            + b"\0" * _pad(len(name))
        )
        while True:
            packet = self._packet()
            if packet[0] == _REPLY and struct.unpack_from("<H", packet, 2)[0] == sequence:
                return struct.unpack_from("<I", packet, 8)[0]
            if packet[0] == _ERROR:
                raise ConnectionError("InternAtom failed")

    def _drain(self):
        while select.select([self.sock], [], [], 0)[0]:
            self._packet()

    def ping(self, window, timeout):
        """True when the program answered, False when it did not within `timeout` seconds while
        its window was shown, None when the window is gone or no longer shown."""
        self._drain()
        self.token = (self.token + 1) & 0x7FFFFFFF
        event = struct.pack(
            "<BBHII5I",
            _CLIENT_MESSAGE,
            32,
            0,
            window,
            self.protocols,
            self.ping_atom,
            self.token,
            window,
            0,
            0,
        )
        sequence = self._request(struct.pack("<BxHII", 25, 11, window, 0) + event)
        deadline = time.monotonic() + timeout
        shown = None  # the sequence of a question whether the window is still shown
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            if not select.select([self.sock], [], [], min(left, 1))[0]:
                # A window the program closed after it was asked is never answered for: no
                # stuck program, so each second without an answer asks whether it still shows.
                if shown is None:
                    shown = self._request(struct.pack("<BxHI", 3, 2, window))
                continue
            packet = self._packet()
            code = packet[0] & 0x7F
            number = struct.unpack_from("<H", packet, 2)[0]
            if code == _ERROR and number in (sequence, shown):
                return None
            if code == _REPLY and number == shown:
                if packet[26] != _VIEWABLE:
                    return None
                shown = None
                continue
            if code == _CLIENT_MESSAGE:
                kind, what, token = struct.unpack_from("<III", packet, 8)
                if kind == self.protocols and what == self.ping_atom and token == self.token:
                    return True
