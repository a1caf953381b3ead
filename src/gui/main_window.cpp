// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window.h"

#include "core/files/game_folder.h"

#include "core/files/autoexec_reader.h"
#include "core/files/game_files.h"
#include "core/files/game_folders.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/preference_values.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/restore.h"
#include "core/save/save.h"
#include "core/save/save_transaction.h"
#include "core/settings/defaults.h"
#include "core/settings/setting.h"
#include "gui/appearance.h"
#include "gui/changes_dialog.h"
#include "gui/commands.h"
#include "gui/help_line.h"
#include "gui/launch_options.h"
#include "gui/messagebox.h"
#include "gui/pages.h"
#include "gui/pictures.h"
#include "gui/restore_dialog.h"
#include "gui/window_system.h"
#include "messages/messages.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusFrame>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWindow>

namespace {
constexpr QColor kWhite(255, 255, 255);
constexpr QColor kMarked(245, 245, 245);
const QString& kApp = applicationName();
const QString kInit = QStringLiteral("init");

// The column of page buttons: a list of page tabs to assistive technology.
class PageTabList final : public QWidget {
  public:
    using QWidget::QWidget;
};

// A page button drawn flat in its own back colour, so the current page's mark shows whatever the
// style's buttons look like. The current page's button is checked (assistive technology says so)
// and carries a bar in the text colour along its left edge, which the back colours alone, nearly the
// same grey and white, do not make visible. Return opens its page; the arrow keys move to the next
// and previous page button.
class FlatPageButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (isChecked()) p.fillRect(QRect(1, 1, 4, height() - 2), palette().color(QPalette::ButtonText));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            QStyleOptionFocusRect o;
            o.initFrom(this);
            o.rect = rect().adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
        }
    }
    // The page follows the model of the window, not the button's own toggling.
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Right: {
            const bool back = e->key() == Qt::Key_Up || e->key() == Qt::Key_Left;
            QList<FlatPageButton*> all =
                parentWidget()->findChildren<FlatPageButton*>(Qt::FindDirectChildrenOnly);
            std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
            const qsizetype i = all.indexOf(this);
            const qsizetype next = (i + (back ? all.size() - 1 : 1)) % all.size();
            all[next]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
        default:
            QPushButton::keyPressEvent(e);
        }
    }
};
// A page button is a page tab to assistive technology, selected while its page shows, rather than a
// check box that is checked.
class PageTabAccessible final : public QAccessibleWidget {
  public:
    explicit PageTabAccessible(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::PageTab) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&')).trimmed();
        if (t == QAccessible::Accelerator) {
            const QKeySequence key = QKeySequence::mnemonic(button()->text());
            return key.toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

  private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* pageTabsAccessible(const QString&, QObject* object) {
    // Known by the list that holds it: a button may be asked for while it is still being made.
    if (auto* b = qobject_cast<QAbstractButton*>(object); b && dynamic_cast<PageTabList*>(b->parent()))
        return new PageTabAccessible(b);
    if (auto* list = dynamic_cast<PageTabList*>(object))
        return new QAccessibleWidget(list, QAccessible::PageTabList);
    return nullptr;
}
// How much the places grow: with the font, and further where a caption would not fit its room.
double placesScale(const QFont& font) {
    const double byFont = fontScale(font);
    // The window's own font in English fits as it always did: nothing to measure at start-up.
    const char* english = " Tune your video settings";
    if (byFont == 1.0 && font == windowFont() &&
        QCoreApplication::translate("Setting", english) == QLatin1String(english))
        return 1.0;
    return std::max(byFont, captionScale(font));
}
} // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent), services_(services),
      help_(new HelpLine), context_{model_, *help_, services_, state, flags_, *this, texts_} {
    setObjectName(pagelayout::nameOf(Part::Window));
    // Places follow the font (see fontScale).
    layout::setScale(placesScale(font()));
    setWindowIcon(::windowIcon());
    buildWindow();
    buildMenus();
    buildPageButtons();
    presentChanges = [this](const QString& changes) {
        ChangesDialog dialog(changes, this);
        dialog.exec();
    };
    pickBackupSet = [this](const std::vector<BackupSet>& sets) -> std::optional<int> {
        RestoreDialog dialog(sets, this);
        if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return std::nullopt;
        return dialog.chosen();
    };
    availableArea = [this] {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    };
    // The sliders and the boxes of many lines show no focus of their own in this style: a frame
    // around the one that has the focus shows where the keyboard is.
    focusFrame_ = new QFocusFrame(this);
    focusFrame_->setObjectName(pagelayout::nameOf(Part::FocusFrame));
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        const bool framed = focused && isAncestorOf(focused) &&
                            (qobject_cast<QScrollBar*>(focused) || qobject_cast<QPlainTextEdit*>(focused));
        focusFrame_->setWidget(framed ? focused : nullptr);
        // On a screen too small for the whole window, the pages scroll to what the keyboard reaches.
        // The whole control where it fits, not only the text cursor of a box.
        if (focused && canvas_->isAncestorOf(focused)) {
            const QRect r(focused->mapTo(canvas_, QPoint(0, 0)), focused->size());
            scroller_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
        }
    });
    connect(&model_, &SettingsModel::numberChanged, this,
            [this](Setting s, int, SettingsModel::Motion motion) { numberChanged(s, motion); });
    // A help text longer than the strip has room for makes it higher.
    connect(help_, &HelpLine::textShown, this, [this] {
        if (mainShape_ && helpHeightFor(central_->width()) > help_->height()) fitMainShape();
    });
    // The launch line follows the launch options and texts.
    const auto launchLineFollows = [this](Setting s) {
        const Store store = schema::row(s).store;
        if (store == Store::LaunchOption || store == Store::LaunchText) rebuildShortcut();
    };
    connect(&model_, &SettingsModel::textChanged, this, launchLineFollows);
    connect(&model_, &SettingsModel::onOffChanged, this, launchLineFollows);
}

