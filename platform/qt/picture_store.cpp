#include "platform/qt/picture_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tallimer::platform::qt {
namespace {

// A kept picture: this mark, its width and height, the length of its key and the key (UTF-8),
// then its rows of 32-bit premultiplied ARGB pixels, all in this machine's byte order.
constexpr char kMark[8] = {'T', 'L', 'M', 'P', 'I', 'C', 'T', '1'};
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr const char* kSuffix = ".picture";
// Larger than any picture a screen shows; a bigger size is not looked for.
constexpr qint64 kMaxPixels = 8192LL * 8192LL;

struct Header {
    char mark[sizeof kMark];
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t keyLength;
};

QByteArray headerFor(const QByteArray& key, QSize size) {
    Header header{};
    std::memcpy(header.mark, kMark, sizeof kMark);
    header.width = static_cast<std::uint32_t>(size.width());
    header.height = static_cast<std::uint32_t>(size.height());
    header.keyLength = static_cast<std::uint32_t>(key.size());
    return QByteArray(reinterpret_cast<const char*>(&header), sizeof header) + key;
}

}  // namespace

PictureStore::PictureStore(QString folder) : folder_(std::move(folder)) {}

QString PictureStore::fileFor(const QString& key) const {
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex()) + QLatin1String(kSuffix);
}

QImage PictureStore::find(const QString& key, QSize size) {
    if (folder_.isEmpty() || size.isEmpty() ||
        static_cast<qint64>(size.width()) * size.height() > kMaxPixels) {
        return {};
    }
    const QString name = fileFor(key);
    QFile file(folder_ + QLatin1Char('/') + name);
    const QByteArray header = headerFor(key.toUtf8(), size);
    const qint64 pixelBytes = static_cast<qint64>(size.width()) * size.height() * 4;
    // Exactly this header and exactly the pixels of this size, or nothing. Unbuffered: the
    // pixels go straight from the file into the image, in one read.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.size() != header.size() + pixelBytes || file.read(header.size()) != header) {
        return {};
    }
    QImage image(size, kFormat);
    if (image.isNull() || image.sizeInBytes() != pixelBytes ||
        file.read(reinterpret_cast<char*>(image.bits()), pixelBytes) != pixelBytes) {
        return {};
    }
    used_.insert(name);
    return image;
}

void PictureStore::keep(const QString& key, const QImage& image) {
    if (folder_.isEmpty() || image.isNull()) {
        return;
    }
    std::erase_if(unsaved_, [&key](const auto& kept) { return kept.first == key; });
    unsaved_.emplace_back(key, image.convertToFormat(kFormat));
    used_.insert(fileFor(key));
    std::size_t bytes = 0;
    for (const auto& kept : unsaved_) {
        bytes += static_cast<std::size_t>(kept.second.sizeInBytes());
    }
    while (bytes > kMaxUnsavedBytes && unsaved_.size() > 1) {
        bytes -= static_cast<std::size_t>(unsaved_.front().second.sizeInBytes());
        unsaved_.erase(unsaved_.begin());
    }
}

void PictureStore::save() {
    if (unsaved_.empty()) {
        return;
    }
    const std::vector<std::pair<QString, QImage>> pictures = std::move(unsaved_);
    unsaved_.clear();
    QDir folder(folder_);
    if (!folder.mkpath(QStringLiteral("."))) {
        return;
    }
    for (const auto& [key, image] : pictures) {
        // Written whole under a new name, then renamed: a reader never sees half a picture.
        QSaveFile file(folder.filePath(fileFor(key)));
        if (!file.open(QIODevice::WriteOnly)) {
            continue;
        }
        file.write(headerFor(key.toUtf8(), image.size()));
        // Rows of 32-bit pixels follow each other with no padding.
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        file.commit();
    }
    const QStringList kept =
        folder.entryList({QLatin1String("*") + QLatin1String(kSuffix)}, QDir::Files);
    for (const QString& name : kept) {
        if (!used_.contains(name)) {
            folder.remove(name);
        }
    }
}

}  // namespace tallimer::platform::qt
