// Entry for test binaries that need a real window: starts the toolkit on the
// display (a virtual X server in CI), runs every test, then shuts it down.
#pragma once

class wxApp;

// Runs the tests with app as the toolkit's application object (owned by the
// toolkit from then on). A toolkit assertion, and a GTK or GLib warning or
// critical, fails the running test.
int RunGuiTests(int argc, char** argv, wxApp* app);

// The application object used when a binary brings none of its own.
wxApp* NewPlainTestApp();
