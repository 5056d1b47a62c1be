// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

// Formats a number for display, rounding away binary noise: 0.1 + 0.2 gives "0,3" in German.
QString numberText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}
