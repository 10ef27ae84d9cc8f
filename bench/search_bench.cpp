// Times the desktop search service on the bus, for bench_search.sh (which runs it on a private
// session bus that can start the service and the minimal service).
//
//   search_bench cold SERVICE BASELINE [baseline-first]
//       One call each to names nobody owns yet, so the bus starts the program first: the
//       service's GetInitialResultSet, the minimal service's Answer (first when asked, so
//       that runs can take turns). Prints "<service us> <baseline us>", from sending the call
//       to the answer.
//   search_bench warm COUNT BASELINE REGISTRY DATA
//       With both running: COUNT GetInitialResultSet calls over a mix of typed queries, COUNT
//       calls of the minimal service's Answer with the same terms (the round trip of any Qt
//       service's method), and the same queries answered in this process without the bus.
//       Prints "<count> <search s> <minimal s> <in process s>".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

#include "search/desktop_search.h"
#include "search/search_terms.h"

namespace {

using Clock = std::chrono::steady_clock;

const QString kPath = QStringLiteral("/org/tallimer/Tallimer/SearchProvider");
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");

// What people type into the desktop's search, answered or not.
const std::vector<std::vector<std::string>> kTerms = {
    {"10", "km", "to", "mi"},
    {"100", "°F", "°C"},
    {"5", "ft", "3", "in", "cm"},
    {"1", "mi", "km", "ft"},
    {"100", "USD", "to", "EUR"},
    {"60", "mph", "km/h"},
    {"3/4", "in", "mm"},
    {"firefox"},
    {"10", "kilometrs", "miles"},
    {"2.5", "kg", "lb;oz"},
    {"4", "GB", "MB"},
    {"terminal"},
};

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

QDBusMessage searchCall(const QString& service, const std::vector<std::string>& terms) {
    QStringList list;
    for (const std::string& term : terms) {
        list << QString::fromStdString(term);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, kPath, kGnome,
                                                       QStringLiteral("GetInitialResultSet"));
    call << list;
    return call;
}

QDBusMessage baselineCall(const QString& service, const std::vector<std::string>& terms) {
    QStringList list;
    for (const std::string& term : terms) {
        list << QString::fromStdString(term);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/"),
                                                       QStringLiteral("org.tallimer.BenchBaseline"),
                                                       QStringLiteral("Answer"));
    call << list;
    return call;
}

// Sends and waits; false (and says why) on an error answer.
bool answered(QDBusConnection& bus, const QDBusMessage& call) {
    const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "search_bench: %s\n", qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

// The time from sending the call to its answer; a negative time when it failed.
double timed(QDBusConnection& bus, const QDBusMessage& call) {
    const Clock::time_point start = Clock::now();
    return answered(bus, call) ? seconds(Clock::now() - start) : -1.0;
}

int cold(QDBusConnection& bus, const QString& service, const QString& baseline,
         bool baselineFirst) {
    double baselineSeconds = 0.0;
    if (baselineFirst) {
        baselineSeconds = timed(bus, baselineCall(baseline, kTerms.front()));
    }
    const double serviceSeconds = timed(bus, searchCall(service, kTerms.front()));
    if (!baselineFirst) {
        baselineSeconds = timed(bus, baselineCall(baseline, kTerms.front()));
    }
    if (serviceSeconds < 0 || baselineSeconds < 0) {
        return 1;
    }
    std::printf("%.0f %.0f\n", serviceSeconds * 1e6, baselineSeconds * 1e6);
    return 0;
}

int warm(QDBusConnection& bus, const QString& service, int count, const QString& baseline,
         const char* registry, const char* data) {
    // Both started and ready.
    if (!answered(bus, searchCall(service, kTerms.front())) ||
        !answered(bus, baselineCall(baseline, kTerms.front()))) {
        return 1;
    }
    Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (!answered(bus,
                      searchCall(service, kTerms[static_cast<std::size_t>(i) % kTerms.size()]))) {
            return 1;
        }
    }
    const double searchSeconds = seconds(Clock::now() - start);
    start = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (!answered(
                bus, baselineCall(baseline, kTerms[static_cast<std::size_t>(i) % kTerms.size()]))) {
            return 1;
        }
    }
    const double baselineSeconds = seconds(Clock::now() - start);

    tallimer::SearchData searchData(registry, data);
    tallimer::DesktopSearch search(searchData);
    std::size_t results = 0;
    start = Clock::now();
    for (int i = 0; i < count; ++i) {
        const auto& terms = kTerms[static_cast<std::size_t>(i) % kTerms.size()];
        results += search.results(tallimer::queryFromTerms(terms)).size();
    }
    const double localSeconds = seconds(Clock::now() - start);
    if (results == 0) {
        std::fputs("search_bench: no query was answered\n", stderr);
        return 1;
    }
    std::printf("%d %.6f %.6f %.6f\n", count, searchSeconds, baselineSeconds, localSeconds);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("search_bench: no session bus\n", stderr);
        return 1;
    }
    const QString service = QStringLiteral("org.tallimer.Tallimer.SearchProvider");
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "cold" && (argc == 4 || argc == 5)) {
        return cold(bus, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                    argc == 5 && std::string(argv[4]) == "baseline-first");
    }
    if (mode == "warm" && argc == 6) {
        return warm(bus, service, std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]), argv[4],
                    argv[5]);
    }
    std::fputs(
        "Usage: search_bench cold SERVICE BASELINE [baseline-first] | warm COUNT BASELINE REGISTRY "
        "DATA\n",
        stderr);
    return 2;
}