MainWindow::~MainWindow() {
    // The pages go with the window's widgets, after the model: nothing may reach them from it then.
    model_.disconnect();
    // Nor may the focus changes that hiding the widgets sets off reach a window half gone.
    disconnect(focusFollower_);
}

void MainWindow::buildWindow() {
    central_ = new QWidget(this);
    central_->setObjectName(pagelayout::nameOf(Part::ClientArea));
    QPalette pal = central_->palette();
    pal.setColor(QPalette::Window, lookColour(kWhite, QPalette::Window));
    central_->setPalette(pal);
    central_->setAutoFillBackground(true);
    setCentralWidget(central_);

    // The page buttons and the pages stand on a canvas of their own size, which scrolls where the
    // screen's free area is smaller than the window (a large font on a laptop). Where the window fits,
    // the canvas fills the area above the help line and nothing of the scrolling shows.
    scroller_ = new QScrollArea(central_);
    scroller_->setObjectName(pagelayout::nameOf(Part::Scroller));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas_ = new QWidget;
    canvas_->setObjectName(pagelayout::nameOf(Part::Canvas));
    canvas_->setPalette(pal);
    canvas_->setAutoFillBackground(true);
    scroller_->setWidget(canvas_);
    central_->installEventFilter(this);

    static const bool pageTabs = [] {
        QAccessible::installFactory(pageTabsAccessible);
        return true;
    }();
    (void)pageTabs;
    buttons_ = new PageTabList(canvas_);
    buttons_->setObjectName(QString::fromLatin1(pagelayout::frame(Frame::PageButtons).name));
    buttons_->setAutoFillBackground(true);

    stack_ = new QStackedWidget(canvas_);
    stack_->setObjectName(pagelayout::nameOf(Part::Pages));
    stack_->hide();

    help_->setParent(central_);
    help_->setObjectName(pagelayout::nameOf(Part::HelpLine));
    // Two divider lines above the help line, running past the window's right edge.
    for (auto [part, dark] : {std::pair{Part::DividerDark, true}, std::pair{Part::DividerLight, false}}) {
        auto* line = new QWidget(central_);
        line->setObjectName(pagelayout::nameOf(part));
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, dark ? lookColour(QColor(0, 0, 0), QPalette::Shadow)
                                           : lookColour(QColor(240, 240, 240), QPalette::Window, 130));
        line->setPalette(lp);
        line->setAutoFillBackground(true);
        dividers_.push_back(line);
    }
    placeWindowParts();
}

void MainWindow::placeWindowParts() {
    canvas_->setFixedSize(tw(8130), tw(6760));
    buttons_->setGeometry(tw(120), tw(360), tw(1215), tw(3015));
    stack_->setGeometry(tw(1500), tw(200), tw(6615), tw(6495));
    for (std::size_t i = 0; i < pageButtons_.size(); ++i) {
        const Place& p = pagelayout::widget(pagelayout::pageButtons()[i].button).place;
        pageButtons_[i]->setGeometry(tw(p.x), tw(p.y), tw(p.w), tw(p.h));
    }
    if (mainShape_) placeBottom();
}

