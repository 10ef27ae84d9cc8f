/*
 * Finds the pixel size at which a text fits a width, and can remember the answers between runs in
 * a JSON file. fittingPixelSize() returns early when the full size fits, then tries the kept fits,
 * and only then measures other sizes. The kept fits are one process-wide state that stays empty
 * until keepFittedSizesIn() names a file, so that call must come before the fits it should serve,
 * and saveFittedSizes() after them.
 */
#include "platform/qt/font_fit.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tallimer::platform::qt {
namespace {

int widthAt(const QFont& font, int pixels, const QString& text) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    return QFontMetrics(sized).horizontalAdvance(text);
}

// Fits kept from run to run, by a key naming everything a fit depends on.
struct KeptFits {
    QString file;
    std::map<QString, int> sizes;  // as read, then as fitted or used
    // Only these keys are written back, so fits no longer asked for drop out of the file.
    std::set<QString> used;
    bool changed = false;
};

std::optional<KeptFits>& keptFits() {
    static std::optional<KeptFits> kept;
    return kept;
}

QString fitKey(const QFont& font, const QString& text, int room, int smallest, int fullWidth) {
    // Family and text go in together through one last arg() call, so a "%1" inside the text is not
    // taken for a placeholder.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(font.weight())
        .arg(font.pixelSize())
        .arg(smallest)
        .arg(room)
        .arg(fullWidth)
        .arg(font.family(), text);
}

// The file's fits, when it was written by this Qt; anything unreadable is no fit at all.
std::map<QString, int> readFits(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024) {
        return {};
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // Another Qt may measure text differently. Broken JSON gives an empty object, which fails this
    // test too.
    if (root.value(QStringLiteral("qt")).toString() != QLatin1String(qVersion())) {
        return {};
    }
    std::map<QString, int> sizes;
    const QJsonObject fits = root.value(QStringLiteral("fits")).toObject();
    for (auto fit = fits.begin(); fit != fits.end(); ++fit) {
        if (fit.value().isDouble()) {
            sizes.emplace(fit.key(), fit.value().toInt());
        }
    }
    return sizes;
}

int fitBySizes(const QFont& font, const QString& text, int room, int smallest, int fullWidth) {
    const int full = font.pixelSize();
    // Widths grow with the size, nearly in proportion: the estimate is at most a size or two
    // off, and the steps below settle it exactly.
    int pixels =
        fullWidth > 0
            ? static_cast<int>(static_cast<long long>(full) * std::max(room, 0) / fullWidth)
            : smallest;
    // The full size is already known to be too wide. With full size 20, full width 200 and room
    // 130 the estimate is 13; the caller's early return ensures that smallest is below full, as
    // clamp needs.
    pixels = std::clamp(pixels, smallest, full - 1);
    if (widthAt(font, pixels, text) <= room) {
        while (pixels + 1 < full && widthAt(font, pixels + 1, text) <= room) {
            ++pixels;
        }
        return pixels;
    }
    // Stops at the smallest size even if the text is still too wide there.
    while (pixels > smallest && widthAt(font, pixels, text) > room) {
        --pixels;
    }
    return pixels;
}

}  // namespace

int fittingPixelSize(const QFont& font, const QString& text, int room, int smallest) {
    const int full = font.pixelSize();
    if (full <= smallest) {
        return full;
    }
    const int fullWidth = widthAt(font, full, text);
    if (fullWidth <= room) {
        return full;
    }
    std::optional<KeptFits>& kept = keptFits();
    if (!kept) {
        return fitBySizes(font, text, room, smallest, fullWidth);
    }
    const QString key = fitKey(font, text, room, smallest, fullWidth);
    kept->used.insert(key);
    // A size out of range, as an edited file could hold, is ignored; the new fit then overwrites
    // it.
    if (const auto found = kept->sizes.find(key);
        found != kept->sizes.end() && found->second >= smallest && found->second < full) {
        return found->second;
    }
    const int pixels = fitBySizes(font, text, room, smallest, fullWidth);
    kept->sizes[key] = pixels;
    kept->changed = true;
    return pixels;
}

void keepFittedSizesIn(const QString& file) {
    std::optional<KeptFits>& kept = keptFits();
    if (file.isEmpty()) {
        kept.reset();
        return;
    }
    // Replaces whatever was kept before, including fits not yet saved.
    kept = KeptFits{file, readFits(file), {}, false};
}

void saveFittedSizes() {
    std::optional<KeptFits>& kept = keptFits();
    if (!kept || !kept->changed) {
        return;
    }
    QJsonObject fits;
    for (const QString& key : kept->used) {
        if (const auto found = kept->sizes.find(key); found != kept->sizes.end()) {
            fits.insert(key, found->second);
        }
    }
    QJsonObject root;
    root.insert(QStringLiteral("qt"), QLatin1String(qVersion()));
    root.insert(QStringLiteral("fits"), fits);
    // QSaveFile does not create missing folders.
    QFileInfo(kept->file).absoluteDir().mkpath(QStringLiteral("."));
    QSaveFile file(kept->file);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
        if (file.commit()) {
            // After a failed write the flag stays set, so the next save tries again; the old file
            // is only replaced on commit.
            kept->changed = false;
        }
    }
}

}  // namespace tallimer::platform::qt
