#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "search/service/krunner_types.h"

namespace tallimer::search {

class SearchService;

// KRunner's D-Bus runner interface over the service: the same answers as GNOME Shell gets,
// with two actions on each, copy the result (also what Enter does) and open it in Tallimer.
class KRunnerRunner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

  public:
    explicit KRunnerRunner(SearchService& service);

  public slots:
    QList<KRunnerAction> Actions();
    QList<KRunnerMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);
    // Plasma 6 asks before its first Match: which queries are worth sending.
    QVariantMap Config();
    void SetActivationToken(const QString& token);
    void Teardown();

  private:
    SearchService& service_;
};

}  // namespace tallimer::search
