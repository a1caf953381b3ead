/*
 * Builds the main window from the catalogue's rows and keeps every control in a name-to-widget
 * map. Only the page-button column is made at construction; each other page is made by buildPage
 * when its frame first shows or when control() first reaches a name on it. Until then, text,
 * slider and other changes to its controls are stored as pending values and deferred actions,
 * which text() and slider() report, and buildPage replays them in order once the controls exist.
 * Check states live in chk_, while shown_ records the picture to draw for images not made yet.
 */
#include "ui/main_window.h"

#include "platform/system.h"
#include "platform/textbox.h"
#include "platform/widgets.h"
#include "ui/help_line.h"
#include "ui/pictures.h"
#include "ui/sliders.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace {
QRect twips(const Place& p) {
    return QRect(tw(p.x), tw(p.y), tw(p.w), tw(p.h));
}

constexpr QColor kWhite(255, 255, 255);

// A row with a caption becomes a group box, and a row without one becomes a plain widget; both
// fill their background so the palette's window colour shows.
QWidget* makeFrame(const FrameRow& f, QWidget* parent) {
    QWidget* w = f.caption ? new QGroupBox(QString::fromLatin1(f.caption), parent) : new QWidget(parent);
    w->setObjectName(QString::fromLatin1(f.name));
    w->setGeometry(twips(f.place));
    w->setAutoFillBackground(true);
    return w;
}

// A check image's control name: its array's name and its index, as "img_server_2".
std::string imageName(const CheckRow& r) {
    // pageOf's table and controls_ both key images by this name, so the two must build it the same
    // way.
    return std::string(catalogue::imagePrefix(r.group)) + "_" + std::to_string(r.index);
}

// The page a frame stands on: the index of its top-level frame in the catalogue; -1 when unknown.
int pageIndex(std::string_view frame) {
    // This follows parent links up to a frame with no parent and returns that frame's catalogue
    // position; for example, a frame whose parent is the top-level frame at position 3 gives 3. A
    // missing parent name gives -1.
    const auto frames = catalogue::frames();
    for (size_t i = 0; i < frames.size(); ++i)
        if (frame == frames[i].name)
            return frames[i].parent ? pageIndex(frames[i].parent) : static_cast<int>(i);
    return -1;
}

const WidgetRow* widgetRow(std::string_view control) {
    return catalogue::widget(control);
}

// What the user types or pastes into a one-line box becomes what the box may hold: a line break (or a
// double quote in the server name) turns into a blank.
class OneLineValidator final : public QValidator {
  public:
    OneLineValidator(const char* control, QObject* parent) : QValidator(parent), control_(control) {}
    // The input is rewritten in place and always accepted, so typing is never refused, only
    // changed.
    State validate(QString& input, int&) const override {
        input = oneLineText(control_, input);
        return Acceptable;
    }

  private:
    const char* control_;
};

// Only one-line boxes, multi-line boxes and combo boxes hold text; labels, buttons and a null row
// do not.
bool takesText(const WidgetRow* r) {
    return r && (r->kind == TextKind::Line || r->kind == TextKind::Multi || r->kind == TextKind::Combo);
}

// The launch fields whose changes rebuild the command line.
bool rebuildsShortcut(std::string_view control) {
    // These are the same controls whose signals connectHandlers wires to the rebuild, so a change
    // that waits for its page rebuilds just as an immediate one would.
    return control == "txtmaxplayers" || control == "txtipaddress" || control == "txtport" ||
           control == "cmbdeafultmap";
}
} // namespace

