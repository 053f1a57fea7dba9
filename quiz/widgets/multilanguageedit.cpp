#include "quiz/widgets/multilanguageedit.h"

MultiLanguageEdit::MultiLanguageEdit(QWidget *parent) : QWidget(parent)
{
    ui.setupUi(this);
}

bool MultiLanguageEdit::isIncomplete() const
{
    return getDEText().isEmpty() || getENText().isEmpty() || getEEText().isEmpty();
}

void MultiLanguageEdit::clear()
{
    ui.leDE->clear();
    ui.leEN->clear();
    ui.leEE->clear();
}
