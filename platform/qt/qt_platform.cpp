#include "platform/qt/qt_platform.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "platform/qt/command_bar.h"
#include "platform/qt/control_view_base.h"
#include "platform/qt/images.h"
#include "platform/qt/instance_guard.h"
#include "platform/qt/program_style.h"

namespace tallimer::platform::qt {
namespace {

// The device's logical resolution, in which the layout's fonts are given.
constexpr int kLayoutDpi = 96;
// The window opens at this many times the device screen's size.
constexpr double kOpeningScale = 2.0;
// The largest inside a window may have on `screen`: its available room less the frame (the
// size Qt works in there, which is what the screen reports).
QSize roomOnScreen(const QScreen* screen) {
    if (screen == nullptr) {
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    return (screen->availableGeometry().size() - kWindowFrameAllowance).expandedTo(QSize(1, 1));
}

// A save seldom comes as one change (a writer truncates and then writes, or writes a temporary
// file and renames it): the watchers hear of it once the file system has been quiet this long.
constexpr int kFileSettleMs = 150;
// Faces with Arial's character widths, as Linux systems commonly have them.
QStringList narrowSansFaces() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L")};
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer negativeAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

}  // namespace

QtPlatform::QtPlatform(QtPlatformOptions options)
    : options_(std::move(options)), layoutSize_(options_.screen), context_(new QObject) {
    // The program ends when its main dialog does, not when a window closes; a message box
    // shown before the window would otherwise end every later loop at once.
    QApplication::setQuitOnLastWindowClosed(false);
    // The keys, the display and the value box are painted in the colours the screen chooses:
    // the program's style draws every widget from its palette, whatever the desktop's own.
    if (dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new ProgramStyle);
    }
    // The layout's texts are measured for Tahoma and Arial. Where those are missing, a face
    // of Arial's widths keeps labels inside their controls; the wider default sans would cut
    // them short.
    for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("Arial")}) {
        QFont::insertSubstitutions(family, narrowSansFaces());
    }
}

QtPlatform::~QtPlatform() {
    for (auto& [key, timer] : timers_) {
        delete timer;
    }
    if (waitCursor_) {
        QApplication::restoreOverrideCursor();
    }
}

// --- windows and dialogs ---

bool QtPlatform::raiseRunningInstance(std::string_view query) {
    if (!options_.singleInstance) {
        return false;
    }
    guard_ = std::make_unique<InstanceGuard>(options_.instanceName);
    return guard_->handOverOrListen(QByteArray(query.data(), static_cast<qsizetype>(query.size())),
                                    [this](const QByteArray& handedOver) {
                                        raiseWindow();
                                        if (!handedOver.isEmpty()) {
                                            pendingQuery_ = handedOver.toStdString();
                                            tellPendingQuerySoon();
                                        }
                                    });
}

void QtPlatform::tellPendingQuery() {
    // Only the program's first screen opens queries; a dialog or box over it keeps the query
    // until it goes. The latest query wins.
    if (pendingQuery_.empty() || stack_.size() != 1 || !openBoxes_.empty()) {
        return;
    }
    const std::string query = std::exchange(pendingQuery_, {});
    stack_.back()->dialog->sendQueryHandedOver(query);
    settle();
}

void QtPlatform::tellPendingQuerySoon() {
    if (!pendingQuery_.empty()) {
        // Once the current event is over: the handler may open dialogs and boxes.
        QMetaObject::invokeMethod(
            context_.get(), [this] { tellPendingQuery(); }, Qt::QueuedConnection);
    }
}

void QtPlatform::ensureWindow() {
    if (!window_) {
        window_ = std::make_unique<MainWindow>(static_cast<WindowEvents&>(*this));
        window_->setMinimumSize(minimumWindowSize());
    }
}

QSize QtPlatform::minimumWindowSize() const {
    const int shortSide = std::min(options_.screen.width(), options_.screen.height());
    const int longSide = std::max(options_.screen.width(), options_.screen.height());
    const QSize readable = MainWindow::sizeForScale(QSize(shortSide, longSide), kMinimumScale);
    return readable.boundedTo(roomOnScreen(QGuiApplication::primaryScreen()));
}

