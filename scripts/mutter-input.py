"""Feeds pointer and keyboard input to mutter itself, through its remote desktop D-Bus interface on
the session bus, as a remote desktop user's input comes in. Input that an X client makes with
the XTEST extension on Xwayland reaches X clients only: mutter's title bars and its keys never
see it. Reads one command a line on stdin and answers each with "ok" once mutter took it, or
with "error: ..." on stdout:
  motion <dx> <dy>             moves the pointer by so many pixels
  button <code> press|release  a pointer button by its Linux input code (272: the left one)
  keysym <keysym> press|release  a key by its X keysym, e.g. 0xffeb (Super_L)
The remote desktop session ends when stdin does."""
import sys

import dbus

SERVICE = "org.gnome.Mutter.RemoteDesktop"


def main():
    bus = dbus.SessionBus()
    manager = bus.get_object(SERVICE, "/org/gnome/Mutter/RemoteDesktop")
    path = manager.CreateSession(dbus_interface=SERVICE)
    session = dbus.Interface(bus.get_object(SERVICE, path), SERVICE + ".Session")
    session.Start()
    print("ok", flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            if words[0] == "motion":
                session.NotifyPointerMotionRelative(float(words[1]), float(words[2]))
            elif words[0] == "button":
                session.NotifyPointerButton(int(words[1]), words[2] == "press")
            elif words[0] == "keysym":
                session.NotifyKeyboardKeysym(int(words[1], 0), words[2] == "press")
            else:
                raise ValueError("unknown command " + words[0])
            print("ok", flush=True)
        except (dbus.DBusException, ValueError, IndexError) as error:
            print("error: " + str(error).replace("\n", " "), flush=True)


if __name__ == "__main__":
    main()
