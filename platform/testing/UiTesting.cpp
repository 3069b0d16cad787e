/*
 * Drives the program's windows and controls from tests, and reads back what they show. Mouse
 * input, and some keys, go through the window system by way of the top-level QWindow, so that
 * hit-testing and modal blocking apply. Other key helpers send straight to a widget. Readers look
 * at widgets, menus, the clipboard, the screen and grabbed images, reaching a control through its
 * widget and a window through its top-level and client widgets. The waiting helpers spin the event
 * loop. LoopDeadline and RunGuard post timed work into a RuntimeRun and share state with it, so
 * that work still queued after they go does nothing.
 */
#include "platform/testing/UiTesting.h"
#include "platform/Control.h"
#include "platform/MessageBoxImpl.h"
#include "platform/PictureImpl.h"
#include "platform/Runtime.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace uitest {

// A do-while, so ProcessEvents(0) still runs one pass; each pass lets processEvents run for at
// most 10 ms, then delivers what was posted meanwhile.
void ProcessEvents(int ms) {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::sendPostedEvents();
    } while (t.elapsed() < ms);
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    // The condition is checked before the clock, so a condition that already holds returns true
    // without running the loop, and the timeout only counts after a failed check.
    while (!condition()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // qWait also processes events, so the loop keeps running between checks.
        QTest::qWait(5);
    }
    return true;
}

bool RunPast(int ms) {
    QTimer mark;
    mark.setSingleShot(true);
    mark.setTimerType(Qt::PreciseTimer); // a coarse timer may come a few per cent early
    bool fired = false;
    // The flag and the timer are both locals: the timer goes on return, so its slot can never
    // write to a flag that is gone.
    QObject::connect(&mark, &QTimer::timeout, [&fired] { fired = true; });
    mark.start(ms);
    // The wait allows the mark's own delay plus the limit: RunPast(100) gives up after 30100 ms.
    return WaitUntil([&fired] { return fired; }, ms + WaitLimitMs);
}

bool LoopAskedToEnd() {
    // Once the application has been asked to end, a loop started in it returns -1 at once
    // instead of running; otherwise this one runs until its own timer ends it.
    QEventLoop probe;
    // Queued before exec, with the probe as its context: a loop that does run ends after one pass
    // with 0, which the caller tells apart from -1.
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    return probe.exec() == -1;
}

// Events go through the window system, as a user's do: hit-testing, mouse transparency
// and modal blocking all apply.
namespace {
// The QTest mouse functions need the native handle of the top-level window; with no widget, or no
// handle yet, the callers send nothing.
QWindow* handleOf(QWidget* w) {
    QWidget* top = w ? w->window() : nullptr;
    return top ? top->windowHandle() : nullptr;
}
// Event positions are taken in the top-level widget, so a client point is mapped up through any
// menu bar or frame widgets above it.
QPoint inTopLevel(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
} // namespace

void Click(RectControl& control) {
    QWidget* w = control.widget();
    // rect().center() rounds down: an 80x20 button is clicked at (39, 9).
    if (QWindow* win = handleOf(w))
        QTest::mouseClick(win, Qt::LeftButton, {}, inTopLevel(w, w->rect().center()));
}

// Coordinates are relative to the client widget: (0, 0) lands just below a menu bar, not on it.
void Press(Window& window, int x, int y) {
    QWidget* w = window.clientWidget();
    if (QWindow* win = handleOf(w))
        QTest::mousePress(win, Qt::LeftButton, {}, inTopLevel(w, QPoint(x, y)));
}

void Move(Window& window, int x, int y) {
    QWidget* w = window.clientWidget();
    if (QWindow* win = handleOf(w)) QTest::mouseMove(win, inTopLevel(w, QPoint(x, y)));
}

void Release(Window& window, int x, int y) {
    QWidget* w = window.clientWidget();
    if (QWindow* win = handleOf(w))
        QTest::mouseRelease(win, Qt::LeftButton, {}, inTopLevel(w, QPoint(x, y)));
}

// keyClicks goes to the widget itself, not through the window system, so focus and modal blocking
// play no part.
void Type(RectControl& control, const char* text) {
    if (QWidget* w = control.widget()) QTest::keyClicks(w, QString::fromUtf8(text));
}

void PressReturn(Window& window) {
    QWidget* target = QApplication::focusWidget();
    // The focused widget counts only when it lies in this window; otherwise, or with no focus at
    // all, the client widget takes the key.
    if (!target || target->window() != window.topLevelWidget()) target = window.clientWidget();
    if (target) QTest::keyClick(target, Qt::Key_Return);
}

bool IsShown(const Window& window) {
    QWidget* w = window.topLevelWidget();
    return w && w->isVisible();
}

bool IsBlocked(const Window& window) {
    QWidget* w = window.topLevelWidget();
    QWidget* modal = QApplication::activeModalWidget();
    // Blocked only when some other widget is the active modal one; a window that is itself the
    // modal one is not blocked, and with no modal widget nothing is.
    return w && modal && modal != w;
}

bool IsActive(const Window& window) {
    QWidget* w = window.topLevelWidget();
    return w && w->isActiveWindow();
}

bool ShowAndWait(Window& window, bool (*ready)(const Window&)) {
    window.Show();
    // Gives up after WaitLimitMs, the default timeout of WaitUntil.
    return WaitUntil([&] { return ready(window); });
}

std::string FocusedName(const Window& window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window.topLevelWidget()) return {};
    // Focus on the client widget itself is reported before the controls are searched.
    if (focus == window.clientWidget()) return "(window)";
    for (auto& c : window.Controls())
        if (auto rc = dynamic_cast<RectControl*>(c.get()); rc && rc->widget() == focus)
            return rc->Name;
    return {};
}

} // namespace uitest

