#include "editor/ui/languagelimit.h"

#include <QCoreApplication>
#include <QStringList>

bool languageLimitDisabled()
{
    return QCoreApplication::arguments().contains(QStringLiteral("-NLL"), Qt::CaseSensitive);
}
