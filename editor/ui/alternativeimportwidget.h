// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/ui/multilangimportwidget.h"

// The dialog of the quiz application's file: the file and the three bank languages that its German,
// English and Estonian texts go into.
class AlternativeImportWidget : public MultiLangImportWidget
{
    Q_OBJECT
public:
    explicit AlternativeImportWidget(QWidget *parent = nullptr);

public slots:
    void updateLang(QList<languageType> ll) override;
    void openAltImportWidget();

protected slots:
    void syncComboBoxes() override;

private:
    void labelRows();
};
