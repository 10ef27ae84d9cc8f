#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace tallimer::search {

class SearchService;

// GNOME Shell's search provider interface (version 2) over the service. Results are ids the
// Shell hands back for their metas; choosing a result copies it (the Shell also copies the
// metas' clipboardText itself), choosing the provider's icon opens the window at the query.
class GnomeSearchProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

  public:
    explicit GnomeSearchProvider(SearchService& service);

  public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    // The terms are answered afresh: it costs microseconds, and an earlier set may hold ids
    // the new terms no longer give.
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

  private:
    SearchService& service_;
};

}  // namespace tallimer::search
