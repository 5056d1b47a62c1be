// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application icon in its six sizes from the resources. A size's PNG is decoded only when
// a pixmap near that size is asked for: most platforms never ask for the large ones, and none
// asks before the first window is shown.
QIcon mainIcon();
