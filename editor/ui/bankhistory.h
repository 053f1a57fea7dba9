// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/bankedits.h"

#include <QObject>
#include <QUndoStack>

// The edits of the shown bank since it was read, as steps that can be taken back and done again. Every
// edit of the windows goes through here; a step changes the bank exactly as the edit did, change states
// included, so that undoing every step leaves the bank as read. It lives among the windows, not beside
// the bank in editor/model, only because Qt 5 keeps QUndoStack in QtWidgets, which the model never links.
class BankHistory : public QObject
{
    Q_OBJECT
public:
    enum class Change
    {
        Edit,
        Mark,
        LiftMark
    };

    explicit BankHistory(QObject *parent = nullptr);
    ~BankHistory() override;

    const QUndoStack &steps() const { return m_steps; }
    // The bank the steps change; it stays the same object while the model lives.
    void setBank(UserDataBase *bank) { m_bank = bank; }
    UserDataBase *bank() const { return m_bank; }
    // Steps are named by the elements' texts at this position, the standard language's.
    void setNameLanguage(int position) { m_nameLanguage = position; }

    // Edits of one element window, told apart by its session, are one step with the addition before
    // them; 0 is no session.
    void editElement(const ElementPath &path, const ElementFields &fields, Change change, int session = 0);
    // The element at path was just added.
    void elementAdded(const ElementPath &path, int session);
    void removeElement(const ElementPath &path);
    void setLanguages(const QList<languageType> &languages, const QString &what);
    void addImport(const QList<Category> &categories);

public slots:
    // A bank read anew has no steps to take back.
    void clear() { m_steps.clear(); }
    void undo();
    void redo();

signals:
    // After every step done, undone or done again: the element whose fields alone it changed, or an
    // invalid path when it changed more.
    void edited(ElementPath onlyFieldsOf);
    // After an undo or redo: the element the step changed, or the one before it when that is gone;
    // invalid when the step changed no single element.
    void stepped(ElementPath place);

private:
    QUndoStack m_steps;
    UserDataBase *m_bank = nullptr;
    int m_nameLanguage = 0;
    void push(QUndoCommand *step);
    // The name of a step of this kind on the element at path, in the bank as it is.
    QString stepName(const char *kind, const ElementPath &path) const;
    void emitEdited();

    ElementPath m_place;
    bool m_fieldsOnly = false; // whether the last step changed only the fields of the element at m_place

    friend class BankStep;
};
