// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// A number as the pupil sees it: 15 significant digits, no trailing zeros, the locale's
// decimal separator and no group separator ("28", "3,89", "-5").
QString numberText(double value, const QLocale &locale = QLocale());
