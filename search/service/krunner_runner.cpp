/*
 * Serves KRunner's calls from the shared service: Match turns a typed line into matches, and Run
 * acts on the id of one of them. The service holds the results and the activation token, so
 * nothing is remembered here between calls.
 */
#include "search/service/krunner_runner.h"

#include "search/search_terms.h"
#include "search/service/search_service.h"

namespace tallimer::search {
namespace {

const QString kCopyAction = QStringLiteral("copy");
const QString kOpenAction = QStringLiteral("open");

}  // namespace

KRunnerRunner::KRunnerRunner(SearchService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {
    // Must happen before a call arrives, since Actions and Match return types that Qt cannot
    // marshal unregistered.
    registerKRunnerTypes();
}

QList<KRunnerAction> KRunnerRunner::Actions() {
    return {{kCopyAction, QStringLiteral("Copy the result"), QStringLiteral("edit-copy")},
            {kOpenAction, QStringLiteral("Open in Tallimer"), iconName()}};
}

QList<KRunnerMatch> KRunnerRunner::Match(const QString& query) {
    QList<KRunnerMatch> matches;
    const std::string line = queryFromLine(query.toStdString());
    double relevance = 1.0;
    for (const SearchResult& result : service_.results(QString::fromStdString(line))) {
        KRunnerMatch match;
        match.id = QString::fromStdString(result.id);
        match.text = QString::fromStdString(result.name);
        match.iconName = iconName();
        match.categoryRelevance = kKRunnerExactMatch;
        match.relevance = relevance;
        match.properties.insert(QStringLiteral("subtext"),
                                QString::fromStdString(result.description));
        matches << match;
        // Three results get 1.0, 0.99 and 0.98.
        relevance -= 0.01;  // keeps the targets in the order asked
    }
    return matches;
}

void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    if (actionId == kOpenAction) {
        service_.openResult(matchId);
    } else {
        service_.copyResult(matchId);  // the copy action, and Enter (no action)
    }
}

// KRunner applies both conditions before it calls Match: "5 km" passes with a digit and four
// characters, while "km" has no digit and is too short.
QVariantMap KRunnerRunner::Config() {
    // Every conversion has a digit; other queries need not wake the service.
    return {{QStringLiteral("MatchRegex"), QStringLiteral("[0-9]")},
            {QStringLiteral("MinLetterCount"), 3}};
}

// The service keeps the token until it next opens a window, then clears it.
void KRunnerRunner::SetActivationToken(const QString& token) {
    service_.setActivationToken(token);
}

void KRunnerRunner::Teardown() {}

}  // namespace tallimer::search
