// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ClickableLabel;
class QCheckBox;

// A check box whose text wraps and can be clicked like the box itself.
class CheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);

signals:
    void stateChanged(int state);

public slots:
    void setCB();
    void setText(const QString &text);
    // The text a screen reader says for the box: the whole text where the shown one is cut.
    void setSpokenText(const QString &text);
    // What a screen reader says after the text: the question with the first answer, or words for what
    // colour alone shows, such as whether the answer is right.
    void setSpokenDescription(const QString &description);
    QString text() const;
    void setChecked(bool state);
    bool isChecked() const;

private:
    QCheckBox *box;
    ClickableLabel *label;
};