void MainWindow::placeBottom() {
    // The help line runs along the bottom of the client area, as wide as the window, as high as its
    // longest text needs; the two divider lines stand just above it.
    const int width = central_->width();
    const int helpHeight = helpHeightFor(width);
    const int helpTop = central_->height() - helpHeight;
    help_->setGeometry(0, helpTop, width, helpHeight);
    const int dividersTop = helpTop - (tw(6800) - tw(6760));
    dividers_[0]->setGeometry(0, dividersTop, width, 1);
    dividers_[1]->setGeometry(0, helpTop - (tw(6800) - tw(6780)), width, 1);
    scroller_->setGeometry(0, 0, width, std::max(0, dividersTop));
}

int MainWindow::helpHeightFor(int width) const {
    const int room = width - help_->contentsMargins().left() - help_->contentsMargins().right();
    auto [at, made] = helpLines_.try_emplace(width, 1);
    if (made)
        for (const QString& text : pagelayout::helpTexts())
            at->second = std::max(at->second, help_->linesFor(text, room));
    // A text of the moment (the note on a value from the files) may be longer than any of them; the
    // strip keeps its room for it, rather than the window jumping with every text.
    if (!help_->text().isEmpty()) at->second = std::max(at->second, help_->linesFor(help_->text(), room));
    return help_->heightFor(at->second, tw(7110) - tw(6800));
}

QMargins MainWindow::decoration() const {
    if (const QWindow* w = windowHandle(); w && isVisible())
        if (const QMargins m = w->frameMargins(); !m.isNull()) return m;
    // Before the desktop frames the window: a title bar of about two lines of its font, thin borders.
    return QMargins(4, 2 * QFontMetrics(QApplication::font()).height() + 4, 4, 4);
}

