// GTK's warnings and criticals as test failures.
#pragma once

// From here on a warning, critical or error that GTK, GDK, GLib, GObject,
// GIO, Pango or GdkPixbuf logs fails the running test (or the run, outside
// a test). The message is printed as before.
void FailOnToolkitDiagnostics();
