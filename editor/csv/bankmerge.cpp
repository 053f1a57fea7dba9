#include "editor/csv/bankmerge.h"

void combineImported(UserDataBase &bank, const UserDataBase &imported)
{
    bank.categories.append(imported.categories);
    alignBank(bank.categories, bank.languages);
}