void MainWindow::fitMainShape() {
    const int menu = menuBar()->sizeHint().height();
    const int full = tw(8130);
    const QSize natural(full, tw(6800) + helpHeightFor(full));
    const QRect area = availableArea ? availableArea() : QRect();
    const QSize room = area.isValid() ? area.size().shrunkBy(decoration()) - QSize(0, menu)
                                      : natural.expandedTo(QSize(1, 1));
    QSize client = natural;
    if (natural.width() <= room.width() && natural.height() <= room.height()) {
        setFixedSize(natural.width(), natural.height() + menu);
    } else {
        // As much of the window as the free area holds, the pages scrolling; the user may make it
        // smaller or, up to the whole window, larger.
        const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
        const bool tall = natural.height() > room.height();
        const int width = std::min(full + (tall ? bar : 0), room.width());
        const bool narrow = width < full + (tall ? bar : 0);
        const int height = std::min(tw(6800) + helpHeightFor(width) + (narrow ? bar : 0), room.height());
        client = QSize(width, std::max(height, 1));
        setMinimumSize(std::min(client.width(), tw(3000)), std::min(client.height(), tw(2000)) + menu);
        setMaximumSize(full + bar, tw(6800) + helpHeightFor(full) + bar + menu);
        resize(client.width(), client.height() + menu);
    }
    // The client area takes its size from the window once it is laid out; the parts go there now.
    central_->resize(client);
    placeBottom();
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Once the desktop has framed the window, its real title bar may leave less room than guessed.
    QTimer::singleShot(0, this, [this] {
        if (!mainShape_) return;
        const QRect area = availableArea ? availableArea() : QRect();
        if (!area.isValid() || area.contains(frameGeometry())) return;
        fitMainShape();
        centerWindow();
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == central_ && e->type() == QEvent::Resize && mainShape_) placeBottom();
    return QMainWindow::eventFilter(watched, e);
}

bool MainWindow::event(QEvent* e) {
    // A font the desktop hands over later (a theme applying its settings, the user changing them):
    // the window lays itself out again for it.
    if (e->type() == QEvent::ApplicationFontChange && !relayoutPending_) {
        relayoutPending_ = true;
        QTimer::singleShot(0, this, [this] {
            relayoutPending_ = false;
            relayout();
        });
    }
    return QMainWindow::event(e);
}

void MainWindow::relayout() {
    const double before = layout::scale();
    layout::setScale(placesScale(QApplication::font()));
    if (layout::scale() == before) return;
    helpLines_.clear();
    placeWindowParts();
    // The pages are made again at the new size; what they show lives in the model and WindowTexts.
    const auto* shown = qobject_cast<const Page*>(stack_->currentWidget());
    const PageId current = shown ? shown->id() : PageId::Video;
    const bool folderShape = stack_->isHidden() && made(PageId::Folder) && page(PageId::Folder)->isVisible();
    focusFrame_->setWidget(nullptr);
    for (Page*& p : pages_) {
        if (!p) continue;
        stack_->removeWidget(p);
        delete p;
        p = nullptr;
    }
    if (folderShape) {
        setFolderShape();
        standFolderPage();
    } else {
        setMainShape();
        stack_->setCurrentWidget(page(current));
    }
}

void MainWindow::buildMenus() {
    struct Item {
        Part menu;
        Part name;
        const char* caption; // nullptr: a separator
        QKeySequence key;
        void (MainWindow::*handler)();
    };
    const Item items[] = {
        {Part::MenuFile, Part::MenuSave, QT_TRANSLATE_NOOP("MainWindow", "&Save"),
         QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::save},
        {Part::MenuFile,
         Part::MenuShowChanges,
         QT_TRANSLATE_NOOP("MainWindow", "Show &changes..."),
         {},
         &MainWindow::showChanges},
        {Part::MenuFile, Part::MenuFileSeparator, nullptr, {}, nullptr},
        {Part::MenuFile, Part::MenuExit, QT_TRANSLATE_NOOP("MainWindow", "E&xit"),
         QKeySequence(Qt::CTRL | Qt::Key_Q), &MainWindow::exitProgram},
        {Part::MenuSettings,
         Part::MenuPanic,
         QT_TRANSLATE_NOOP("MainWindow", "<< !&Panic button! >>"),
         {},
         &MainWindow::panic},
        {Part::MenuSettings,
         Part::MenuDefaults,
         QT_TRANSLATE_NOOP("MainWindow", "&Default settings"),
         {},
         &MainWindow::loadDefaults},
        {Part::MenuSettings,
         Part::MenuRestore,
         QT_TRANSLATE_NOOP("MainWindow", "&Restore backup..."),
         {},
         &MainWindow::restoreBackup},
        {Part::MenuSettings, Part::MenuSettingsSeparator, nullptr, {}, nullptr},
        {Part::MenuSettings, Part::MenuChangePath, QT_TRANSLATE_NOOP("MainWindow", "&Change path"),
         QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::changeFolder},
        {Part::MenuHelp, Part::MenuAbout, QT_TRANSLATE_NOOP("MainWindow", "&About"), QKeySequence(Qt::Key_F1),
         &MainWindow::about},
    };
    const std::pair<Part, const char*> menus[] = {
        {Part::MenuFile, QT_TRANSLATE_NOOP("MainWindow", "&File")},
        {Part::MenuSettings, QT_TRANSLATE_NOOP("MainWindow", "&Settings")},
        {Part::MenuHelp, QT_TRANSLATE_NOOP("MainWindow", "&Help")}};
    for (auto [menu, caption] : menus) {
        const QString name = pagelayout::nameOf(menu);
        QMenu* m = menuBar()->addMenu(tr(caption));
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        actions_[name.toStdString()] = m->menuAction();
        menus_.push_back(m);
        for (const Item& it : items) {
            if (it.menu != menu) continue;
            QAction* a = it.caption ? m->addAction(tr(it.caption)) : m->addSeparator();
            a->setObjectName(pagelayout::nameOf(it.name));
            if (!it.key.isEmpty()) {
                a->setShortcut(it.key);
                // The shortcuts work in either shape of the window, with or without its menu bar.
                a->setShortcutContext(Qt::WindowShortcut);
                addAction(a);
            }
            if (it.handler) connect(a, &QAction::triggered, this, [this, h = it.handler] { (this->*h)(); });
            actions_[a->objectName().toStdString()] = a;
        }
    }
}

void MainWindow::stepPage(int by) {
    if (stack_->isHidden()) return;
    const auto* current = qobject_cast<const Page*>(stack_->currentWidget());
    PageId id = current ? current->id() : PageId::Video;
    if (id == PageId::MoreServer) id = PageId::Server;
    const auto buttons = pagelayout::pageButtons();
    const auto at =
        std::find_if(buttons.begin(), buttons.end(), [id](const PageButtonRow& b) { return b.page == id; });
    const int count = static_cast<int>(buttons.size());
    const int next = (static_cast<int>(at - buttons.begin()) + by + count) % count;
    showPage(buttons[static_cast<std::size_t>(next)].page);
    // The keyboard goes on from the new page's button.
    pageButtons_[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
}

void MainWindow::buildPageButtons() {
    // Ctrl+Tab and Ctrl+Page Down go to the next page, Ctrl+Shift+Tab and Ctrl+Page Up to the previous
    // one, from anywhere in the window. Shift+Tab comes as Backtab, with Shift (X11) or without it
    // (Wayland, some keyboard layouts), or as Tab with Shift: each is a key of the one shortcut, and
    // where the toolkit finds more than one of them in a key press the shortcut calls that ambiguous,
    // which here means the same.
    const QList<QKeySequence> forward{QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                      QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
    const QList<QKeySequence> back{
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
    for (const auto& [keys, by] : {std::pair{forward, 1}, std::pair{back, -1}}) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, by = by] { stepPage(by); });
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, by = by] { stepPage(by); });
    }
    for (const PageButtonRow& pb : pagelayout::pageButtons()) {
        const WidgetRow& r = pagelayout::widget(pb.button);
        auto* b = new FlatPageButton(pagelayout::shown(r.text), buttons_);
        b->setObjectName(QString::fromLatin1(r.control));
        b->setAutoDefault(false);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::StrongFocus);
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, lookColour(kWhite, QPalette::Button));
        b->setPalette(bp);
        pageButtons_.push_back(b);
        connect(b, &QPushButton::clicked, this, [this, id = pb.page] { showPage(id); });
    }
    placeWindowParts();
}