void QtPlatform::restoreWindowPlace(QRect place, bool maximized) {
    if (place.isValid()) {
        restoredPlace_ = place;
        restoredMaximized_ = maximized;
    }
}

QRect QtPlatform::windowPlace() const {
    // A window that never showed has no place of its own to keep.
    if (!window_ || !windowShown_) {
        return QRect();
    }
    const QRect normal = window_->normalGeometry();
    const QRect inside = window_->isMaximized() && normal.isValid() ? normal : window_->geometry();
    return QRect(window_->pos(), inside.size());
}

bool QtPlatform::windowMaximized() const {
    return window_ && window_->isMaximized();
}

void QtPlatform::sizeWindowForOpening() {
    if (windowSized_) {
        return;
    }
    windowSized_ = true;
    if (restoredPlace_) {
        // Never past the room of the screen the window opens on, whatever was kept.
        window_->resize(restoredPlace_->size()
                            .boundedTo(roomOnScreen(window_->screen()))
                            .expandedTo(window_->minimumSize()));
    } else {
        double factor = kOpeningScale;
        const QScreen* screen = window_->screen();
        // Without a real screen (offscreen) the window keeps the size it is meant to have.
        if (screen != nullptr && QGuiApplication::platformName() != QStringLiteral("offscreen")) {
            const QSize available = screen->availableGeometry().size();
            const QSize wanted = window_->sizeForScale(layoutSize_, factor);
            const double fitWidth = static_cast<double>(available.width()) / wanted.width();
            const double fitHeight =
                static_cast<double>(available.height() - kWindowFrameAllowance.height()) /
                wanted.height();
            factor = std::max(factor * std::clamp(std::min(fitWidth, fitHeight), 0.25, 1.0),
                              kMinimumScale);
        }
        window_->resize(window_->sizeForScale(layoutSize_, factor));
    }
    // The screen area takes its share now, not when the window is shown: the first dialog is
    // then laid out once, at the scale it is shown at, instead of at a stand-in size first.
    if (QLayout* layout = window_->layout()) {
        layout->activate();
    }
}

void QtPlatform::showWindow() {
    if (!windowShown_) {
        windowShown_ = true;
        sizeWindowForOpening();
        if (restoredPlace_) {
            window_->move(restoredPlace_->topLeft());
            if (restoredMaximized_) {
                window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
            }
        }
    }
    window_->show();
    raiseWindow();
}

void QtPlatform::raiseWindow() {
    // Without a real screen there is nothing to raise.
    if (!window_ || !windowShown_ ||
        QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        return;
    }
    if (window_->isMinimized()) {
        window_->showNormal();
    }
    window_->raise();
    window_->activateWindow();
}

int QtPlatform::runModal(const resources::DialogTemplate& tmpl, DialogHandler& handler,
                         Dialog* parent) {
    ensureWindow();
    Dialog dialog(tmpl, &handler, parent);
    auto created = std::make_unique<OpenDialog>();
    OpenDialog& open = *created;
    open.dialog = &dialog;
    open.page = new DialogPage(dialog, static_cast<PageHost&>(*this), window_->screenArea());
    open.bar = new CommandBar(
        [this, &dialog](int command) {
            // Only the topmost dialog's bar is shown, and only it takes commands.
            if (!stack_.empty() && stack_.back()->dialog == &dialog) {
                dialog.userCommand(command);
                settle();
            }
        },
        window_->barArea());
    window_->addBar(open.bar);
    dialog.setObserver(open.page);
    stack_.push_back(std::move(created));
    if (!windowShown_) {
        // Each control's font and place are worked out once, for the window's real size.
        sizeWindowForOpening();
        arrange();
    }

    handler.onInit(dialog);
    open.page->handlerStarted();
    settle();
    tellPendingQuerySoon();  // one handed over while the program was starting
    if (!quit_.endsLoopOf(dialog)) {
        showWindow();
        open.page->applyFocus(true);
        QEventLoop loop;
        open.loop = &loop;
        loop.exec();
        open.loop = nullptr;
    }
    handler.onDestroy(dialog);
    removeTimersOf(&dialog);
    std::erase_if(fileWatches_, [&](const FileWatch& watch) { return watch.dialog == &dialog; });
    if (fileWatches_.empty()) {
        fileWatcher_.reset();
    }
    dialog.setObserver(nullptr);
    // Out of the stack before its widgets go: their going can resize and re-arrange the window.
    const std::unique_ptr<OpenDialog> closed = std::move(stack_.back());
    stack_.pop_back();
    delete closed->page;
    delete closed->bar;
    if (stack_.empty()) {
        window_->hide();
    } else {
        settle();
        stack_.back()->page->applyFocus(true);
        tellFileChangesSoon();  // what changed while the dialog covered a watcher
        tellPendingQuerySoon();
    }

    return quit_.resultOf(dialog, stack_.empty());
}

