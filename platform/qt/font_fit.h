#pragma once

#include <QFont>
#include <QString>

namespace tallimer::platform::qt {

// The largest pixel size, from the font's own down to `smallest`, at which `text` is at most
// `room` pixels wide; `smallest` when none is (and the font's own size when it is no larger
// than `smallest`). The same size as trying each size in turn from the top, with a few font
// lookups instead of one for every size on the way: it starts from the size the text's width
// at full size points to.
int fittingPixelSize(const QFont& font, const QString& text, int room, int smallest);

// From now on sizes fitted in an earlier run are taken from `file` instead of being fitted
// again, and those fitted now are kept there by saveFittedSizes(); an empty name stops it.
// A kept size is taken only while the text measures the same at the font's own size as when
// it was fitted (same font, same size, same room), so only the sizes tried on the way are
// spared: each one a font lookup. Off unless asked for.
void keepFittedSizesIn(const QString& file);
// Writes the sizes fitted since the last save, with those taken from the file this run; the
// file then holds the fits the last run used.
void saveFittedSizes();

}  // namespace tallimer::platform::qt