namespace {
// While a page is made, its widgets are named and described one by one, and a screen reader would
// hear each as the change of a name (some hundred on the first visit of a page) before the page has
// even shown. Those two kinds of news are held back meanwhile; the page is new to it when it shows.
class QuietWhileMade {
  public:
    QuietWhileMade() : previous_(QAccessible::installUpdateHandler(&pass)), nested_(previous_ == &pass) {
        if (!nested_) outer() = previous_;
    }
    ~QuietWhileMade() {
        // A page made while another is being made leaves the quiet to the outer one.
        if (nested_) return;
        QAccessible::installUpdateHandler(previous_);
        outer() = nullptr;
    }
    QuietWhileMade(const QuietWhileMade&) = delete;
    QuietWhileMade& operator=(const QuietWhileMade&) = delete;

  private:
    static QAccessible::UpdateHandler& outer() {
        static QAccessible::UpdateHandler handler = nullptr;
        return handler;
    }
    static void pass(QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged)
            return;
        if (QAccessible::UpdateHandler previous = outer()) return previous(event);
        // Anything else goes on to the desktop as it would have.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&pass);
    }
    QAccessible::UpdateHandler previous_;
    bool nested_;
};
} // namespace

Page* MainWindow::page(PageId id) const {
    Page*& p = pages_[static_cast<int>(id)];
    if (p) return p;
    const QuietWhileMade quiet;
    auto* self = const_cast<MainWindow*>(this);
    QWidget* parent = id == PageId::Folder ? central_ : stack_;
    switch (id) {
    case PageId::Video:
        p = new VideoPage(self->context_, parent);
        break;
    case PageId::Client:
        p = new ClientPage(self->context_, parent);
        break;
    case PageId::Server:
        p = new ServerPage(self->context_, parent);
        break;
    case PageId::MoreServer:
        p = new MoreServerPage(self->context_, parent);
        break;
    case PageId::Maps:
        p = new MapsPage(self->context_, parent);
        break;
    case PageId::Launch:
        p = new LaunchPage(self->context_, parent);
        break;
    case PageId::Folder:
        p = new FolderPage(self->context_, parent);
        p->setGeometry(tw(50), 0, tw(3615), tw(1335));
        p->hide();
        break;
    }
    if (id != PageId::Folder) stack_->addWidget(p);
    return p;
}

QWidget* MainWindow::control(std::string_view name) const {
    // The window's own parts and the controls of the pages made so far.
    if (QWidget* w = central_->findChild<QWidget*>(QString::fromLatin1(name.data(), name.size()))) return w;
    const std::optional<Frame> frame = Page::pageFrameOf(name);
    if (!frame) return nullptr;
    for (int i = 0; i < kPageCount; ++i)
        if (const auto id = static_cast<PageId>(i); pagelayout::pageFrame(id) == *frame)
            return page(id)->control(name);
    return nullptr;
}

