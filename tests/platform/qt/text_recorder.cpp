#include "tests/platform/qt/text_recorder.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace tallimer::platform::qt::testing {
namespace {

// A pixel of ink past the room is a letter's overhang (the left side of a "w" drawn at the
// room's edge) or antialiasing, not a cut letter.
constexpr double kInkTolerance = 1.0;

// Draws nothing and keeps the texts, where the painter put them: in the widget's own pixels, as
// the widget is painted alone.
class RecordingEngine : public QPaintEngine {
  public:
    RecordingEngine() : QPaintEngine(QPaintEngine::PaintEngineFeatures()) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty()) {
            return;
        }
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(text).translated(at);
        QRectF room(QPointF(0, 0), QSizeF(paintDevice()->width(), paintDevice()->height()));
        if (painter()->hasClipping()) {
            room = room.intersected(
                painter()->combinedTransform().mapRect(painter()->clipBoundingRect()));
        }
        texts.push_back(DrawnText{text, ink, room});
    }

    std::vector<DrawnText> texts;
};

class RecordingDevice : public QPaintDevice {
  public:
    explicit RecordingDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<DrawnText>& texts() { return engine_.texts; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

  private:
    QSize size_;
    mutable RecordingEngine engine_;
};

}  // namespace

bool DrawnText::cut() const {
    // Wholly outside, the text does not show at all (a tab scrolled out of sight).
    if (!ink.intersects(room)) {
        return false;
    }
    return ink.left() < room.left() - kInkTolerance || ink.right() > room.right() + kInkTolerance ||
           ink.top() < room.top() - kInkTolerance || ink.bottom() > room.bottom() + kInkTolerance;
}

std::vector<DrawnText> recordDrawnTexts(QWidget& widget) {
    RecordingDevice device(widget.size());
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return std::move(device.texts());
}

}  // namespace tallimer::platform::qt::testing