Form1::Form1(Services services, QWidget* parent) : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    // Every group's check, image and shown vectors are sized from the catalogue before any page is
    // built, since setCheck and buildChecks index them directly.
    for (int g = 0; g < kGroupCount; ++g) {
        chk_[g].assign(catalogue::groupSize(static_cast<Group>(g)), false);
        images_[g].assign(catalogue::groupSize(static_cast<Group>(g)), nullptr);
        // A -1 means that no picture has been assigned, so an image made later shows no pixmap
        // until setCheck or ClearAllChecks gives it one.
        shown_[g].assign(catalogue::groupSize(static_cast<Group>(g)), -1);
    }
    // There is one entry per catalogue frame, indexed by pageIndex; only the positions of
    // top-level frames are ever used as pages.
    pages_.resize(catalogue::frames().size());
    setWindowIcon(windowIcon());
    buildWindow();
    buildMenus();
    // The page-button column stands from the start; the pages and the folder page wait to be shown.
    buildPage(pageIndex("framebuttons"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Timer1 types the help line and stays stopped until ShowHelp enables it with a positive
    // interval.
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

Form1::~Form1() = default;

void Form1::buildWindow() {
    // Every top-level frame is a child of central_; eventFilter recognises a page frame by this
    // parent.
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("client"));
    QPalette pal = central_->palette();
    pal.setColor(QPalette::Window, kWhite);
    central_->setPalette(pal);
    central_->setAutoFillBackground(true);
    setCentralWidget(central_);

    for (const FrameRow& f : catalogue::frames()) {
        if (f.parent) continue;
        QWidget* w = makeFrame(f, central_);
        // Until start-up gives the window a shape, only the page-button column stands.
        w->setVisible(std::string_view(f.name) == "framebuttons");
        // A page is made when it first shows.
        w->installEventFilter(this);
        // Top-level frames are in controls_ from the start, so reaching one never builds a page.
        controls_[f.name] = w;
    }

    Picture1 = new HelpStrip(central_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips({0, 6800, 8295, 495}));
    // Two divider lines above the help strip, running past the window's right edge.
    for (auto [name, y, dark] :
         {std::tuple{"lineabovehelp2", 6760, true}, std::tuple{"lineabovehelp", 6780, false}}) {
        auto* line = new QWidget(central_);
        line->setObjectName(QString::fromLatin1(name));
        line->setGeometry(0, tw(y), tw(10000), 1);
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, dark ? QColor(0, 0, 0) : QColor(240, 240, 240));
        line->setPalette(lp);
        line->setAutoFillBackground(true);
        controls_[name] = line;
    }
    controls_["Picture1"] = Picture1;
}

