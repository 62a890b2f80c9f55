#!/usr/bin/python3
"""Prints every focus event that AT-SPI delivers, one a line: "focus", the
name and the role of the object, separated by tabs. Prints "listening" once
it is registered."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def on_focus(event):
    source = event.source
    print("focus", source.get_name(), source.get_role_name(), sep="\t", flush=True)


listener = Atspi.EventListener.new(on_focus)
listener.register("focus:")
print("listening", flush=True)
Atspi.event_main()
