#pragma once

#include <QFontMetrics>
#include <QSize>
#include <QString>

namespace tallimer::platform::qt {

// A text that would not fit its room ends in "…" rather than being cut mid-letter; the
// widgets that shorten one show it whole in their tool tip.
inline constexpr QChar kEllipsis(0x2026);

// `text` on one line of `room` pixels: whole when it fits, else cut short with "…".
QString elidedLine(const QString& text, const QFontMetrics& metrics, int room);

// `text` wrapped at its words (as a label draws it with `alignment`) in `room`, taken as at
// least a line high: whole when all its lines fit, else the most words that fit followed by "…"
// (cut within a word only when not even the first one fits).
QString elidedLines(const QString& text, const QFontMetrics& metrics, QSize room, int alignment);

}  // namespace tallimer::platform::qt