namespace uitest {

namespace {
// What the toolkit shows of a caption: "&&" as one ampersand, a lone '&' not at all (it
// only underlines the next character).
QString withoutMnemonics(const QString& caption) {
    // A '&' with anything after it is dropped and the next character kept, so "&&" gives "&" and
    // "&File" gives "File"; a '&' at the very end stays, since nothing follows it.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QChar('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}
// What a label shows: its text, or, where the label reads it as markup, the text that the
// markup lays out (a picture as one object character).
QString shownLabelText(const QLabel& label) {
    // AutoText counts as markup only where Qt::mightBeRichText guesses it is, as for "<b>x</b>".
    const bool markup = label.textFormat() == Qt::RichText ||
                        label.textFormat() == Qt::MarkdownText ||
                        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!markup) return label.text();
    if (label.textFormat() == Qt::MarkdownText)
        return QTextDocumentFragment::fromMarkdown(label.text()).toPlainText();
    return QTextDocumentFragment::fromHtml(label.text()).toPlainText();
}
} // namespace

namespace {
QMenuBar* barOf(const Window& window) {
    auto top = qobject_cast<QMainWindow*>(window.topLevelWidget());
    return top ? top->menuBar() : nullptr;
}
QMenu* menuOf(const Window& window, int menu) {
    QMenuBar* bar = barOf(window);
    // No menu bar (the top level is not a QMainWindow), or an index out of range: nullptr, and the
    // callers then give empty results.
    if (!bar || menu < 0 || menu >= bar->actions().size()) return nullptr;
    // A menu-bar action that has no menu also gives nullptr.
    return bar->actions()[menu]->menu();
}
} // namespace

std::vector<std::string> MenuTitles(const Window& window) {
    std::vector<std::string> titles;
    if (QMenuBar* bar = barOf(window))
        for (QAction* a : bar->actions())
            titles.push_back(withoutMnemonics(a->text()).toStdString());
    return titles;
}

std::vector<std::string> MenuItemTexts(const Window& window, int menu) {
    std::vector<std::string> texts;
    if (QMenu* m = menuOf(window, menu))
        for (QAction* a : m->actions())
            texts.push_back(a->isSeparator() ? "-" : withoutMnemonics(a->text()).toStdString());
    return texts;
}

std::vector<bool> MenuItemEnabled(const Window& window, int menu) {
    std::vector<bool> enabled;
    if (QMenu* m = menuOf(window, menu))
        for (QAction* a : m->actions())
            enabled.push_back(a->isEnabled());
    return enabled;
}

std::string MenuItemShortcut(const Window& window, int menu, int item) {
    QMenu* m = menuOf(window, menu);
    if (!m || item < 0 || item >= m->actions().size()) return {};
    return m->actions()[item]->shortcut().toString().toStdString();
}

void ShowMenu(const Window& window, int menu) {
    if (QMenu* m = menuOf(window, menu)) {
        // Only the signals are emitted, and the popup never opens, so handlers that update the
        // items run without anything appearing on the screen.
        emit m->aboutToShow();
        emit m->aboutToHide();
    }
}

void ChooseMenu(const Window& window, int menu, int item) {
    QMenu* m = menuOf(window, menu);
    if (!m || item < 0 || item >= m->actions().size()) return;
    // Raising the update first lets aboutToShow handlers set the enabled states that the check
    // below reads; a disabled item is then left untriggered.
    ShowMenu(window, menu);
    QAction* a = m->actions()[item];
    if (a->isEnabled()) a->trigger();
}

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::pair<int, int> ClientSize(const Window& window) {
    QWidget* w = window.clientWidget();
    // Without a client widget the size is (0, 0).
    return w ? std::pair{w->width(), w->height()} : std::pair{0, 0};
}

std::pair<int, int> WindowCentre(const Window& window) {
    QWidget* top = window.topLevelWidget();
    if (!top) return {0, 0};
    const QPoint c = top->frameGeometry().center();
    return {c.x(), c.y()};
}

std::pair<int, int> ScreenCentre() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the centre is (0, 0).
    const QPoint c = screen ? screen->availableGeometry().center() : QPoint();
    return {c.x(), c.y()};
}

