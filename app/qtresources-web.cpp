// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the browser program only: these take the place of Qt's registration of one of
// its resources, so that the linker leaves it out of what every pupil downloads before the
// program starts. Qt then finds the files missing where it looks for them, and goes on with
// what the program brings itself.

// Qt's browser platform brings DejaVu Sans and DejaVu Sans Mono whole, a megabyte. The program
// brings DejaVu Sans, cut down to the letters it can show, as it does Liberation Sans and Mono
// (common/CMakeLists.txt), and shows nothing in DejaVu Sans Mono.
int qInitResources_wasmfonts()
{
    return 1;
}

int qCleanupResources_wasmfonts()
{
    return 1;
}
