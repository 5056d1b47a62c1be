// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the browser program only: these take the place of Qt's registrations of two of
// its resources, so that the linker leaves those out of what every pupil downloads before the
// program starts. Qt then finds the files missing where it looks for them, and goes on with
// what the program brings itself under the same names (app/CMakeLists.txt).

// Qt's browser platform brings DejaVu Sans and DejaVu Sans Mono whole, a megabyte. The program
// brings DejaVu Sans, cut down to the letters it can show, as it does Liberation Sans and Mono
// (web/CMakeLists.txt), and shows nothing in DejaVu Sans Mono.
int qInitResources_wasmfonts()
{
    return 1;
}

int qCleanupResources_wasmfonts()
{
    return 1;
}

// Qt's common style brings 199 images (370 kB) for file dialogs, tool bars, docks and media
// players; the program shows only its dialog buttons' and message boxes'.
int qInitResources_qstyle()
{
    return 1;
}

int qCleanupResources_qstyle()
{
    return 1;
}
