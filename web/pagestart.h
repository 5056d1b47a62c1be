// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// What the program needs of the page before its first window: a page has no fonts and no
// regional settings of its own, and names the program by its command line.
void startOnPage();

// Says a sentence through the page's live region, which a screen reader reads out.
void sayOnPage(const QString &text);