QAction* MainWindow::action(std::string_view name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// Reactions to the model ------------------------------------------------------------------------------

void MainWindow::numberChanged(Setting s, SettingsModel::Motion motion) {
    const SliderPlace* place = pagelayout::slider(s);
    if (!place) return;
    const Notify rule = motion == SettingsModel::Motion::Scroll ? place->scroll : place->change;
    if (rule == Notify::CaptionHelp) help_->show(schema::helpText(schema::row(s).help));
}

void MainWindow::rebuildShortcut() {
    texts_.setText(WindowTexts::LaunchLine, shortcutLine(model_));
}

// Start-up and the folder flow -------------------------------------------------------------------------

void MainWindow::load(const QString& folder) {
    for (const SchemaRow& r : schema::rows())
        if (r.kind == Kind::OnOff) model_.setOn(r.setting, false);
    // What a Save that was killed half way left beside the preferences.
    textfile::removeLeftovers(QFileInfo(services_.prefs.filePath(kApp)).path(),
                              {QFileInfo(services_.prefs.filePath(kApp)).fileName()});
    flags_.folderStored = folder.isEmpty();
    state.gamePath = folder.isEmpty() ? services_.prefs.read(kApp, kInit, QStringLiteral("cspath")) : folder;
    texts_.setText(WindowTexts::FolderPath, state.gamePath);
    openFolder(gameFolderMark(state.gamePath));
    markPageButton(pageButtons_.front());
    help_->setTyping(true);
    help_->setInterval(1);
    // Whatever failed to load already stands at its default; the rest keeps what was read, so a
    // later Save does not overwrite the user's files with defaults.
    if (!loadErrors_.isEmpty())
        services_.box.show(loadErrors_, box::Information, tr("Error loading settings"));
    rebuildShortcut();
    model_.setOn(
        Setting::ConnectionSettings,
        services_.prefs.read(kApp, kInit, QString::fromLatin1(schema::keyOf(Setting::ConnectionSettings))) ==
            QLatin1String("True"));
    netGraphFollowsSetting();
    tellSkippedExecs();
}

void MainWindow::tellSkippedExecs() {
    // Said once, on the help line: a missing banned.cfg is no reason for a box.
    QStringList texts;
    for (const LoadProblem& problem : state.problems)
        if (problem.kind == LoadProblem::Kind::SkippedExec) texts << skippedExecText(problem.exec);
    if (!texts.isEmpty()) help_->show(u' ' + texts.join(u' '));
}

void MainWindow::noteLoadProblems() {
    std::vector<LoadProblem> told;
    for (const LoadProblem& problem : state.problems) {
        // Loading the folder again does not repeat the map rotation's line.
        if (problem.file == gamefiles::name(GameFile::Mapcycle) &&
            problem.kind != LoadProblem::Kind::SkippedExec) {
            if (mapcycleReported_) continue;
            mapcycleReported_ = true;
        }
        told.push_back(problem);
    }
    loadErrors_ += loadProblemsText(told);
}

void MainWindow::reloadFolder() {
    loadErrors_.clear();
    mapcycleReported_ = false;
    for (const SchemaRow& r : schema::rows())
        if (r.kind == Kind::OnOff) model_.setOn(r.setting, false);
    openFolder(gameFolderMark(state.gamePath));
    rebuildShortcut();
    tellSkippedExecs();
}

void MainWindow::netGraphFollowsSetting() {
    flags_.netGraphBoxEnabled = model_.isOn(Setting::ShowNetGraph);
    if (made(PageId::Client)) static_cast<ClientPage*>(page(PageId::Client))->showNetGraphBox();
}

void MainWindow::openFolder(const QString& testPath) {
    if (!sys::pathExists(testPath)) {
        if (!texts_.text(WindowTexts::FolderPath).isEmpty())
            services_.box.show(
                tr("Invalid path. Please enter a valid path. Example: 'c:\\games\\half-life\\cstrike'."),
                box::Exclamation, tr("Error"));
        showFolderPage();
        state.gamePath = texts_.text(WindowTexts::FolderPath);
        return;
    }
    state.gamePath = texts_.text(WindowTexts::FolderPath);
    if (flags_.folderStored) services_.prefs.write(kApp, kInit, QStringLiteral("cspath"), state.gamePath);
    // A Save that was killed half way: its files are put back from its backup, and the user told once.
    removeOwnLeftovers(services_.backups.root());
    const Message recovered = recoveryMessage(
        recoverUnfinishedSave(services_.backups.root(), state.gamePath, saveFileNames()), state.gamePath);
    if (!recovered.text.isEmpty()) services_.box.show(recovered.text, box::Exclamation, recovered.title);
    setupWindow();
    centerWindow();
    layoutPages();
    // The files are read once. What they held as the window read them: Save asks before overwriting
    // another program's change made since.
    const FolderSnapshot files = readSaveFiles(state.gamePath);
    state.fingerprints = files.fingerprints();
    // The same reading of the folder as the command line's.
    loadGameFolder(model_, state, services_.prefs, files);
    noteLoadProblems();
    texts_.setText(WindowTexts::MapInfo, mapDescription(state.gamePath, QStringLiteral("as_forest")));
    netGraphFollowsSetting();
    if (!showScreenshot(QStringLiteral("as_forest")))
        loadErrors_ +=
            tr("Can't find the 'img' folder provided with this program. Please re-install") + u'\r';
}

bool MainWindow::showScreenshot(const QString& map) {
    // The screenshots lie in the program's own img folder, wherever the program was started from.
    const QString path = mapScreenshotPath(map);
    // While the Maps page is hidden the picture is only looked for; it is read when the page shows.
    // Start-up is quicker for it (no picture decoder loaded, no decoding, no scaling).
    if (!made(PageId::Maps) || !page(PageId::Maps)->isVisible()) {
        pendingShot_.clear();
        if (!QFileInfo(path).isFile()) return false;
        pendingShot_ = path;
        return true;
    }
    pendingShot_.clear();
    return static_cast<MapsPage*>(page(PageId::Maps))->showScreenshot(path);
}

QString MainWindow::takeScreenshot() {
    return std::exchange(pendingShot_, QString());
}

void MainWindow::setMainShape() {
    for (QMenu* m : menus_)
        m->menuAction()->setVisible(true);
    menuBar()->setVisible(true);
    mainShape_ = true;
    for (QWidget* d : dividers_)
        d->show();
    central_->setMinimumSize(0, 0);
    central_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    fitMainShape();
}

void MainWindow::setFolderShape() {
    for (QMenu* m : menus_)
        m->menuAction()->setVisible(false);
    menuBar()->setVisible(false);
    mainShape_ = false;
    for (QWidget* d : dividers_)
        d->hide();
    central_->setFixedSize(tw(3680), tw(1170));
    setFixedSize(central_->size());
}

void MainWindow::setupWindow() {
    setMainShape();
    setWindowTitle(QStringLiteral("Vantrim beta 2.0"));
    if (made(PageId::Folder)) page(PageId::Folder)->hide();
    scroller_->show();
    buttons_->show();
    stack_->show();
    help_->show();
    // The focus leaves the hidden folder page, so that keys go to what the window shows.
    if (QWidget* focus = QApplication::focusWidget();
        focus && made(PageId::Folder) && page(PageId::Folder)->isAncestorOf(focus))
        pageButtons_.front()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::centerWindow() {
    const QRect r = availableArea ? availableArea() : QRect();
    if (!r.isValid()) return;
    const QSize outer = size().grownBy(decoration());
    // A window larger than the area (the folder page never is) keeps its title bar on the screen.
    move(std::max(r.x(), r.x() + (r.width() - outer.width()) / 2),
         std::max(r.y(), r.y() + (r.height() - outer.height()) / 2));
}

void MainWindow::layoutPages() {
    stack_->setCurrentWidget(page(PageId::Video));
    markPageButton(pageButtons_.front());
}

void MainWindow::showFolderPage() {
    setFolderShape();
    setWindowTitle(tr("Enter CS installation path"));
    texts_.setText(WindowTexts::FolderPath, state.gamePath);
    // An empty box gets the first game folder found; it is only a suggestion until OK.
    if (state.gamePath.isEmpty()) {
        const QStringList found = findGameFolders(QDir::homePath());
        if (!found.isEmpty())
            texts_.setText(WindowTexts::FolderPath, QDir::toNativeSeparators(found.constFirst()));
    }
    // Only the folder page stands: nothing hidden under it can take the focus.
    scroller_->hide();
    buttons_->hide();
    stack_->hide();
    help_->hide();
    standFolderPage();
    centerWindow();
}

void MainWindow::standFolderPage() {
    Page* folder = page(PageId::Folder);
    auto* checker = folder->control<QLabel>(Control::FolderCaption);
    checker->setText(pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Counter - Strike path")));
    checker->move(tw(900), checker->y());
    folder->show();
    folder->raise();
    folder->control(Control::FolderPath)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::changeFolder() {
    flags_.changingPath = true;
    showFolderPage();
    texts_.setText(WindowTexts::FolderPath, state.gamePath);
}

void MainWindow::returnToMain() {
    setupWindow();
    centerWindow();
    layoutPages();
}

void MainWindow::exitProgram() {
    close();
    // File > Exit always ends the program, also when the close was refused.
    services_.ending.endProgram();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the folder page opened from the menu returns to the main window.
    if (!mainShape_ && flags_.changingPath) {
        e->ignore();
        setupWindow();
        // Back where the window's set-up leaves it: on the Maps page, left as it was.
        stack_->setCurrentWidget(page(PageId::Maps));
        markPageButton(pageButton(PageId::Maps));
        return;
    }
    e->accept();
}

// Pages ------------------------------------------------------------------------------------------------

QPushButton* MainWindow::pageButton(PageId id) const {
    const auto buttons = pagelayout::pageButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].page == id) return pageButtons_[i];
    return nullptr;
}

void MainWindow::markPageButton(QPushButton* current) {
    for (QPushButton* b : pageButtons_) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, b == current ? lookColour(kMarked, QPalette::Button, 140)
                                                  : lookColour(kWhite, QPalette::Button));
        b->setPalette(p);
        b->setChecked(b == current);
    }
}