Dialog* QtPlatform::topDialog() {
    return stack_.empty() ? nullptr : stack_.back()->dialog;
}

QtPlatform::OpenDialog* QtPlatform::entryOf(const Dialog& dialog) const {
    for (const auto& open : stack_) {
        if (open->dialog == &dialog) {
            return open.get();
        }
    }
    return nullptr;
}

bool QtPlatform::makeFullScreen(Dialog& dialog) {
    OpenDialog* open = entryOf(dialog);
    if (open == nullptr) {
        return false;
    }
    open->fullScreen = true;
    const QSize working = workingAreaOf(layoutSize_);
    dialog.setRect(Rect{0, 0, working.width(), working.height()});
    return true;
}

bool QtPlatform::isFullScreen(const Dialog& dialog) const {
    const OpenDialog* open = entryOf(dialog);
    return open != nullptr && open->fullScreen;
}

bool QtPlatform::createMenuBar(Dialog& dialog, int menuBarId) {
    const resources::MenuBarTemplate* bar =
        options_.menuBars ? options_.menuBars(menuBarId) : nullptr;
    if (bar == nullptr || entryOf(dialog) == nullptr) {
        return false;
    }
    dialog.setMenuBar(std::make_unique<MenuBar>(*bar));
    return true;
}

void QtPlatform::bringToFront(Dialog&) {
    raiseWindow();
}

void QtPlatform::postQuit(int exitCode) {
    quit_.post(exitCode);
    // The quit message ends message boxes too, with their negative answer.
    for (QMessageBox* box : openBoxes_) {
        box->done(-1);
    }
    settle();
}

QWidget* QtPlatform::widgetOf(const Dialog& dialog, int id) const {
    const OpenDialog* open = entryOf(dialog);
    return open != nullptr ? open->page->widgetOf(id) : nullptr;
}

CommandBar* QtPlatform::commandBarOf(const Dialog& dialog) const {
    const OpenDialog* open = entryOf(dialog);
    return open != nullptr ? open->bar : nullptr;
}

// --- keeping widgets and models in line ---

void QtPlatform::pageNeedsFlush() {
    if (flushQueued_) {
        return;
    }
    flushQueued_ = true;
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
            if (flushQueued_) {
                settle();
            }
        },
        Qt::QueuedConnection);
}

void QtPlatform::userActed() {
    settle();
}

void QtPlatform::settle() {
    flushQueued_ = false;
    if (!window_) {
        return;
    }
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        OpenDialog& open = *stack_[i];
        open.page->flush();
        // The shell gives full-screen dialogs a Done button; the main screen ends otherwise.
        open.bar->showBar(open.dialog->menuBar(), open.fullScreen && i > 0);
    }
    if (!stack_.empty()) {
        const std::wstring& caption = stack_.back()->dialog->caption();
        window_->setWindowTitle(
            toQString(caption.empty() ? stack_.front()->dialog->caption() : caption));
    }
    arrange();
    chainTabStops();
    for (const auto& open : stack_) {
        if (open->loop != nullptr && quit_.endsLoopOf(*open->dialog)) {
            open->loop->exit(0);
        }
    }
}

