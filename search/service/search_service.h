#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

#include "search/desktop_search.h"
#include "search/search_data.h"
#include "search/service/clipboard_handoff.h"
#include "search/service_options.h"

namespace tallimer::search {

// The service's one object on the bus, behind both desktops' interfaces (the adaptors turn
// their calls into these). Every call restarts the idle timer; when it runs out the service
// gives up its bus name and ends, and the bus starts it again for the next search.
class SearchService : public QObject {
    Q_OBJECT

  public:
    explicit SearchService(const ServiceOptions& options, QObject* parent = nullptr);

    // The results of a query as queryFromTerms/queryFromLine made it.
    std::vector<SearchResult> results(const QString& query);
    std::optional<SearchResult> result(const QString& id);
    // Copies the result id names to the clipboard; false when it names none.
    bool copyResult(const QString& id);
    // Opens the window at the query of the result id names (or at nothing, when it names none).
    void openResult(const QString& id);
    // Opens the window at a query.
    void openQuery(const QString& query);
    // KRunner's token for the window's activation, given just before Run.
    void setActivationToken(const QString& token) { activationToken_ = token; }

  signals:
    // The idle time has run out.
    void idle();

  private:
    void noteCall();

    ServiceOptions options_;
    SearchData data_;
    DesktopSearch search_;
    ClipboardHandoff clipboard_;
    QTimer idleTimer_;
    QString activationToken_;
};

// The results' icon name (kResultIconName) for Qt.
inline QString iconName() {
    return QString::fromUtf8(kResultIconName.data(),
                             static_cast<qsizetype>(kResultIconName.size()));
}

}  // namespace tallimer::search
