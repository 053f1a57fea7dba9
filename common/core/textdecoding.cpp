#include "common/core/textdecoding.h"

#include <QTextCodec>

namespace TextDecoding {

namespace {
constexpr int utf8Mib = 106;
}

QString decodeLocalText(const QByteArray &bytes)
{
    if (QTextCodec *unicode = QTextCodec::codecForUtfText(bytes, nullptr)) {
        QString text = unicode->toUnicode(bytes);
        if (text.startsWith(QChar::ByteOrderMark))
            text.remove(0, 1);
        return text;
    }
    QTextCodec *locale = QTextCodec::codecForLocale();
    if (locale->mibEnum() != utf8Mib)
        return locale->toUnicode(bytes);

    QTextCodec::ConverterState state;
    const QString text = locale->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QTextCodec::codecForName("Windows-1252")->toUnicode(bytes);
}

} // namespace TextDecoding