void QtPlatform::arrange() {
    std::vector<PagePlacement> pages;
    pages.reserve(stack_.size());
    for (const auto& open : stack_) {
        pages.push_back(PagePlacement{open->page, open->bar, open->dialog->rect()});
    }
    window_->arrange(layoutSize_, pages);
}

void QtPlatform::windowResized(QSize inside) {
    const QSize turned = layoutSizeForArea(options_.screen, inside);
    if (turned != layoutSize_) {
        layoutSize_ = turned;
        const QSize working = workingAreaOf(turned);
        for (const auto& open : stack_) {
            if (open->fullScreen) {
                open->dialog->setRect(Rect{0, 0, working.width(), working.height()});
            }
        }
        // The handlers hear of it once the resize itself is over, once however many resize
        // steps cross shapes before then. Until their new layout stands nothing is painted:
        // the old layout on the new shape would flash up with controls overlapping.
        if (!screenChangeQueued_) {
            screenChangeQueued_ = true;
            window_->setUpdatesEnabled(false);
            QMetaObject::invokeMethod(
                context_.get(), [this] { tellScreenChanged(); }, Qt::QueuedConnection);
        }
    }
    arrange();
}

void QtPlatform::chainTabStops() {
    if (stack_.empty()) {
        return;
    }
    const OpenDialog& top = *stack_.back();
    std::vector<QWidget*> stops = top.page->tabStops();
    const std::vector<QWidget*> barStops = top.bar->tabStops();
    stops.insert(stops.end(), barStops.begin(), barStops.end());
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

void QtPlatform::keyLeftOver(QKeyEvent& event) {
    if (!stack_.empty() && stack_.back()->page->dialogKey(event)) {
        settle();
    }
}

void QtPlatform::tellScreenChanged() {
    screenChangeQueued_ = false;
    // A handler may open or close dialogs while it hears of the change.
    std::vector<Dialog*> open;
    for (const auto& entry : stack_) {
        open.push_back(entry->dialog);
    }
    for (Dialog* dialog : open) {
        if (entryOf(*dialog) != nullptr) {
            dialog->sendScreenChange();
        }
    }
    settle();
    if (window_) {
        window_->setUpdatesEnabled(true);  // one repaint of the finished layout
    }
}

void QtPlatform::windowCloseRequested() {
    if (stack_.size() <= 1) {
        // Closing the window closes the program through its normal shutdown.
        postQuit(0);
        return;
    }
    // A dialog above the main screen is asked to cancel, as the dialog manager would.
    stack_.back()->dialog->userCommand(kResultCancel);
    settle();
}

void QtPlatform::setProgramIcon() {
    if (!programIconSet_) {
        programIconSet_ = true;
        QApplication::setWindowIcon(programIcon());
    }
}

void QtPlatform::windowFirstShown() {
    // The icon is drawn from its vector picture at five sizes: after the first paint, so the
    // window is not kept waiting for it.
    setProgramIcon();
    if (firstShownDone_ || stack_.empty()) {
        return;
    }
    firstShownDone_ = true;
    startWatchingFiles();
    if (firstShown_) {
        firstShown_();
    }
}

// --- message boxes ---

void QtPlatform::showStatus(std::wstring_view text) {
    ensureWindow();
    window_->showStatus(toQString(std::wstring(text)));
}

MessageAnswer QtPlatform::messageBox(Dialog* owner, std::wstring_view text,
                                     std::wstring_view caption, MessageButtons buttons,
                                     MessageIcon icon) {
    return messageBoxWithDetail(owner, text, {}, caption, buttons, icon);
}

MessageAnswer QtPlatform::messageBoxWithDetail(Dialog*, std::wstring_view text,
                                               std::wstring_view detail, std::wstring_view caption,
                                               MessageButtons buttons, MessageIcon icon) {
    const QString captionText = toQString(std::wstring(caption));
    QString bodyText = fromDeviceLines(std::wstring(text));
    if (!detail.empty()) {
        bodyText += QStringLiteral("\n\n") + fromDeviceLines(std::wstring(detail));
    }
    if (!options_.interactive || quit_.posted()) {
        const QByteArray line = (captionText + QStringLiteral(": ") + bodyText).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        return negativeAnswer(buttons);
    }
    settle();
    setProgramIcon();  // a box shown before the window has the program's icon too
    QWidget* parent = window_ && window_->isVisible() ? window_.get() : nullptr;
    QMessageBox box(boxIcon(icon), captionText, bodyText, QMessageBox::NoButton, parent);
    // Texts can carry names from the user's files: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    openBoxes_.push_back(&box);
    const int chosen = box.exec();
    std::erase(openBoxes_, &box);
    settle();
    tellFileChangesSoon();
    tellPendingQuerySoon();
    switch (chosen) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            return negativeAnswer(buttons);
    }
}

