/*
 * Defines how KRunner's actions and matches travel over D-Bus, and registers them with Qt. The
 * order and types of the fields are the wire format, so each pair of operators must list the same
 * fields in the same order.
 */
#include "search/service/krunner_types.h"

#include <QDBusMetaType>

namespace tallimer::search {

QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerMatch& match) {
    argument.beginStructure();
    // Goes out as (sssida{sv}); making categoryRelevance unsigned, for example, would change the
    // signature KRunner expects.
    argument << match.id << match.text << match.iconName << match.categoryRelevance
             << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.categoryRelevance >>
        match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

void registerKRunnerTypes() {
    qDBusRegisterMetaType<KRunnerAction>();
    // The lists need their own registration, because Actions and Match return lists, not single
    // structs.
    qDBusRegisterMetaType<QList<KRunnerAction>>();
    qDBusRegisterMetaType<KRunnerMatch>();
    qDBusRegisterMetaType<QList<KRunnerMatch>>();
}

}  // namespace tallimer::search