void MainWindow::showPage(PageId id) {
    Page* p = page(id);
    stack_->setCurrentWidget(p);
    const auto buttons = pagelayout::pageButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].page == id) {
            markPageButton(pageButtons_[i]);
            if (id == PageId::Client) {
                help_->restart();
                help_->setInterval(10);
            }
            if (id == PageId::Launch) static_cast<LaunchPage*>(p)->refillMaps();
            help_->show(schema::helpText(buttons[i].help));
        }
}

void MainWindow::showSubPage(PageId id) {
    stack_->setCurrentWidget(page(id));
}

// Menu commands ----------------------------------------------------------------------------------------

void MainWindow::save() {
    if (saveWithConfirmation(model_, state, services_.prefs, services_.box, services_.backups,
                             flags_.folderStored))
        reloadFolder();
}

void MainWindow::panic() {
    deleteScriptsWithConfirmation(state, services_.box, services_.backups);
}

void MainWindow::loadDefaults() {
    if (services_.box.show(tr("Are you sure you want to load the default settings"), box::YesNo,
                           tr("Confirm")) == box::Yes) {
        applyDefaults(model_);
        // Every file takes the defaults, also where one already held the same value.
        model_.markAllChanged();
    }
}

void MainWindow::about() {
    showAbout(services_.box);
}

