// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetype.h"
#include "editor/platforms/platformformat.h"

#include <QDialog>
#include <QList>

class QComboBox;

// Asks which learning platform's format a file is in, or is to be written in, and which of the bank's
// languages its texts are; the file itself is chosen afterwards.
class PlatformDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose
    {
        Import,
        Export
    };

    PlatformDialog(Purpose purpose, const QList<languageType> &languages, QWidget *parent = nullptr);

    PlatformFormat format() const;
    languageType language() const;
    // The file dialog's filter for the chosen format.
    QString fileFilter() const;

private:
    QList<languageType> m_languages;
    QComboBox *m_format;
    QComboBox *m_language;
};
