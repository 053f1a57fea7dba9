#include "editor/csv/bankmerge.h"

void combineImported(UserDataBase &bank, QList<Category> imported)
{
    bank.categories.append(imported);
    imported.clear();
    alignBank(bank.categories, bank.languages);
}