void MainWindow::showChanges() {
    QString unreadable;
    const std::optional<QString> changes =
        plannedChanges(model_, state.gamePath, services_.prefs, &unreadable);
    if (!changes) {
        const Message failed = cannotCompare(unreadable, state.gamePath);
        services_.box.show(failed.text, box::Exclamation, failed.title);
        return;
    }
    presentChanges(*changes);
}

void MainWindow::restoreBackup() {
    const std::vector<BackupSet> sets = listBackupSets(services_.backups, state.gamePath);
    const std::optional<int> chosen = pickBackupSet(sets);
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(sets.size()))
        restoreBackup(sets[static_cast<std::size_t>(*chosen)]);
}

void MainWindow::restoreBackup(const BackupSet& set) {
    if (set.problem) return;
    const QString prompt =
        tr("This will put back the files as they were on %1. The current files are backed up first.")
            .arg(backupTime(set.time)) +
        QStringLiteral("\r\n") + tr("Continue?");
    if (services_.box.show(prompt, box::YesNo, tr("Confirm")) != box::Yes) return;
    const RestoreOutcome outcome = restoreBackupSet(set, state.gamePath, services_.backups);
    // Whenever the files changed, the window shows what is in them now, so that the next Save does not
    // write the settings of before over them.
    if (outcome.changed) reloadFolder();
    const Message told = restoreMessage(outcome, state.gamePath);
    services_.box.show(told.text, outcome.ok ? box::Information : box::Exclamation, told.title);
    if (outcome.changed && !loadErrors_.isEmpty())
        services_.box.show(loadErrors_, box::Information, tr("Error loading settings"));
}