// --- timers ---

void QtPlatform::startTimer(Dialog& dialog, int timerId, int periodMs) {
    if (entryOf(dialog) == nullptr) {
        return;
    }
    QTimer*& timer = timers_[{&dialog, timerId}];
    if (timer == nullptr) {
        timer = new QTimer(context_.get());
        Dialog* target = &dialog;
        QObject::connect(timer, &QTimer::timeout, context_.get(),
                         [this, target, timerId] { timerFired(target, timerId); });
    }
    // Starting an id again replaces its period, as on the device.
    timer->start(std::max(periodMs, 0));
}

void QtPlatform::stopTimer(Dialog& dialog, int timerId) {
    const auto found = timers_.find({&dialog, timerId});
    if (found != timers_.end()) {
        found->second->stop();
        found->second->deleteLater();
        timers_.erase(found);
    }
}

void QtPlatform::timerFired(Dialog* dialog, int timerId) {
    if (entryOf(*dialog) == nullptr || timers_.count({dialog, timerId}) == 0) {
        return;
    }
    dialog->sendTimer(timerId);
    settle();
}

void QtPlatform::removeTimersOf(const Dialog* dialog) {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->first.first == dialog) {
            it->second->stop();
            it->second->deleteLater();
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
}

// --- files changed by other programs ---

void QtPlatform::watchFiles(Dialog& dialog, const std::vector<std::filesystem::path>& paths) {
    std::erase_if(fileWatches_, [&](const FileWatch& watch) { return watch.dialog == &dialog; });
    if (!paths.empty()) {
        fileWatches_.push_back(FileWatch{&dialog, paths, false});
    }
    // Start-up does not wait for the watcher: it begins once the window has been painted.
    if (firstShownDone_) {
        startWatchingFiles();
    }
}

void QtPlatform::startWatchingFiles() {
    if (fileWatches_.empty()) {
        fileWatcher_.reset();
        return;
    }
    if (!fileWatcher_) {
        fileWatcher_ = std::make_unique<QFileSystemWatcher>();
        QObject::connect(fileWatcher_.get(), &QFileSystemWatcher::fileChanged, context_.get(),
                         [this] { filesMayHaveChanged(); });
        QObject::connect(fileWatcher_.get(), &QFileSystemWatcher::directoryChanged, context_.get(),
                         [this] { filesMayHaveChanged(); });
    }
    if (fileSettleTimer_ == nullptr) {
        fileSettleTimer_ = new QTimer(context_.get());
        fileSettleTimer_->setSingleShot(true);
        QObject::connect(fileSettleTimer_, &QTimer::timeout, context_.get(),
                         [this] { tellFileChanges(); });
    }
    const QStringList watched = fileWatcher_->files() + fileWatcher_->directories();
    if (!watched.isEmpty()) {
        fileWatcher_->removePaths(watched);
    }
    filesMayHaveChanged();  // adds them all, and the watchers look once
}

