#!/usr/bin/env python3
"""A loopback peer that is not a database server, for the clients' failure tests.

listener.py MODE PORTFILE: listens on a free loopback port, writes the port to PORTFILE, then
serves each connection by MODE: "babble" answers with lines of another protocol and closes,
"silent" accepts and says nothing until the client gives up. Runs until killed.
"""
import os
import socket
import sys
import threading

mode, port_file = sys.argv[1], sys.argv[2]
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(8)
with open(port_file + ".part", "w") as f:
    f.write(str(server.getsockname()[1]))
os.rename(port_file + ".part", port_file)


def serve(client):
    with client:
        if mode == "babble":
            client.sendall(b"SSH-2.0-not-a-database\r\n" * 64)
        else:
            client.recv(1 << 16)
            threading.Event().wait(600)


while True:
    connection, _ = server.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
