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

}  // namespace tallimer::platform::qt
