// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The chart view by the name Qt 6 gives it, for headers that only point at one: Qt 5 keeps Qt Charts in
// a namespace of its own. Sources that use Qt Charts say the same with CHARTS_BY_QT6_NAMES.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
namespace QtCharts {
class QChartView;
}
using QtCharts::QChartView;
#define CHARTS_BY_QT6_NAMES using namespace QtCharts;
#else
class QChartView;
#define CHARTS_BY_QT6_NAMES
#endif
