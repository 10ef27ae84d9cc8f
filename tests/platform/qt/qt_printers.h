#pragma once

#include <ostream>

#include <QString>
#include <QStringList>

// Qt's strings as GoogleTest prints them in a failure: readable text, not bytes. Found by
// argument-dependent lookup, so they live beside QString.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i > 0 ? ", " : "") << '"' << texts[i].toStdString() << '"';
    }
    *out << '}';
}
