#include "platform/qt/text_elision.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <QRect>

namespace tallimer::platform::qt {
namespace {

bool linesFit(const QString& text, const QFontMetrics& metrics, QSize room, int alignment) {
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                              alignment | Qt::TextWordWrap, text);
    return needed.height() <= room.height() && needed.width() <= room.width();
}

// The longest of `ends` (ascending cut positions) at which text.left(end) with "…" fits; -1
// when none does.
int longestFittingCut(const QString& text, const std::vector<int>& ends,
                      const QFontMetrics& metrics, QSize room, int alignment) {
    int low = 0;
    int high = static_cast<int>(ends.size()) - 1;
    int found = -1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const QString candidate = text.left(ends[middle]).trimmed() + kEllipsis;
        if (linesFit(candidate, metrics, room, alignment)) {
            found = ends[middle];
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return found;
}

}  // namespace

QString elidedLine(const QString& text, const QFontMetrics& metrics, int room) {
    return metrics.elidedText(text, Qt::ElideRight, room);
}

QString elidedLines(const QString& text, const QFontMetrics& metrics, QSize room, int alignment) {
    // A room lower than a line still shows the first one (a little cut below), never a bare
    // "…".
    room.setHeight(std::max(room.height(), metrics.height()));
    if (text.isEmpty() || linesFit(text, metrics, room, alignment)) {
        return text;
    }
    // Words first: a cut after the last word that fits reads best.
    std::vector<int> wordEnds;
    for (int i = 1; i < text.size(); ++i) {
        if (text[i].isSpace() && !text[i - 1].isSpace()) {
            wordEnds.push_back(i);
        }
    }
    int cut = longestFittingCut(text, wordEnds, metrics, room, alignment);
    if (cut < 0) {
        std::vector<int> characters;
        for (int i = 1; i < text.size(); ++i) {
            characters.push_back(i);
        }
        cut = longestFittingCut(text, characters, metrics, room, alignment);
    }
    return cut < 0 ? QString(kEllipsis) : text.left(cut).trimmed() + kEllipsis;
}

}  // namespace tallimer::platform::qt