void QtPlatform::filesMayHaveChanged() {
    // A file replaced by rename, or removed, drops out of the watcher: it is added again as
    // soon as it is there (its folder's watch tells when it comes back).
    const QStringList files = fileWatcher_->files();
    const QStringList folders = fileWatcher_->directories();
    for (FileWatch& watch : fileWatches_) {
        for (const std::filesystem::path& path : watch.paths) {
            const QString file = QString::fromStdString(path.string());
            const QString folder = QString::fromStdString(path.parent_path().string());
            if (!folders.contains(folder) && QFileInfo::exists(folder)) {
                fileWatcher_->addPath(folder);
            }
            if (!files.contains(file) && QFileInfo::exists(file)) {
                fileWatcher_->addPath(file);
            }
        }
        watch.pending = true;
    }
    fileSettleTimer_->start(kFileSettleMs);
}

void QtPlatform::tellFileChanges() {
    // A handler may open dialogs or boxes, or end its watch, while it looks.
    std::vector<Dialog*> due;
    for (FileWatch& watch : fileWatches_) {
        if (watch.pending && !stack_.empty() && stack_.back()->dialog == watch.dialog &&
            openBoxes_.empty()) {
            watch.pending = false;
            due.push_back(watch.dialog);
        }
    }
    for (Dialog* dialog : due) {
        if (entryOf(*dialog) != nullptr) {
            dialog->sendFilesChanged();
        }
    }
    if (!due.empty()) {
        settle();
    }
}

void QtPlatform::tellFileChangesSoon() {
    const bool pending = std::any_of(fileWatches_.begin(), fileWatches_.end(),
                                     [](const FileWatch& watch) { return watch.pending; });
    if (pending) {
        // Not from inside the caller: the handler that opened the dialog or box is still
        // running, and hears of it once control is back in its dialog's loop.
        QMetaObject::invokeMethod(
            context_.get(), [this] { tellFileChanges(); }, Qt::QueuedConnection);
    }
}

void QtPlatform::sleepMs(int milliseconds) {
    if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

// --- clipboard ---

bool QtPlatform::openClipboard() {
    clipboardOpen_ = true;
    return true;
}

void QtPlatform::closeClipboard() {
    clipboardOpen_ = false;
}

bool QtPlatform::emptyClipboard() {
    if (!clipboardOpen_) {
        return false;
    }
    QGuiApplication::clipboard()->clear();
    return true;
}

std::optional<std::wstring> QtPlatform::clipboardText() {
    if (!clipboardOpen_) {
        return std::nullopt;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return toWide(data->text());
}

bool QtPlatform::setClipboardText(std::wstring_view text) {
    if (!clipboardOpen_) {
        return false;
    }
    QGuiApplication::clipboard()->setText(toQString(std::wstring(text)));
    return true;
}

// --- programs, pages, screen, cursor ---

bool QtPlatform::startProgram(const std::wstring& program,
                              const std::vector<std::wstring>& arguments) {
    QStringList list;
    for (const std::wstring& argument : arguments) {
        list.append(toQString(argument));
    }
    // An argument list, never a shell command line.
    return QProcess::startDetached(toQString(program), list);
}

bool QtPlatform::openUrl(const std::wstring& url) {
    const QString text = toQString(url);
    const QUrl target =
        QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::StrictMode);
    if (!target.isValid() || target.isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(target);
}

ScreenMetrics QtPlatform::screen() const {
    ScreenMetrics metrics;
    metrics.width = layoutSize_.width();
    metrics.height = layoutSize_.height();
    metrics.dpiY = kLayoutDpi;
    if (options_.bitsPerPixel > 0) {
        metrics.bitsPerPixel = options_.bitsPerPixel;
    } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        metrics.bitsPerPixel = primary->depth();
    }
    return metrics;
}

void QtPlatform::setWaitCursor(bool shown) {
    if (shown == waitCursor_) {
        return;
    }
    waitCursor_ = shown;
    if (shown) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace tallimer::platform::qt