bool LiesOnScreen(const Window& window, bool cornerOnly) {
    QWidget* top = window.topLevelWidget();
    QScreen* screen = top ? top->screen() : nullptr;
    if (!screen) return false;
    const QRect frame = top->frameGeometry(), area = screen->availableGeometry();
    // Whole-window mode needs every edge of the frame inside the available area; corner mode needs
    // only the top-left point.
    return cornerOnly ? area.contains(frame.topLeft()) : area.contains(frame);
}

bool IsTransientFor(const Window& child, const Window& parent) {
    QWidget* c = child.topLevelWidget();
    QWidget* p = parent.topLevelWidget();
    // Both windows need native handles; a window never given one counts as not transient.
    return c && p && c->windowHandle() && p->windowHandle() &&
           c->windowHandle()->transientParent() == p->windowHandle();
}

} // namespace uitest

namespace uitest {

std::string ShownText(const RectControl& control) {
    QWidget* w = control.widget();
    QString t;
    // Only these widget kinds are read; any other widget, or none, gives an empty string.
    if (auto l = qobject_cast<QLabel*>(w))
        t = shownLabelText(*l);
    else if (auto b = qobject_cast<QAbstractButton*>(w))
        t = withoutMnemonics(b->text());
    else if (auto e = qobject_cast<QLineEdit*>(w))
        t = e->text();
    else if (auto p = qobject_cast<QPlainTextEdit*>(w))
        t = p->toPlainText();
    else if (auto c = qobject_cast<QComboBox*>(w))
        t = c->currentText();
    return t.toStdString();
}

std::string ShownTitle(const Window& window) {
    QWidget* top = window.topLevelWidget();
    if (!top) return {};
    // Without it, a window never shown may have no handle, and the title would come back empty.
    top->winId(); // the title the window system gets, placeholders resolved
    return top->windowHandle() ? top->windowHandle()->title().toStdString() : std::string();
}

std::string ShownMessageBoxText(const std::string& text) {
    auto box = NewMessageBox(text, nullptr);
    // The box is built but not shown; without a child label of that object name the result is
    // empty.
    auto label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return label ? shownLabelText(*label).toStdString() : std::string();
}

bool ShownAsDefault(const RectControl& button) {
    auto b = qobject_cast<QPushButton*>(button.widget());
    return b && b->isDefault();
}

bool ShowsPassword(const RectControl& control) {
    auto e = qobject_cast<QLineEdit*>(control.widget());
    return e && e->echoMode() == QLineEdit::Password;
}

bool IsAbove(const RectControl& a, const RectControl& b) {
    QWidget* wa = a.widget();
    QWidget* wb = b.widget();
    // Only siblings are compared; widgets with different parents are never above one another.
    if (!wa || !wb || wa->parentWidget() != wb->parentWidget()) return false;
    const auto children = wa->parentWidget()->children(); // bottom to top
    return children.indexOf(wa) > children.indexOf(wb);
}

uint32_t ShownPixel(const RectControl& control, int x, int y) {
    QWidget* w = control.widget();
    if (!w) return 0;
    QImage img = w->grab().toImage();
    // Points outside the grabbed image give 0. QImage::pixel returns the alpha in the top byte.
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() ? img.pixel(x, y) : 0;
}

namespace {
// The image as PNG bytes (empty when it cannot be encoded).
std::string pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives an empty string, not partial bytes.
    if (!image.save(&buffer, "PNG")) return {};
    return bytes.toStdString();
}
} // namespace

std::string ShownPng(const RectControl& control) {
    QWidget* w = control.widget();
    return w ? pngBytes(w->grab().toImage()) : std::string();
}

TextNeed ShownTextNeed(const RectControl& label) {
    auto l = qobject_cast<QLabel*>(label.widget());
    if (!l) return {};
    // Polishing first applies the style's font and margins, so the hints hold even for a label
    // never shown.
    l->ensurePolished();
    // The label's own hints: the narrowest it can be without cutting a word (the whole
    // line when it does not wrap), and its height when laid out at its present width.
    return {l->minimumSizeHint().width(), l->heightForWidth(l->width()),
            QFontMetrics(l->font()).lineSpacing()};
}

} // namespace uitest

