#!/usr/bin/env python3
"""A notice page server on 127.0.0.1 for the soak: every request gets a page whose notice
names its number, so each cycle of the program's notice timer changes the status bar; the newer build number
brings the version reminder once.
Prints its port, then appends one line per request to the log file it is given."""
import http.server
import sys

log = open(sys.argv[1], "a", buffering=1)
served = 0


class Notice(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        global served
        served += 1
        body = (f"<html><body>第{served}条公告@http://colvane.example/n{served}<br>"
                "soak<br>999999<br>新版本可以下载了</body></html>")
        data = body.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
        log.write(self.path + "\n")

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Notice)
print(server.server_address[1], flush=True)
server.serve_forever()
