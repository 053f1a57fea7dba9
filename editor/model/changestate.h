// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>

// What the next save does with a language, an element or a text entry.
enum ChangeState : int
{
    New = 0,      // not in the file yet: inserted
    Changed = 1,  // edited since the load: updated
    Deleted = 2,  // marked for deletion: deleted with everything below it
    Unchanged = 3 // as loaded: left alone
};

// The level of an element list or of the element editor.
enum CurrentEditType : int
{
    CategoryType = 0,
    QuestionType = 1,
    AnswerType = 2,
    NoType = 3
};

Q_DECLARE_METATYPE(CurrentEditType)
