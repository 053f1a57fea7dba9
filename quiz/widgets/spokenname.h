// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Names for controls that a screen reader says, made from the captions beside them.
namespace SpokenName {

// A caption as a name: without its mnemonic marker and its closing colon ("&Answer 1:" -> "Answer 1").
QString fromCaption(const QString &caption);

// "Subject, part", such as the German field of a question.
QString ofPart(const QString &subject, const QString &part);

} // namespace SpokenName
