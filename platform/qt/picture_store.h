#pragma once

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

namespace tallimer::platform::qt {

// Pictures drawn in earlier runs, kept as plain pixels in a folder of their own, so that a start
// shows them without drawing them again. A kept file is used only when it is exactly what is
// asked for (its key and its size); anything else in it is drawn again and replaced. Nothing
// here fails its caller: a folder that cannot be read or written simply keeps nothing.
class PictureStore {
  public:
    // Pictures drawn in one run that wait for save(): at most this many bytes (the newest),
    // so that a window resized many times does not hold every size it went through.
    static constexpr std::size_t kMaxUnsavedBytes = 8 * 1024 * 1024;

    explicit PictureStore(QString folder);

    // The picture kept under `key` if it has exactly `size` pixels; else a null image.
    QImage find(const QString& key, QSize size);
    // Remembers a picture just drawn under `key`, to be written by save().
    void keep(const QString& key, const QImage& image);
    // Writes the pictures remembered since the last save. A run that drew anything new also
    // removes the kept pictures it did not use, so the folder holds what the last run showed
    // (a run that drew nothing new, one that only handed over to a running window say,
    // leaves the folder alone).
    void save();

    // The file a key is kept in.
    QString fileFor(const QString& key) const;

  private:
    QString folder_;
    std::vector<std::pair<QString, QImage>> unsaved_;  // key and picture, oldest first
    std::unordered_set<QString> used_;                 // file names found or kept this run
};

}  // namespace tallimer::platform::qt