namespace uitest {
bool SaveGrab(const Window& window, const std::string& path, bool withMenuBar) {
    // The top-level grab includes the menu bar; the client grab leaves it out.
    QWidget* w = withMenuBar ? window.topLevelWidget() : window.clientWidget();
    if (!w) return false;
    return w->grab().save(QString::fromStdString(path), "PNG");
}

std::string PictureAsPng(const Picture& picture) { return pngBytes(picture.impl().image); }

bool SavePicture(const Picture& picture, const std::string& path) {
    return picture.impl().image.save(QString::fromStdString(path), "PNG");
}
} // namespace uitest

namespace uitest {
void Post(std::function<void()> work, int delayMs) {
    // The work is moved into the timer's lambda, so the caller's copy may go at once.
    QTimer::singleShot(delayMs, [work = std::move(work)] { work(); });
}

void PressKeys(Window& window, const char* keys) {
    QWidget* target = window.clientWidget();
    if (!target) return;
    // Only the first combination of the sequence is sent: "Ctrl+Q, X" sends Ctrl+Q. It goes to the
    // client widget, whatever has the focus.
    const QKeyCombination combo = QKeySequence(QString::fromLatin1(keys))[0];
    QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
}

void FocusMenuBar(Window& window) {
    if (QMenuBar* bar = barOf(window)) bar->setFocus(Qt::MenuBarFocusReason);
    // Processing here lets the focus change settle before the next key arrives.
    QApplication::processEvents();
}

void PressKeysOnKeyboard(Window& window, const char* keys) {
    QWindow* handle = handleOf(window.topLevelWidget());
    if (!handle) return;
    const QKeyCombination combo = QKeySequence(QString::fromLatin1(keys))[0];
    // Sent to the window, so the application hands it to the focus widget, and shortcuts apply as
    // for a real keyboard.
    QTest::keyClick(handle, combo.key(), combo.keyboardModifiers());
    QApplication::processEvents();
}

void HoldKeyOnKeyboard(Window& window, const char* key, int repeats) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window.topLevelWidget()) return;
    const QKeyCombination combo = QKeySequence(QString::fromLatin1(key))[0];
    // The guard stops the presses once a handler deletes the widget. There are repeats + 1 presses
    // in all: with 2 repeats, 3 presses, the last 2 marked as auto-repeats.
    QPointer<QWidget> alive = target;
    for (int i = 0; i <= repeats && alive; ++i) {
        QKeyEvent press(QEvent::KeyPress, combo.key(), combo.keyboardModifiers(), QString(),
                        /*autorep=*/i > 0);
        QApplication::sendEvent(alive, &press);
        QApplication::processEvents();
    }
    // The release goes where the keyboard is now.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, combo.key(), combo.keyboardModifiers());
        QApplication::sendEvent(now, &release);
    }
    QApplication::processEvents();
}

void TypeOnKeyboard(Window& window, const char* text) {
    QWindow* handle = handleOf(window.topLevelWidget());
    if (!handle) return;
    // Keys through the window system come as the window system's own events, queued: each
    // is handled before the next, as a typist's are.
    for (const char* c = text; *c; ++c) {
        *c == '\r' ? QTest::keyClick(handle, Qt::Key_Return) : QTest::keyClick(handle, *c);
        QApplication::processEvents();
    }
}
} // namespace uitest

namespace uitest {
// The state is shared with the posted work, which may run after this object has gone.
LoopDeadline::LoopDeadline(int ms) : state_(std::make_shared<State>()) {
    Post(
        [state = state_] {
            // Does nothing when disarmed, or when no Runtime loop is running at that moment, so a
            // deadline that falls between runs ends neither.
            if (!state->armed || !RuntimeEventLoopRunning()) return;
            state->fired = true;
            RuntimeQuit();
        },
        ms);
}

// Only disarms: the timer still fires later, but its work then returns at once.
LoopDeadline::~LoopDeadline() { state_->armed = false; }

// The long deadline counts from construction.
RunGuard::RunGuard() { stuck_.emplace(StuckRunMs); }

// Queued work shares the flag, and skips its work once the guard has gone.
RunGuard::~RunGuard() { *alive_ = false; }

void RunGuard::post(std::function<void()> work, int delayMs) {
    Post(
        [alive = alive_, work = std::move(work)] {
            if (*alive) work();
        },
        delayMs);
}

void RunGuard::quitting() {
    // The result is read before the stuck deadline is dropped, and so disarmed, so stuck() can
    // still answer; the quit deadline then counts from this moment alone.
    if (stuck_) stuckFired_ = stuck_->fired();
    stuck_.reset();
    quit_.emplace(WaitLimitMs);
}
} // namespace uitest

namespace uitest {
// The old flash time is kept so the destructor can put it back.
SteadyCursor::SteadyCursor() : flashTime_(QApplication::cursorFlashTime()) {
    QApplication::setCursorFlashTime(0); // the cursor shows, without a blink timer
}

SteadyCursor::~SteadyCursor() { QApplication::setCursorFlashTime(flashTime_); }
} // namespace uitest
