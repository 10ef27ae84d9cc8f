/*
 * Answers the adaptors' calls from the search data and carries out the chosen action, copying or
 * opening. Looking up, copying and opening each restart a single-shot timer, whose timeout is
 * passed on as idle().
 */
#include "search/service/search_service.h"

#include "search/result_id.h"
#include "search/service/window_launch.h"
#include "search/window_command.h"

namespace tallimer::search {

SearchService::SearchService(const ServiceOptions& options, QObject* parent)
    : QObject(parent),
      options_(options),
      data_(options.registryFile, options.dataFolder),
      search_(data_) {
    idleTimer_.setSingleShot(true);
    // Seconds to milliseconds; the largest accepted value, 86400, gives 86,400,000, which fits an
    // int.
    idleTimer_.setInterval(options.idleSeconds * 1000);
    connect(&idleTimer_, &QTimer::timeout, this, &SearchService::idle);
    idleTimer_.start();
}

void SearchService::noteCall() {
    idleTimer_.start();
}

std::vector<SearchResult> SearchService::results(const QString& query) {
    noteCall();
    return search_.results(query.toStdString());
}

std::optional<SearchResult> SearchService::result(const QString& id) {
    noteCall();
    return search_.result(id.toStdString());
}

bool SearchService::copyResult(const QString& id) {
    // Goes through result(), which also restarts the idle timer.
    const std::optional<SearchResult> found = result(id);
    if (!found) {
        return false;
    }
    clipboard_.copy(QString::fromStdString(found->copyText));
    return true;
}

void SearchService::openResult(const QString& id) {
    // The id is only parsed, not answered again, so the window opens even if the query no longer
    // gives that result.
    const std::optional<ResultId> parsed = parseResultId(id.toStdString());
    openQuery(parsed ? QString::fromStdString(parsed->query) : QString());
}

void SearchService::openQuery(const QString& query) {
    noteCall();
    launchWindow(windowArguments(query.toStdString(), options_.registryFile, options_.dataFolder),
                 activationToken_);
    // The token belongs to one launch; a later one must not reuse it.
    activationToken_.clear();
}

}  // namespace tallimer::search
