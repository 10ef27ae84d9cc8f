/*
 * Translates GNOME Shell's search calls into calls on the shared service and its results into ids
 * and property maps. The Shell first gets ids only, then sends them back for their metas or to
 * activate one, so this adaptor keeps no results between calls. Search terms go through queryOf,
 * both for answering and for opening the window, so the window gets the same query that was
 * answered.
 */
#include "search/service/gnome_search_provider.h"

#include <QDBusMetaType>

#include <string>
#include <vector>

#include "search/search_terms.h"
#include "search/service/search_service.h"

namespace tallimer::search {
namespace {

QString queryOf(const QStringList& terms) {
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(terms.size()));
    for (const QString& term : terms) {
        words.push_back(term.toStdString());
    }
    return QString::fromStdString(queryFromTerms(words));
}

}  // namespace

// The service is the adaptor's parent: it deletes the adaptor, and exporting the service's
// adaptors puts these slots on the bus.
GnomeSearchProvider::GnomeSearchProvider(SearchService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {
    // Qt cannot marshal the reply of GetResultMetas until this list type is registered.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    for (const SearchResult& result : service_.results(queryOf(terms))) {
        ids << QString::fromStdString(result.id);
    }
    return ids;
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList& previousResults,
                                                       const QStringList& terms) {
    Q_UNUSED(previousResults);
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        // The id is looked up again, so the reply can hold fewer metas than there were
        // identifiers.
        const std::optional<SearchResult> result = service_.result(id);
        if (!result) {
            continue;  // an id that names nothing has no meta
        }
        QVariantMap meta;
        meta.insert(QStringLiteral("id"), id);
        meta.insert(QStringLiteral("name"), QString::fromStdString(result->name));
        meta.insert(QStringLiteral("description"), QString::fromStdString(result->description));
        meta.insert(QStringLiteral("icon"), iconName());
        meta.insert(QStringLiteral("gicon"), iconName());  // read by Shells before 3.28
        meta.insert(QStringLiteral("clipboardText"), QString::fromStdString(result->copyText));
        metas << meta;
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList& terms,
                                         uint timestamp) {
    Q_UNUSED(terms);
    Q_UNUSED(timestamp);
    // An id that names nothing copies nothing, and the Shell is not told.
    service_.copyResult(identifier);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint timestamp) {
    Q_UNUSED(timestamp);
    service_.openQuery(queryOf(terms));
}

}  // namespace tallimer::search
