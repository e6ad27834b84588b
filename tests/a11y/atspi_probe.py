#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what a screen reader gets from the program over AT-SPI.

  atspi_probe.py ready            start the accessibility bus, exit 0 when it answers
  atspi_probe.py tree PID         the accessible tree of process PID as JSON lines
  atspi_probe.py listen PID EV..  print "ready", then one JSON line per event of
                                  process PID until stdin closes
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STATES = {
    "focusable": Atspi.StateType.FOCUSABLE,
    "focused": Atspi.StateType.FOCUSED,
    "showing": Atspi.StateType.SHOWING,
    "visible": Atspi.StateType.VISIBLE,
    "checked": Atspi.StateType.CHECKED,
    "pressed": Atspi.StateType.PRESSED,
    "checkable": Atspi.StateType.CHECKABLE,
    "enabled": Atspi.StateType.ENABLED,
}

# Enough of a long text to find what a test looks for.
TEXT_READ = 4000


def describe(obj):
    states = obj.get_state_set()
    labels = []
    for rel in obj.get_relation_set() or []:
        if rel.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            labels += [rel.get_target(i).get_name() for i in range(rel.get_n_targets())]
    node = {
        "role": obj.get_role_name(),
        "name": obj.get_name() or "",
        "description": obj.get_description() or "",
        "states": [n for n, s in STATES.items() if states.contains(s)],
        "labelledBy": labels,
    }
    if "Text" in (obj.get_interfaces() or []):
        # What the reader reads from a text: its start, and what is selected.
        count = Atspi.Text.get_character_count(obj)
        node["text"] = Atspi.Text.get_text(obj, 0, min(count, TEXT_READ)) or ""
        node["selected"] = ""
        if Atspi.Text.get_n_selections(obj) > 0:
            sel = Atspi.Text.get_selection(obj, 0)
            node["selected"] = Atspi.Text.get_text(obj, sel.start_offset, sel.end_offset) or ""
    return node


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def tree(pid):
    app = application(pid)
    if app is None:
        print(json.dumps({"error": "no application of process %d" % pid}))
        return 1

    def walk(obj, path, parent_role=""):
        node = describe(obj)
        node["path"] = path
        print(json.dumps(node))
        # A drop-down's entries (hundreds of fonts) are read one by one over
        # the bus; no check needs them, and they took most of the time.
        if node["role"] == "list" and parent_role == "combo box":
            return
        for i in range(obj.get_child_count()):
            child = obj.get_child_at_index(i)
            if child is not None:
                walk(child, path + [i], node["role"])

    walk(app, [])
    return 0


def listen(pid, kinds):
    loop = GLib.MainLoop()

    def on_event(event):
        try:
            if event.source.get_process_id() != pid:
                return
            line = describe(event.source)
            line["event"] = event.type
            line["detail"] = event.detail1
            data = event.any_data
            if hasattr(data, "get_value"):  # a GValue
                data = data.get_value()
            line["data"] = data if isinstance(data, (str, int)) else ""
            print(json.dumps(line), flush=True)
        except GLib.Error:
            pass  # the object went away before it could be read

    listener = Atspi.EventListener.new(on_event)
    for kind in kinds:
        listener.register(kind)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, lambda *a: loop.quit())
    print("ready", flush=True)
    loop.run()
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "ready":
        Atspi.get_desktop(0).get_child_count()
        return 0
    if len(argv) >= 3 and argv[1] == "tree":
        return tree(int(argv[2]))
    if len(argv) >= 4 and argv[1] == "listen":
        return listen(int(argv[2]), argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


sys.exit(main(sys.argv))
