#include "platform/qt/control_view_base.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPalette>
#include <QSignalBlocker>

namespace tallimer::platform::qt {
namespace {

// The device's dialog font (Tahoma 8 point at 96 dots per inch) for controls given none.
const FontSpec kDialogFont{L"Tahoma", -11, 400};

QColor toQColor(const Colour& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

bool sameColours(const std::optional<ControlColours>& a, const std::optional<ControlColours>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a.has_value() || (a->text == b->text && a->background == b->background);
}

// The pixel size, from `pixels` down, at which a face's lines are at most `line` high: a
// stand-in face with taller lines than the device's is made smaller until its lines fit.
// Asked once per face, weight and size for the whole run: every control of a screen shares a
// few fonts, and each size tried costs a font lookup.
int lineFittingPixelSize(const QFont& font, int pixels, double line) {
    using Key = std::tuple<QString, int, int, double>;
    static std::map<Key, int> known;
    const Key key{font.family(), font.weight(), pixels, line};
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    QFont sized = font;
    sized.setPixelSize(pixels);
    int fitted = pixels;
    for (int smaller = pixels - 1; smaller >= 1 && QFontMetricsF(sized).height() > line + 0.5;
         --smaller) {
        fitted = smaller;
        sized.setPixelSize(smaller);
    }
    known.emplace(key, fitted);
    return fitted;
}

// The face a control is drawn in: the face it is given where installed, else the first
// installed of its substitutes (the Qt backend lists stand-ins for the layout's faces). Named
// directly, a stand-in spares Qt a search of fontconfig's whole list for the missing face
// before it looks at the substitutes.
QString shownFace(const QString& face) {
    static std::map<QString, QString> chosen;
    if (const auto found = chosen.find(face); found != chosen.end()) {
        return found->second;
    }
    QString shown = face;
    if (const QStringList substitutes = QFont::substitutes(face); !substitutes.isEmpty()) {
        const QStringList installed = QFontDatabase::families();
        const auto installedAs = [&installed](const QString& name) {
            return std::find_if(installed.begin(), installed.end(), [&name](const QString& f) {
                return f.compare(name, Qt::CaseInsensitive) == 0;
            });
        };
        if (installedAs(face) == installed.end()) {
            for (const QString& substitute : substitutes) {
                if (const auto found = installedAs(substitute); found != installed.end()) {
                    shown = *found;
                    break;
                }
            }
        }
    }
    chosen.emplace(face, shown);
    return shown;
}

QFont fontFor(const FontSpec& spec, const LayoutScale& scale) {
    const int height = spec.height != 0 ? spec.height : kDialogFont.height;
    QFont font(shownFace(toQString(spec.face.empty() ? kDialogFont.face : spec.face)));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
    font.setPixelSize(
        lineFittingPixelSize(font, scale.fontPixels(height), scale.linePixels(height)));
    return font;
}

}  // namespace

QString dialogFontFace() {
    return shownFace(toQString(kDialogFont.face));
}

QFont dialogFontAt(const LayoutScale& scale) {
    return fontFor(kDialogFont, scale);
}

QString toQString(const std::wstring& text) {
    return QString::fromStdWString(text);
}

std::wstring toWide(const QString& text) {
    return text.toStdWString();
}

QString fromDeviceLines(const std::wstring& text) {
    QString lines = toQString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

QString toDeviceLines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return lines;
}

ControlViewBase::ControlViewBase(QWidget* widget, int id, ControlActions& actions)
    : widget_(widget), id_(id), actions_(actions) {}

void ControlViewBase::sync(const Control& control, const ViewContext& context) {
    const QSignalBlocker blocker(widget_);
    syncState(control, context);
    const QRect place = placeFor(control, context);
    syncFont(control, context, place.size());
    syncColours(context.colours);
    if (widget_->geometry() != place) {
        widget_->setGeometry(place);
    }
    if (widget_->isEnabled() != control.enabled) {
        widget_->setEnabled(control.enabled);
    }
    if (widget_->isHidden() == control.visible) {
        widget_->setVisible(control.visible);
    }
    fitText(control);
}

QRect ControlViewBase::placeFor(const Control& control, const ViewContext& context) const {
    return context.scale.toWindow(control.rect);
}

QFont ControlViewBase::fitFont(const QFont& font, const Control&, QSize) const {
    return font;
}

void ControlViewBase::syncFont(const Control& control, const ViewContext& context, QSize size) {
    const FontSpec& spec =
        control.font.face.empty() && control.font.height == 0 ? kDialogFont : control.font;
    const int pixels =
        context.scale.fontPixels(spec.height != 0 ? spec.height : kDialogFont.height);
    const QString text = toQString(control.text);
    if (shownFont_ == spec && shownFontPixels_ == pixels && shownFontSize_ == size &&
        shownFontText_ == text) {
        return;
    }
    // A widget born in the page's font already shows it; setting it again would make Qt lay
    // the widget out again (a drop-down its list too).
    if (const QFont shown = fitFont(fontFor(spec, context.scale), control, size);
        widget_->font() != shown) {
        widget_->setFont(shown);
    }
    shownFont_ = spec;
    shownFontPixels_ = pixels;
    shownFontSize_ = size;
    shownFontText_ = text;
}

void ControlViewBase::syncColours(const std::optional<ControlColours>& colours) {
    if (shownColours_.has_value() && sameColours(*shownColours_, colours)) {
        return;
    }
    shownColours_ = colours;
    if (!colours.has_value()) {
        // The platform's colours: those of the page around it, which a static still fills
        // its area with, covering whatever lies behind it.
        widget_->setPalette(QPalette());
        widget_->setAutoFillBackground(fillsBackground());
        return;
    }
    QPalette palette = widget_->palette();
    const QColor text = toQColor(colours->text);
    const QColor background = toQColor(colours->background);
    // Active and inactive only: a disabled control keeps looking disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, text);
        }
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(group, role, background);
        }
    }
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(fillsBackground());
}

}  // namespace tallimer::platform::qt
