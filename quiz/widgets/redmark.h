// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Shows a caption in red and underlined, and says so to a screen reader, to point at missing input; or
// gives it its normal look back.
void setRedMark(QWidget *widget, bool marked);
