#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace tallimer::search {

// An action KRunner offers on a match: (id, text, icon name).
struct KRunnerAction {
    QString id;
    QString text;
    QString iconName;
};

// One match as KRunner reads it: (id, text, icon name, category relevance, relevance, properties).
struct KRunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int categoryRelevance = 0;
    double relevance = 0.0;
    QVariantMap properties;
};

// KRunner's category relevance of an exact answer (KF5's ExactMatch, KF6's Highest).
inline constexpr int kKRunnerExactMatch = 100;

QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerAction& action);
QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerMatch& match);

// Registers the types with Qt's D-Bus marshalling; before the first call.
void registerKRunnerTypes();

}  // namespace tallimer::search

Q_DECLARE_METATYPE(tallimer::search::KRunnerAction)
Q_DECLARE_METATYPE(tallimer::search::KRunnerMatch)