// Items are listed flat and attached in table order to the menu named in their first field; the
// caption "-" makes a separator with no handler.
void Form1::buildMenus() {
    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
        QKeySequence key;
        void (Form1::*handler)();
    };
    const Item items[] = {
        {"mnufile", "mnusave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::mnusave_Click},
        {"mnufile", "spacer2", "-", {}, nullptr},
        {"mnufile", "mnuexit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), &Form1::mnuexit_Click},
        {"mnusettings", "mnupanic", "<< !Panic button! >>", {}, &Form1::mnupanic_Click},
        {"mnusettings", "mnudefault", "Default settings", {}, &Form1::mnudefault_Click},
        {"mnusettings", "space", "-", {}, nullptr},
        {"mnusettings", "mnuchangePath", "Change path", QKeySequence(Qt::CTRL | Qt::Key_P),
         &Form1::mnuchangePath_Click},
        {"mnuhelp", "mnuAbout", "About", QKeySequence(Qt::Key_F1), &Form1::mnuAbout_Click},
    };
    const std::pair<const char*, const char*> menus[] = {
        {"mnufile", "File"}, {"mnusettings", "Settings"}, {"mnuhelp", "Help"}};
    for (auto [name, caption] : menus) {
        QMenu* m = menuBar()->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        // The menu's own action is stored under the menu's name so that action() can reach it; the
        // two window shapes show and hide these actions.
        actions_[name] = m->menuAction();
        menus_.push_back(m);
        for (const Item& it : items) {
            if (std::string_view(it.menu) != name) continue;
            QAction* a = std::string_view(it.caption) == "-" ? m->addSeparator()
                                                             : m->addAction(QString::fromLatin1(it.caption));
            a->setObjectName(QString::fromLatin1(it.name));
            if (!it.key.isEmpty()) a->setShortcut(it.key);
            // The member pointer is captured by value, so each action calls its own command.
            if (it.handler) connect(a, &QAction::triggered, this, [this, h = it.handler] { (this->*h)(); });
            actions_[it.name] = a;
        }
    }
}

// Makes the nested frames of one page; each parent frame must be listed before its children, so
// that control(f.parent) finds it already made.
void Form1::buildFrames(int page, std::vector<QWidget*>& made) {
    for (const FrameRow& f : catalogue::frames()) {
        if (!f.parent || pageIndex(f.name) != page) continue;
        QWidget* w = makeFrame(f, control(f.parent));
        controls_[f.name] = w;
        made.push_back(w);
    }
}

void Form1::buildChecks(int page, std::vector<QWidget*>& made) {
    for (const CheckRow& r : catalogue::checks()) {
        if (pageIndex(r.frame) != page) continue;
        QWidget* holder = control(r.frame);
        auto* img = new ClickImage(holder);
        const std::string name = imageName(r);
        img->setObjectName(QString::fromStdString(name));
        img->setGeometry(tw(r.x), tw(r.y), tw(255), tw(255));
        // shown_ carries a picture state that was set while the image did not exist; -1 leaves the
        // image without a picture.
        if (const signed char on = shown_[static_cast<int>(r.group)][r.index]; on >= 0)
            img->setPixmap(on ? checkedPicture() : uncheckedPicture());
        images_[static_cast<int>(r.group)][r.index] = img;
        controls_[name] = img;
        made.push_back(img);

        auto* label = new ClickLabel(QString::fromLatin1(r.caption), holder);
        label->setObjectName(QString::fromLatin1(r.label));
        label->fitWhenShown(QPoint(tw(r.x + 360), tw(r.y)), tw(255));
        controls_[r.label] = label;
        made.push_back(label);

        const Group g = r.group;
        const int i = r.index;
        // Map checks use their own handlers. In other groups a label reports clicks only when its
        // row has label help.
        if (g == Group::Map) {
            connect(img, &ClickImage::clicked, this, [this, i] { img_map_Click(i); });
            connect(label, &ClickLabel::clicked, this, [this, i] { lbl_map_Click(i); });
        } else {
            connect(img, &ClickImage::clicked, this, [this, g, i] { imageClick(g, i); });
            connect(img, &ClickImage::doubleClicked, this, [this, g, i] { imageClick(g, i); });
            if (r.labelHelp) connect(label, &ClickLabel::clicked, this, [this, g, i] { labelClick(g, i); });
        }
    }
}

void Form1::buildSliders(int page, std::vector<QWidget*>& made) {
    for (const SliderRow& r : catalogue::sliders()) {
        if (pageIndex(r.frame) != page) continue;
        QWidget* holder = control(r.frame);
        auto* title = new QLabel(QString::fromLatin1(r.title), holder);
        title->setObjectName(QString::fromLatin1(r.titleLabel));
        title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        title->setGeometry(tw(240), tw(r.y), tw(1815), tw(225));
        controls_[r.titleLabel] = title;
        made.push_back(title);

        auto* bar = new ScrollBar(holder);
        bar->setObjectName(QString::fromLatin1(r.control));
        bar->setRange(r.min, r.max);
        bar->setSingleStep(r.small);
        bar->setPageStep(r.large);
        // The initial value is set before the connections below, so it reaches no handler.
        bar->setValue(r.initial);
        bar->setGeometry(tw(240), tw(r.y + 240), tw(1815), tw(200));
        controls_[r.control] = bar;
        made.push_back(bar);

        auto* value = new QLabel(holder);
        value->setObjectName(QString::fromLatin1(r.valueLabel));
        value->setGeometry(tw(2115), tw(r.y + 225), tw(720), tw(240));
        // The caption of the initial position, so that no placeholder is ever seen.
        value->setText(sliderCaption(r.rule, r.unit, r.initial));
        controls_[r.valueLabel] = value;
        made.push_back(value);

        connect(bar, &ScrollBar::change, this, [this, &r] { sliderChange(r); });
        connect(bar, &ScrollBar::scroll, this, [this, &r] { sliderScroll(r); });
        // Focus help is wired only for rows that ask for it.
        if (r.focusHelp)
            connect(bar, &ScrollBar::gotFocus, this, [this, &r] { ShowHelp(QString::fromLatin1(r.help)); });
    }
}

void Form1::buildWidgets(int page, std::vector<QWidget*>& made) {
    for (const WidgetRow& r : catalogue::widgets()) {
        if (pageIndex(r.frame) != page) continue;
        QWidget* holder = control(r.frame);
        QWidget* w = nullptr;
        const QString text = QString::fromLatin1(r.text);
        switch (r.kind) {
        case TextKind::Label:
            w = new ClickLabel(text, holder);
            break;
        case TextKind::Button: {
            auto* b = new QPushButton(text, holder);
            b->setAutoDefault(false);
            // A clicked button takes the focus, so hiding a page never hands it to a slider there
            // (whose focus help would replace the button's).
            b->setFocusPolicy(Qt::StrongFocus);
            QPalette bp = b->palette();
            bp.setColor(QPalette::Button, kWhite);
            b->setPalette(bp);
            w = b;
            break;
        }
        case TextKind::Line: {
            auto* e = new QLineEdit(text, holder);
            e->setValidator(new OneLineValidator(r.control, e));
            // A maxLength of 0 leaves the box's default limit in place.
            if (r.maxLength) {
                e->setMaxLength(r.maxLength);
                // The limit is kept as a property so that showText can widen the box for a longer
                // text read from a file.
                e->setProperty("limit", r.maxLength);
                // Once the user shortens an over-long text, the limit closes in on it again.
                connect(e, &QLineEdit::textEdited, e, [e, limit = r.maxLength] {
                    // For example, with a limit of 15, a text of 20 characters read from a file
                    // allows 20; shortening it to 17 allows 17, and shortening it to 12 allows 15
                    // again.
                    e->setMaxLength(std::max<int>(limit, e->text().size()));
                });
            }
            w = e;
            break;
        }
        case TextKind::Multi: {
            auto* e = new TextBox(holder);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            w = e;
            e->setText(text);
            break;
        }
        case TextKind::Combo: {
            auto* c = new QComboBox(holder);
            // The box is editable so any text can be typed; NoInsert keeps typed text out of the
            // list, which showPage refills from the map checks.
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            // The text is what the user types: no list entry completes it behind their back.
            c->setCompleter(nullptr);
            c->setEditText(text);
            c->setValidator(new OneLineValidator(r.control, c));
            w = c;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(r.control));
        w->setGeometry(twips(r.place));
        if (r.tooltip) w->setToolTip(QString::fromLatin1(r.tooltip));
        controls_[r.control] = w;
        made.push_back(w);
    }
    // pageOf's table puts imgmapshot on the page of Frame2, its parent here.
    if (pageOf("imgmapshot") == page) {
        // The map screenshot, fitted into its box without distortion.
        auto* shot = new QLabel(control("Frame2"));
        shot->setObjectName(QStringLiteral("imgmapshot"));
        shot->setGeometry(twips({240, 3300, 2655, 2000}));
        shot->setAlignment(Qt::AlignCenter);
        controls_["imgmapshot"] = shot;
        made.push_back(shot);
    }
    if (pageOf("txtmapinfo") == page) {
        control<TextBox>("txtmapinfo")->setReadOnly(true);
        // A description reads top to bottom: long lines wrap, only the vertical bar scrolls.
        control<TextBox>("txtmapinfo")->setWrap(true);
        control<TextBox>("txtmapinfo")->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (pageOf("txtshortcut") == page) {
        // The command-line box, unlike the map description, shows its vertical bar only when
        // needed.
        control<TextBox>("txtshortcut")->setReadOnly(true);
        control<TextBox>("txtshortcut")->setWrap(true);
        control<TextBox>("txtshortcut")->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // The colour sample's text colour is set later by updateColourSample; only its font, alignment
    // and background are fixed here.
    if (pageOf("lblcolorexample") != page) return;
    auto* sample = control<QLabel>("lblcolorexample");
    QFont bold = sample->font();
    bold.setBold(true);
    sample->setFont(bold);
    sample->setAlignment(Qt::AlignCenter);
    QPalette sp = sample->palette();
    sp.setColor(QPalette::Window, QColor(224, 224, 224));
    sample->setPalette(sp);
    sample->setAutoFillBackground(true);
}

// Looks a name up among the controls already made. A name on a page that is still waiting builds
// that page first and is looked up again; otherwise a name not found gives nullptr.
QWidget* Form1::control(std::string_view name) const {
    auto it = controls_.find(name);
    if (it != controls_.end()) return it->second;
    const int page = pageOf(name);
    if (!waiting(page)) return nullptr;
    // Making a page on first reach changes nothing a caller can tell from the page made at start-up.
    const_cast<Form1*>(this)->buildPage(page);
    it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// The table is built once, on the first call, and maps every control name the builders create to
// its page. A name entered twice keeps its first page, since emplace does not replace it. Names
// outside the table give -1, which buildPage ignores.
int Form1::pageOf(std::string_view name) {
    static const std::map<std::string, int, std::less<>> pages = [] {
        std::map<std::string, int, std::less<>> m;
        for (const FrameRow& f : catalogue::frames())
            m.emplace(f.name, pageIndex(f.name));
        for (const CheckRow& r : catalogue::checks()) {
            m.emplace(imageName(r), pageIndex(r.frame));
            m.emplace(r.label, pageIndex(r.frame));
        }
        for (const SliderRow& r : catalogue::sliders())
            for (const char* n : {r.control, r.titleLabel, r.valueLabel})
                m.emplace(n, pageIndex(r.frame));
        for (const WidgetRow& r : catalogue::widgets())
            m.emplace(r.control, pageIndex(r.frame));
        m.emplace("imgmapshot", pageIndex("Frame2"));
        return m;
    }();
    const auto it = pages.find(name);
    return it == pages.end() ? -1 : it->second;
}

void Form1::buildPage(int page) {
    // The page is marked built before anything is made, so control() calls made while building
    // never start the same page again.
    if (page < 0 || pages_[page].built) return;
    pages_[page].built = true;
    std::vector<QWidget*> made;
    // Frames come first so that checks, sliders and widgets find their holders; handlers come
    // last, once every control on the page exists.
    buildFrames(page, made);
    buildChecks(page, made);
    buildSliders(page, made);
    buildWidgets(page, made);
    connectHandlers(page);
    // On a page that shows already, controls made now must be shown themselves; those inside a frame
    // made now show with it.
    for (QWidget* w : made)
        if (w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
            w->parentWidget()->isVisible())
            w->show();
    // The list is taken out of the page before the replay, so an action that defers again cannot
    // alter the list being walked.
    const std::vector<Deferred> deferred = std::exchange(pages_[page].deferred, {});
    // replaying_ suppresses the shortcut rebuild while the replay runs.
    const bool replaying = std::exchange(replaying_, true);
    for (const Deferred& d : deferred)
        d.apply();
    // The earlier value is restored, so a page built inside another page's replay leaves its
    // caller's flag as it was.
    replaying_ = replaying;
    // Pending values are dropped once the controls hold them, so from now on text() and slider()
    // read the widgets.
    std::erase_if(waitingText_, [&](const auto& v) { return pageOf(v.first) == page; });
    std::erase_if(waitingSlider_, [&](const auto& v) { return pageOf(v.first) == page; });
}

// For example, two setText calls on txtport before its page is made leave only the second; Other
// actions all stay, in the order given.
void Form1::defer(int page, Deferred d) {
    auto& list = pages_[page].deferred;
    // A text or a slider value replaces the one given before it.
    if (d.kind != Deferred::Other)
        std::erase_if(list, [&](const Deferred& o) { return o.kind == d.kind && o.control == d.control; });
    list.push_back(std::move(d));
}

// The deferred action looks the control up again when it runs, so it receives the widget that the
// build made.
void Form1::whenBuilt(std::string_view name, std::function<void(QWidget*)> apply) {
    if (const int page = pageOf(name); waiting(page)) {
        defer(page, {Deferred::Other, std::string(name),
                     [this, n = std::string(name), apply] { apply(control(n)); }});
        return;
    }
    if (QWidget* w = control(name)) apply(w);
}

QAction* Form1::action(std::string_view name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// Settings ------------------------------------------------------------------------------------------

bool Form1::check(Group g, int index) const {
    // An index out of range reads as off.
    const auto& v = chk_[static_cast<int>(g)];
    return index >= 0 && index < static_cast<int>(v.size()) && v[index];
}

void Form1::setCheck(Group g, int index, bool on) {
    auto& v = chk_[static_cast<int>(g)];
    // An index out of range is ignored.
    if (index < 0 || index >= static_cast<int>(v.size())) return;
    shown_[static_cast<int>(g)][index] = on ? 1 : 0;
    if (ClickImage* img = images_[static_cast<int>(g)][index])
        img->setPixmap(on ? checkedPicture() : uncheckedPicture());
    v[index] = on;
}

// Before its page is made, this gives the value passed to setSlider, or else the catalogue's
// initial value; once the page is made, it gives the bar's own value, or 0 when no bar is found.
int Form1::slider(std::string_view name) const {
    if (waiting(pageOf(name))) {
        if (const auto it = waitingSlider_.find(name); it != waitingSlider_.end()) return it->second;
        const SliderRow* r = catalogue::slider(name);
        return r ? r->initial : 0;
    }
    const auto* bar = control<ScrollBar>(name);
    return bar ? bar->value() : 0;
}

bool Form1::setSlider(std::string_view name, int value) {
    // While the page waits, the value is checked against the catalogue's range and refused outside
    // it, then remembered for slider() and deferred.
    if (const int page = pageOf(name); waiting(page)) {
        const SliderRow* r = catalogue::slider(name);
        if (!r || value < r->min || value > r->max) return false;
        // This is read before the new value is stored, so it holds the earlier pending value or
        // the initial one.
        const int before = slider(name);
        waitingSlider_.insert_or_assign(std::string(name), value);
        defer(page, {Deferred::Slider, std::string(name),
                     [this, n = std::string(name), value] { control<ScrollBar>(n)->assign(value); }});
        // What the slider's change would do beyond its page; its captions follow when it is made.
        if (value != before && r->change == Notify::CaptionHelp) ShowHelp(QString::fromLatin1(r->help));
        return true;
    }
    auto* bar = control<ScrollBar>(name);
    return bar && bar->assign(value);
}

// Laying out a line costs Qt time and memory in proportion to its length, all at once: a line of
// 20 MB takes seconds and most of a gigabyte. A longer line read from a file is shown cut, and its
// box takes no typing while it is, so that what Save writes is still the whole text that was read.
// (The multi-line boxes do the same themselves.)
static constexpr qsizetype kLongestShownLine = TextBox::LongLine;

// `text` with every line longer than the limit cut; `text` itself when none is.
static QString shownCut(const QString& text, bool& cut) {
    // As an example with a limit of 3, "ab\ncdefg" becomes "ab\ncde…": the first line, 2 long, is
    // kept; the second, 5 long, is cut after 3 characters. The character that ends a cut line is
    // copied later along with the next line, so line ends survive, and a CR LF pair counts as two
    // ends with an empty line between them.
    cut = false;
    QString out;
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;  // of the current line
    qsizetype copied = 0; // text before this is in `out`
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && d[i] != u'\r' && d[i] != u'\n') continue;
        // i - start is the length of the line without its end.
        if (i - start > kLongestShownLine) {
            cut = true;
            out.append(d + copied, start + kLongestShownLine - copied);
            out.append(QChar(0x2026));
            copied = i;
        }
        start = i + 1;
    }
    if (!cut) return text;
    out.append(d + copied, n - copied);
    return out;
}

// When a cut begins, the box's own read-only state is stored in "readOnlyUncut", so ending the cut
// restores it instead of making the box editable. A cut box is always read-only, and a repeated
// call with the same flag changes nothing.
template <class Box> static void markCut(Box* box, bool cut) {
    const bool was = box->property("cut").toBool();
    if (cut && !was) box->setProperty("readOnlyUncut", box->isReadOnly());
    if (cut != was) box->setReadOnly(cut || box->property("readOnlyUncut").toBool());
    box->setProperty("cut", cut);
}

QString Form1::text(std::string_view name) const {
    // While the page waits, this gives the pending text or the catalogue's initial text; a label
    // or a button gives an empty string.
    if (waiting(pageOf(name))) {
        if (const auto it = waitingText_.find(name); it != waitingText_.end()) return it->second;
        const WidgetRow* r = widgetRow(name);
        return takesText(r) ? QString::fromLatin1(r->text) : QString();
    }
    QWidget* w = control(name);
    // A one-line box that shows a cut text holds the whole one beside it.
    if (const QVariant whole = w ? w->property("whole") : QVariant(); whole.isValid())
        return whole.toString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    // The box holds the text as read, line ends and all, and edits keep its line-end style.
    if (auto* p = qobject_cast<TextBox*>(w)) return p->text();
    return {};
}

void Form1::setText(std::string_view name, const QString& given) {
    // oneLineText is applied once here, so a waiting value is stored already cleaned.
    const QString value = oneLineText(name, given);
    if (const int page = pageOf(name); waiting(page)) {
        // While the page waits, a control that holds no text ignores the value.
        if (!takesText(widgetRow(name))) return;
        waitingText_.insert_or_assign(std::string(name), value);
        defer(page, {Deferred::Text, std::string(name),
                     [this, n = std::string(name), value] { showText(n, value); }});
        // What the box's change would do beyond its page.
        if (rebuildsShortcut(name)) cmdshortcut_Click();
        return;
    }
    showText(name, value);
}

void Form1::showText(std::string_view name, const QString& value) {
    QWidget* w = control(name);
    if (auto* p = qobject_cast<TextBox*>(w)) {
        p->setText(value);
        return;
    }
    bool cut = false;
    const QString shown = shownCut(value, cut);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // "whole" is cleared when the new text fits, so that text() reads the box again.
        w->setProperty("whole", cut ? QVariant(value) : QVariant());
        markCut(e, cut);
        // The limit is for typing: a longer text from a file stays whole, so Save keeps it.
        if (const int limit = e->property("limit").toInt(); limit > 0)
            e->setMaxLength(std::max<int>(limit, shown.size()));
        e->setText(shown);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        w->setProperty("whole", cut ? QVariant(value) : QVariant());
        // A combo's cut state and read-only state live on its line edit.
        markCut(c->lineEdit(), cut);
        c->setEditText(shown);
    }
}

// Shapes and pages ----------------------------------------------------------------------------------

void Form1::setMainShape() {
    // Shows the menus and fixes the window to the central area plus the menu bar's height;
    // setFolderShape hides them and fixes the window to the smaller central area. closeEvent tells
    // the two shapes apart by width.
    for (QMenu* m : menus_)
        m->menuAction()->setVisible(true);
    menuBar()->setVisible(true);
    central_->setFixedSize(tw(8130), tw(7110));
    setFixedSize(central_->width(), central_->height() + menuBar()->sizeHint().height());
}

void Form1::setFolderShape() {
    for (QMenu* m : menus_)
        m->menuAction()->setVisible(false);
    menuBar()->setVisible(false);
    central_->setFixedSize(tw(3680), tw(1170));
    setFixedSize(central_->size());
}

void Form1::showPage(QWidget* page, QPushButton* button, const char* helpControl) {
    // The chosen page button is tinted light grey and the others white.
    for (const char* b : {"cmdvideo", "cmdclient", "cmdserver", "cmdmaps", "cmdlaunch"}) {
        auto* w = control<QPushButton>(b);
        QPalette p = w->palette();
        p.setColor(QPalette::Button, w == button ? QColor(245, 245, 245) : kWhite);
        w->setPalette(p);
    }
    for (const char* f : {"framevideo", "frameclient", "frameserver", "framemore", "framemaps", "framelaunch",
                          "Framesoundcontrols"})
        control(f)->setVisible(control(f) == page);
    // A screenshot waiting in pendingShot_ is put in once the maps page shows.
    if (page == control("framemaps") && !pendingShot_.isEmpty()) putScreenshot(pendingShot_);
    // The client page's help starts at its first character and types one character every 10 ms.
    if (std::string_view(helpControl) == "cmdclient") {
        helppos = 0;
        setTimerInterval(10);
    }
    if (std::string_view(helpControl) == "cmdlaunch") {
        // The default-map list offers the maps chosen for the rotation, in map order.
        auto* combo = control<QComboBox>("cmbdeafultmap");
        const QString keep = combo->currentText();
        // Signals are blocked while the list is refilled, so clearing it and restoring the text do
        // not rebuild the command line at each step.
        const QSignalBlocker block(combo);
        combo->clear();
        const auto maps = catalogue::maps();
        for (int i = 0; i < static_cast<int>(maps.size()); ++i)
            if (check(Group::Map, i)) combo->addItem(QString::fromLatin1(maps[i]));
        // The typed text is put back, since clear() empties it.
        combo->setEditText(keep);
    }
    ShowHelp(QString::fromLatin1(catalogue::help(helpControl, "Click")));
}

void Form1::cmdvideo_Click() {
    showPage(control("framevideo"), control<QPushButton>("cmdvideo"), "cmdvideo");
}
void Form1::cmdclient_Click() {
    showPage(control("frameclient"), control<QPushButton>("cmdclient"), "cmdclient");
}
void Form1::cmdserver_Click() {
    showPage(control("frameserver"), control<QPushButton>("cmdserver"), "cmdserver");
}
void Form1::cmdmaps_Click() {
    showPage(control("framemaps"), control<QPushButton>("cmdmaps"), "cmdmaps");
}
void Form1::cmdlaunch_Click() {
    showPage(control("framelaunch"), control<QPushButton>("cmdlaunch"), "cmdlaunch");
}

void Form1::cmdmore_Click() {
    // raise() puts the second server page above the first, which stays visible beneath it.
    control("framemore")->setVisible(true);
    control("framemore")->raise();
}

void Form1::cmdback_Click() {
    control("frameserver")->setVisible(true);
    control("framemore")->setVisible(false);
}

void Form1::closeEvent(QCloseEvent* e) {
    // Closing the folder page opened from the menu returns to the main window.
    if (width() < tw(5000) && state.changingpath) {
        e->ignore();
        SetupWindow();
        return;
    }
    e->accept();
}

// Wiring -----------------------------------------------------------------------------------------------

void Form1::connectHandlers(int page) {
    // Only the controls on the page just built are wired, so each connection is made exactly once,
    // when its page is made.
    const std::pair<const char*, void (Form1::*)()> buttons[] = {
        {"cmdvideo", &Form1::cmdvideo_Click},         {"cmdclient", &Form1::cmdclient_Click},
        {"cmdserver", &Form1::cmdserver_Click},       {"cmdmaps", &Form1::cmdmaps_Click},
        {"cmdlaunch", &Form1::cmdlaunch_Click},       {"cmdmore", &Form1::cmdmore_Click},
        {"cmdback", &Form1::cmdback_Click},           {"cmdsearch", &Form1::cmdsearch_Click},
        {"cmdabort", &Form1::cmdabort_Click},         {"cmdbrowse", &Form1::cmdbrowse_Click},
        {"cmddelCustom", &Form1::cmddelCustom_Click}, {"cmdallmaps", &Form1::cmdallmaps_Click},
        {"cmdshortcut", &Form1::cmdshortcut_Click},
    };
    for (auto [name, handler] : buttons)
        if (pageOf(name) == page)
            connect(control<QPushButton>(name), &QPushButton::clicked, this,
                    [this, h = handler] { (this->*h)(); });

    // Clicks into text boxes show their help; focus on the combo boxes too.
    for (const char* name : {"txtservername", "txtmaxplayers", "txtipaddress", "txtport", "txtmotd"}) {
        if (pageOf(name) != page) continue;
        QWidget* w = control(name);
        // A multi-line box receives its mouse events in its viewport, so the property and the
        // filter go there.
        if (auto* p = qobject_cast<TextBox*>(w)) w = p->viewport();
        w->setProperty("control", QString::fromLatin1(name));
        w->installEventFilter(this);
    }
    for (const char* name : {"cmbnetgraphpos", "cmbdeafultmap"}) {
        if (pageOf(name) != page) continue;
        control(name)->setProperty("control", QString::fromLatin1(name));
        control(name)->installEventFilter(this);
    }

    // Launch fields rebuild the shortcut line (what waited for the page did so when it was given).
    const auto rebuild = [this] {
        // buildPage sets replaying_ while deferred actions run; setText already rebuilt the
        // command line for each of those texts when it was given.
        if (!replaying_) cmdshortcut_Click();
    };
    for (const char* name : {"txtmaxplayers", "txtipaddress", "txtport"})
        if (pageOf(name) == page) connect(control<QLineEdit>(name), &QLineEdit::textChanged, this, rebuild);
    if (pageOf("cmbdeafultmap") == page) {
        auto* map = control<QComboBox>("cmbdeafultmap");
        connect(map, &QComboBox::editTextChanged, this, rebuild);
        // activated also covers picking the entry that is already shown, which changes no edit
        // text.
        connect(map, &QComboBox::activated, this, &Form1::cmdshortcut_Click);
    }
}
