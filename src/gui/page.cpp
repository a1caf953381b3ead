// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/page.h"
#include "gui/appearance.h"

#include "core/files/game_folder.h"
#include "core/io/system.h"
#include "gui/check_picture.h"
#include "gui/help_line.h"
#include "gui/sliders.h"
#include "gui/widgets.h"
#include "gui/window_system.h"

#include <QFontMetricsF>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QValidator>
#include <algorithm>
#include <array>

namespace {
QRect twips(const Place& p) {
    return QRect(tw(p.x), tw(p.y), tw(p.w), tw(p.h));
}

constexpr QColor kWhite(255, 255, 255);

// The page (top-level frame) a frame stands on.
Frame topFrame(Frame frame) {
    while (const std::optional<Frame> parent = pagelayout::frame(frame).parent)
        frame = *parent;
    return frame;
}

bool onPage(Frame frame, Frame page) {
    return topFrame(frame) == page;
}

QWidget* makeFrame(const FrameRow& f, QWidget* parent) {
    QWidget* w = f.caption ? new QGroupBox(pagelayout::shown(f.caption), parent) : new QWidget(parent);
    w->setObjectName(QString::fromLatin1(f.name));
    // Each group box is named by its own title for assistive technology.
    if (f.caption && *f.caption) w->setAccessibleName(pagelayout::shown(f.caption).trimmed());
    w->setAutoFillBackground(true);
    return w;
}

// Laying out a line costs Qt time and memory in proportion to its length, all at once: a line of
// 20 MB takes seconds and most of a gigabyte. A longer line read from a file is shown cut, and its
// box takes no typing while it is, so that what Save writes is still the whole text that was read.
constexpr qsizetype kLongestShownLine = 10000;
// The same for the lines of a text: Qt's editor keeps a block of some hundred bytes for each, so a
// map rotation of millions of names would take minutes and gigabytes to show. No real one comes near.
constexpr qsizetype kMostShownLines = 100000;

// `text` with every line longer than the limit cut, and the lines past the last shown left out; `text`
// itself when none is.
QString shownCut(const QString& text, bool& cut) {
    cut = false;
    QString out;
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;  // of the current line
    qsizetype copied = 0; // text before this is in `out`
    qsizetype lines = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && d[i] != u'\r' && d[i] != u'\n') continue;
        if (i - start > kLongestShownLine) {
            cut = true;
            out.append(d + copied, start + kLongestShownLine - copied);
            out.append(QChar(0x2026));
            copied = i;
        }
        // CR LF ends one line.
        if (i < n && d[i] == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
        start = i + 1;
        if (++lines == kMostShownLines && start < n) {
            cut = true;
            out.append(d + copied, start - copied);
            out.append(QChar(0x2026));
            return out;
        }
    }
    if (!cut) return text;
    out.append(d + copied, n - copied);
    return out;
}

// A list box of a setting, named by its caption: on Linux, Qt names a combo box by the text it shows
// ("Center") and leaves its caption to the label relation, which not every screen reader follows.
class CaptionedComboAccessible final : public QAccessibleWidget {
  public:
    explicit CaptionedComboAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Value) return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

  private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* captionedComboAccessible(const QString&, QObject* object) {
    if (auto* c = qobject_cast<QComboBox*>(object); c && c->property("captioned").toBool())
        return new CaptionedComboAccessible(c);
    return nullptr;
}

template <class Box> void markCut(Box* box, bool cut) {
    const bool was = box->property("cut").toBool();
    if (cut && !was) box->setProperty("readOnlyUncut", box->isReadOnly());
    if (cut != was) box->setReadOnly(cut || box->property("readOnlyUncut").toBool());
    box->setProperty("cut", cut);
}

// What the user types or pastes into a one-line box becomes what the box may hold: a line break (or a
// double quote in the server name) turns into a blank.
class OneLineValidator final : public QValidator {
  public:
    OneLineValidator(Setting setting, QObject* parent) : QValidator(parent), setting_(setting) {}
    State validate(QString& input, int&) const override {
        input = oneLineText(setting_, input);
        return Acceptable;
    }

  private:
    Setting setting_;
};

HelpOn helpOnOf(const QObject* watched) {
    const QVariant v = watched->property("setting");
    if (!v.isValid()) return HelpOn::None;
    const TextPlace* place = pagelayout::text(static_cast<Setting>(v.toInt()));
    return place ? place->helpOn : HelpOn::None;
}

// The net graph's places are stored in the files' English words and shown in the user's language.
QString shownValue(Setting s, const QString& value) {
    if (schema::row(s).form != Form::NetGraphPlace) return value;
    for (const char* place : kNetGraphPlaces)
        if (value == QLatin1String(place)) return schema::helpText(place);
    return value;
}

QString storedValue(Setting s, const QString& shown) {
    if (schema::row(s).form != Form::NetGraphPlace) return shown;
    for (const char* place : kNetGraphPlaces)
        if (shown == schema::helpText(place)) return QString::fromLatin1(place);
    return shown;
}

QString captionOf(const CheckPlace& p) {
    // A map's caption is its name, in every language.
    return p.caption ? pagelayout::shown(p.caption) : QString::fromLatin1(schema::row(p.setting).key);
}
} // namespace

namespace {
// The text as QPlainTextEdit gives it back: every CR LF, lone CR and LF one LF.
QString plain(const QString& raw) {
    QString out = raw;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

// Where the plain text's character `at` begins in the raw text.
qsizetype rawIndex(const QString& raw, qsizetype at) {
    qsizetype r = 0;
    for (qsizetype p = 0; p < at && r < raw.size(); ++p)
        r += raw.at(r) == u'\r' && r + 1 < raw.size() && raw.at(r + 1) == u'\n' ? 2 : 1;
    return r;
}
} // namespace

QString withLineEndsOf(const QString& edited, const QString& before) {
    // QPlainTextEdit gives lines ended by LF. Only the edited stretch changes: the lines around it
    // keep the ends they were read with, and a line end typed in takes the text's own style (its
    // first line end; CR LF in a text that has none).
    const QString was = plain(before);
    qsizetype head = 0;
    const qsizetype shorter = std::min(was.size(), edited.size());
    while (head < shorter && was.at(head) == edited.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && was.at(was.size() - 1 - tail) == edited.at(edited.size() - 1 - tail))
        ++tail;
    QString enter = QStringLiteral("\r\n");
    if (const qsizetype i = before.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))); i >= 0)
        enter = before.at(i) == u'\n'                                ? QStringLiteral("\n")
                : i + 1 < before.size() && before.at(i + 1) == u'\n' ? QStringLiteral("\r\n")
                                                                     : QStringLiteral("\r");
    QString middle = edited.mid(head, edited.size() - head - tail);
    middle.replace(QLatin1Char('\n'), enter);
    const qsizetype from = rawIndex(before, head);
    const qsizetype to = rawIndex(before, was.size() - tail);
    return before.left(from) + middle + before.mid(to);
}

Page::Page(PageId id, PageContext context, QWidget* parent)
    : QWidget(parent), context_(context), id_(id), frame_(pagelayout::pageFrame(id)) {}

std::optional<Frame> Page::pageFrameOf(std::string_view name) {
    for (const FrameRow& f : pagelayout::frames())
        if (name == f.name) return topFrame(f.id);
    for (const CheckPlace& p : pagelayout::checks())
        if (name == p.label || name == p.image) return topFrame(p.frame);
    for (const SliderPlace& p : pagelayout::sliders())
        if (name == p.control || name == p.titleLabel || name == p.valueLabel) return topFrame(p.frame);
    for (const TextPlace& p : pagelayout::texts())
        if (name == p.control) return topFrame(p.frame);
    for (const WidgetRow& r : pagelayout::widgets())
        if (name == r.control) return topFrame(r.frame);
    return std::nullopt;
}

QWidget* Page::control(std::string_view name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

namespace {
// A typed look-up that finds nothing asks for a widget of another page: a fault of the program.
QWidget* found(QWidget* w, const char* name, const char* what) {
    if (!w) qFatal("%s %s is not on this page", what, name);
    return w;
}
} // namespace

QWidget* Page::frame(Frame f) const {
    return found(control(pagelayout::frame(f).name), pagelayout::frame(f).name, "frame");
}

QWidget* Page::control(Control c) const {
    return found(control(pagelayout::widget(c).control), pagelayout::widget(c).control, "control");
}

QWidget* Page::box(Setting s) const {
    const auto it = boxes_.find(s);
    return found(it == boxes_.end() ? nullptr : it->second, schema::keyOf(s), "the box of");
}

void Page::add(const char* name, QWidget* w) {
    w->setObjectName(QString::fromLatin1(name));
    controls_[name] = w;
}

void Page::showHelp(const char* text) const {
    if (text) context_.help.show(schema::helpText(text));
}

void Page::build() {
    buildFrames();
    buildChecks();
    buildSliders();
    buildWidgets();
    orderFocus();
    // A caption's outer blanks place it on the page; assistive technology hears the words alone.
    for (const auto& [name, w] : controls_)
        if (auto* label = qobject_cast<QLabel*>(w); label && label->accessibleName().isEmpty()) {
            const QString text = label->text();
            if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
                label->setAccessibleName(QString(text).remove(QLatin1Char('&')).trimmed());
        }
    connect(&model(), &SettingsModel::onOffChanged, this, &Page::showCheck);
    connect(&model(), &SettingsModel::numberChanged, this,
            [this](Setting setting, int value) { showSlider(setting, value); });
    connect(&model(), &SettingsModel::textChanged, this, &Page::showText);
}

void Page::buildFrames() {
    const FrameRow& top = pagelayout::frame(frame_);
    QWidget* page = makeFrame(top, this);
    page->setGeometry(0, 0, tw(top.place.w), tw(top.place.h));
    controls_[top.name] = page;
    for (const FrameRow& f : pagelayout::frames()) {
        if (!f.parent || !onPage(f.id, frame_)) continue;
        QWidget* w = makeFrame(f, frame(*f.parent));
        w->setGeometry(twips(f.place));
        controls_[f.name] = w;
    }
}

void Page::buildChecks() {
    for (const CheckPlace& r : pagelayout::checks()) {
        if (!onPage(r.frame, frame_)) continue;
        QWidget* holder = frame(r.frame);
        const QString caption = captionOf(r);
        auto* picture = new CheckPicture(caption, holder);
        add(r.image, picture);
        picture->setGeometry(tw(r.x), tw(r.y), tw(255), tw(255));
        picture->setChecked(model().isOn(r.setting));
        picture->setAccessibleDescription(schema::helpText(schema::row(r.setting).help).trimmed());
        pictures_[r.setting] = picture;

        auto* label = new ClickLabel(caption, holder);
        add(r.label, label);
        label->setBuddy(picture);
        label->fitWhenShown(QPoint(tw(r.x + 360), tw(r.y)), tw(255));

        connect(picture, &CheckPicture::clicked, this, [this, &r] { checkClicked(r); });
        // A double click on a map counts once; elsewhere it turns the setting over twice.
        if (schema::row(r.setting).store != Store::MapCycle)
            connect(picture, &CheckPicture::doubleClicked, this, [this, &r] { checkClicked(r); });
        if (r.captionClick == CaptionClick::Explains)
            connect(label, &ClickLabel::clicked, this, [this, &r] { captionClicked(r); });
    }
}

void Page::buildSliders() {
    for (const SliderPlace& r : pagelayout::sliders()) {
        if (!onPage(r.frame, frame_)) continue;
        const SchemaRow& setting = schema::row(r.setting);
        QWidget* holder = frame(r.frame);
        auto* title = new QLabel(pagelayout::shown(r.title), holder);
        add(r.titleLabel, title);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Centred over the slider; a title longer than the slider (a larger font, a translation) is
        // given the whole width of its group box (the English titles at 8 points keep their look).
        const int inside = holder->width() - 8;
        const int needed = title->fontMetrics().horizontalAdvance(title->text());
        const int width = needed <= tw(1815) ? tw(1815) : std::min(inside, needed + 2);
        const int left = std::clamp(tw(240) + (tw(1815) - width) / 2, 4, holder->width() - 4 - width);
        title->setGeometry(left, tw(r.y), width, tw(225));

        auto* bar = new ScrollBar(holder);
        add(r.control, bar);
        sliders_[r.setting] = bar;
        bar->setRange(setting.min, setting.max);
        bar->setSingleStep(r.small);
        bar->setPageStep(r.large);
        bar->setValue(model().number(r.setting));
        bar->setGeometry(tw(240), tw(r.y + 240), tw(1815), tw(200));
        bar->setAccessibleName(pagelayout::shown(r.title).remove(QLatin1Char('&')).trimmed());
        bar->setAccessibleDescription(schema::helpText(setting.help).trimmed());
        title->setBuddy(bar);

        auto* value = new QLabel(holder);
        add(r.valueLabel, value);
        value->setGeometry(tw(2115), tw(r.y + 225), tw(720), tw(240));
        value->setText(sliderCaption(r.rule, r.unit, model().number(r.setting)));

        const Setting id = r.setting;
        connect(bar, &ScrollBar::change, this, [this, bar, id] {
            // The end of a drag is a change although the model has the dragged value already.
            if (model().number(id) == bar->value())
                model().announceNumber(id);
            else
                model().moveNumber(id, bar->value(), SettingsModel::Motion::Change);
        });
        connect(bar, &ScrollBar::scroll, this,
                [this, bar, id] { model().moveNumber(id, bar->value(), SettingsModel::Motion::Scroll); });
        connect(bar, &ScrollBar::gotFocus, this, [this, &r, &setting] {
            // A value from the files that the slider cannot show is told first: it is what Save keeps.
            if (const QString note = outsideNote(r.setting); !note.isEmpty())
                context_.help.show(note);
            else if (r.focusHelp)
                showHelp(setting.help);
        });
    }
}

QWidget* Page::makeBox(TextKind kind, const char* name, int maxLength, QWidget* holder,
                       std::optional<Setting> setting) {
    switch (kind) {
    case TextKind::Line: {
        auto* e = new QLineEdit(holder);
        if (setting) e->setValidator(new OneLineValidator(*setting, e));
        if (maxLength) {
            e->setMaxLength(maxLength);
            e->setProperty("limit", maxLength);
        }
        if (setting)
            connect(e, &QLineEdit::textEdited, this, [this, e, s = *setting, limit = maxLength] {
                // Once the user shortens an over-long text, the limit closes in on it again.
                if (limit) e->setMaxLength(std::max<int>(limit, e->text().size()));
                textEdited(s, e->text());
            });
        return e;
    }
    case TextKind::Multi: {
        // Qt's own editor: input methods, undo, the clipboard and accessibility come with it.
        auto* e = new QPlainTextEdit(holder);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        e->setTabChangesFocus(true);
        if (setting)
            connect(e, &QPlainTextEdit::textChanged, this, [this, e, s = *setting] {
                if (!e->property("showing").toBool()) textEdited(s, e->toPlainText());
            });
        return e;
    }
    case TextKind::Combo: {
        static const bool installed = [] {
            QAccessible::installFactory(captionedComboAccessible);
            return true;
        }();
        (void)installed;
        auto* c = new QComboBox(holder);
        c->setProperty("captioned", true);
        // An interface made while the box was being made (only where assistive technology listens)
        // is Qt's own, which names it by its text.
        if (QAccessible::isActive())
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
                a && !dynamic_cast<CaptionedComboAccessible*>(a))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // The text is what the user types: no list entry completes it behind their back.
        c->setCompleter(nullptr);
        if (setting) {
            c->setValidator(new OneLineValidator(*setting, c));
            connect(c, &QComboBox::editTextChanged, this,
                    [this, s = *setting](const QString& t) { textEdited(s, t); });
        }
        return c;
    }
    case TextKind::Label:
    case TextKind::Button:
    case TextKind::Picture:
        break;
    }
    (void)name;
    return nullptr;
}

void Page::buildWidgets() {
    for (const WidgetRow& r : pagelayout::widgets()) {
        if (!onPage(r.frame, frame_)) continue;
        QWidget* holder = frame(r.frame);
        QWidget* w = nullptr;
        const QString text = pagelayout::shown(r.text);
        switch (r.kind) {
        case TextKind::Label:
            w = new ClickLabel(text, holder);
            break;
        case TextKind::Picture:
            w = new QLabel(holder);
            break;
        case TextKind::Button: {
            auto* b = new QPushButton(text, holder);
            b->setAutoDefault(false);
            // A clicked button takes the focus, so hiding a page never hands it to a slider there
            // (whose focus help would replace the button's).
            b->setFocusPolicy(Qt::StrongFocus);
            QPalette bp = b->palette();
            bp.setColor(QPalette::Button, lookColour(kWhite, QPalette::Button));
            b->setPalette(bp);
            w = b;
            break;
        }
        case TextKind::Line:
        case TextKind::Multi:
        case TextKind::Combo:
            w = makeBox(r.kind, r.control, r.maxLength, holder, std::nullopt);
            break;
        }
        add(r.control, w);
        w->setGeometry(twips(r.place));
        if (r.tooltip) w->setToolTip(pagelayout::shown(r.tooltip));
    }
    widenButtons();
    for (const TextPlace& r : pagelayout::texts()) {
        if (!onPage(r.frame, frame_)) continue;
        QWidget* w = makeBox(r.kind, r.control, schema::row(r.setting).max, frame(r.frame), r.setting);
        add(r.control, w);
        boxes_[r.setting] = w;
        w->setGeometry(twips(r.place));
        showText(r.setting, model().text(r.setting));
        // Named by its caption: the label becomes its buddy (a check picture whose caption also names
        // a box names itself). The name is set too, without the caption's outer blanks, since an
        // editable list box would otherwise be named by the text it holds.
        if (auto* label = r.label ? qobject_cast<QLabel*>(control(r.label)) : nullptr) {
            label->setBuddy(w);
            w->setAccessibleName(label->text().remove(QLatin1Char('&')).trimmed());
        }
        // What the help line says of the setting is the box's description, as it is a check
        // picture's and a slider's: a screen reader speaks it with the box.
        if (const char* help = schema::row(r.setting).help)
            w->setAccessibleDescription(schema::helpText(help).trimmed());
        if (r.helpOn != HelpOn::None) {
            QWidget* watched = w;
            if (auto* p = qobject_cast<QPlainTextEdit*>(w)) watched = p->viewport();
            watched->setProperty("setting", static_cast<int>(r.setting));
            watched->installEventFilter(this);
            if (watched != w) {
                w->setProperty("setting", static_cast<int>(r.setting));
                w->installEventFilter(this);
            }
        }
    }
}

void Page::widenButtons() {
    // A button whose words are wider than its place (a translation) grows to the left, into the room a
    // caption on its row leaves after its text, rather than the whole window growing for it.
    for (const WidgetRow& r : pagelayout::widgets()) {
        if (r.kind != TextKind::Button || !onPage(r.frame, frame_)) continue;
        auto* b = control<QPushButton>(r.control);
        if (!b) continue;
        const int needed = b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 8;
        if (needed <= b->width()) continue;
        int limit = 4;
        for (QObject* o : b->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == b || other->geometry().left() >= b->geometry().left() ||
                other->geometry().bottom() < b->geometry().top() ||
                other->geometry().top() > b->geometry().bottom())
                continue;
            const auto* label = qobject_cast<QLabel*>(other);
            limit =
                std::max(limit, label ? other->x() + label->fontMetrics().horizontalAdvance(label->text()) + 6
                                      : other->geometry().right() + 6);
        }
        const QRect place = b->geometry();
        const int left = std::max(limit, place.right() + 1 - needed);
        b->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
        // A caption's place that reached under the button now ends before it (its text did already).
        for (QObject* o : b->parentWidget()->children())
            if (auto* label = qobject_cast<QLabel*>(o);
                label && label->geometry().intersects(b->geometry()) && label->x() < left)
                label->resize(left - 4 - label->x(), label->height());
    }
}

bool Page::eventFilter(QObject* watched, QEvent* e) {
    const HelpOn on = helpOnOf(watched);
    if (on == HelpOn::None) return QWidget::eventFilter(watched, e);
    const Setting setting = static_cast<Setting>(watched->property("setting").toInt());
    const char* help = schema::row(setting).help;
    if (e->type() == QEvent::MouseButtonRelease && on == HelpOn::Click &&
        !qobject_cast<QPlainTextEdit*>(watched)) {
        boxClicked(setting);
        if (const QString note = outsideNote(setting); !note.isEmpty())
            context_.help.show(note);
        else
            showHelp(help);
    } else if (e->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Reached with the keyboard, a box that explains itself on a click does as a click would.
        if (on == HelpOn::Focus || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            if (const QString note = outsideNote(setting); !note.isEmpty())
                context_.help.show(note);
            else
                showHelp(help);
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Page::orderFocus() {
    // Reading order: the left column top to bottom, then the right one; inside a group box its own
    // columns the same way; what stands below every group box comes last.
    QWidget* page = frame(frame_);
    const int half = page->width() / 2;
    int groupsEnd = 0;
    for (QObject* o : page->children())
        if (auto* g = qobject_cast<QGroupBox*>(o)) groupsEnd = std::max(groupsEnd, g->geometry().bottom());
    struct Entry {
        std::array<int, 6> key;
        QWidget* w;
    };
    const auto groupOf = [page](QWidget* w) {
        QWidget* group = w;
        while (group->parentWidget() && group->parentWidget() != page)
            group = group->parentWidget();
        return group;
    };
    const auto focusable = [](QWidget* w) {
        return w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w);
    };
    // Inside a group box with two columns, what stands a row or more below the right column comes
    // after it (the further maps and "Select all" after both columns of maps).
    std::map<QWidget*, int> rightColumnEnd;
    for (const auto& [n, w] : controls_) {
        QWidget* group = groupOf(w);
        if (!focusable(w) || group == w || w->geometry().left() < group->width() / 2) continue;
        rightColumnEnd[group] = std::max(rightColumnEnd[group], w->geometry().bottom());
    }
    std::vector<Entry> entries;
    for (const auto& [n, w] : controls_) {
        if (!focusable(w)) continue;
        QWidget* group = groupOf(w);
        const QRect g = group->geometry();
        const QRect inner = w->geometry();
        const int band = group == w && g.top() > groupsEnd ? 1 : 0;
        const int column = band == 0 && g.left() >= half ? 1 : 0;
        int innerColumn = group == w ? 0 : (inner.left() < g.width() / 2 ? 0 : 1);
        if (const auto end = rightColumnEnd.find(group);
            innerColumn == 0 && end != rightColumnEnd.end() && inner.top() > end->second + tw(360))
            innerColumn = 2;
        entries.push_back({{band, column, g.top(), innerColumn, inner.top(), inner.left()}, w});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (size_t i = 1; i < entries.size(); ++i)
        QWidget::setTabOrder(entries[i - 1].w, entries[i].w);
}

void Page::checkClicked(const CheckPlace& place) {
    model().setOn(place.setting, !model().isOn(place.setting));
    showHelp(schema::row(place.setting).help);
}

void Page::captionClicked(const CheckPlace& place) {
    if (const QString note = outsideNote(place.setting); !note.isEmpty())
        context_.help.show(note);
    else
        showHelp(place.captionHelp ? place.captionHelp : schema::row(place.setting).help);
}

QString Page::outsideNote(Setting setting) const {
    const SchemaRow& row = schema::row(setting);
    if (row.store != Store::Scripts || model().changed(setting)) return {};
    const QString key = QString::fromLatin1(row.key);
    const auto it = context_.state.outside.constFind(key.toLower());
    if (it != context_.state.outside.cend())
        // One line of the help strip: short enough to be read whole.
        return tr(" %1 has %2 %3, beyond this control: kept until you change it.")
            .arg(it->file, key, it->value);
    // The game's runs that share the setting end with different values: which with which, and where.
    const auto d = context_.state.runsDiffer.constFind(key.toLower());
    if (d == context_.state.runsDiffer.cend()) return {};
    const RunEnds& ends = *d;
    if (isServerKey(key.toLower().toLatin1()) && ends[1] && ends[2])
        return tr(" The game ends this differently: a listen server with %1 (%2), a dedicated server with %3 "
                  "(%4).")
            .arg(ends[1]->value, ends[1]->setBy, ends[2]->value, ends[2]->setBy);
    if (ends[0] && ends[1])
        return tr(" The game ends this differently: your game with %1 (%2), a listen server with %3 (%4).")
            .arg(ends[0]->value, ends[0]->setBy, ends[1]->value, ends[1]->setBy);
    return {};
}

void Page::showCheck(Setting s, bool on) {
    const auto it = pictures_.find(s);
    if (it == pictures_.end()) return;
    it->second->setChecked(on);
    checkShown(s, on);
}

void Page::showSlider(Setting s, int value) {
    const auto it = sliders_.find(s);
    if (it == sliders_.end()) return;
    ScrollBar* bar = it->second;
    const SliderPlace& place = *pagelayout::slider(s);
    if (bar->value() != value) {
        const QSignalBlocker block(bar);
        bar->setValue(value);
    }
    control<QLabel>(place.valueLabel)->setText(sliderCaption(place.rule, place.unit, value));
    sliderShown(place);
}

void Page::textEdited(Setting s, const QString& shownText) {
    const auto it = boxes_.find(s);
    if (it == boxes_.end()) return;
    QWidget* w = it->second;
    if (w->property("showing").toBool()) return;
    QString value = storedValue(s, shownText);
    if (qobject_cast<QPlainTextEdit*>(w)) value = withLineEndsOf(shownText, model().text(s));
    w->setProperty("shown", value);
    model().setText(s, value);
}

void Page::showText(Setting s, const QString& value) {
    const auto it = boxes_.find(s);
    if (it == boxes_.end()) return;
    QWidget* w = it->second;
    // What the user typed comes back from the model as it went in: the box has it already.
    if (w->property("shown").isValid() && w->property("shown").toString() == value) return;
    w->setProperty("shown", value);
    w->setProperty("showing", true);
    bool cut = false;
    const QString shown = shownCut(shownValue(s, value), cut);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        markCut(p, cut);
        p->setPlainText(shown);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        markCut(e, cut);
        // The limit is for typing: a longer text from a file stays whole, so Save keeps it.
        if (const int limit = e->property("limit").toInt(); limit > 0)
            e->setMaxLength(std::max<int>(limit, shown.size()));
        e->setText(shown);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        markCut(c->lineEdit(), cut);
        // The list's current entry is the one the box shows, so that the arrow keys go on from it.
        if (const int i = c->findText(shown, Qt::MatchFixedString | Qt::MatchCaseSensitive); i >= 0)
            c->setCurrentIndex(i);
        c->setEditText(shown);
    }
    w->setProperty("showing", false);
}

double captionScale(const QFont& font) {
    const QFontMetricsF fm(font);
    QFont boldFont = font;
    boldFont.setBold(true);
    const QFontMetricsF bold(boldFont);
    // A caption `advance` pixels wide (and `margin` pixels that do not scale: a group box's border, a
    // button's frame) needs a room of `room` twips scaled by this much.
    double scale = 0;
    const auto need = [&scale](qreal advance, int margin, int room) {
        if (room > 60) scale = std::max(scale, 15.0 * (std::ceil(advance) + margin) / room);
    };
    for (const CheckPlace& c : pagelayout::checks()) {
        // The caption runs from beside its picture to the group box's edge, or to the next picture on
        // its row.
        int end = pagelayout::frame(c.frame).place.w;
        for (const CheckPlace& other : pagelayout::checks())
            if (other.frame == c.frame && other.x > c.x && std::abs(other.y - c.y) < 255)
                end = std::min(end, other.x - 60);
        // Sized as the label sizes itself: its text's bounding box, side bearings included.
        need(std::max<qreal>(fm.horizontalAdvance(captionOf(c)),
                             QFontMetrics(font).boundingRect(captionOf(c)).width()),
             3, end - (c.x + 360));
    }
    for (const SliderPlace& s : pagelayout::sliders()) {
        // The title may take the group box's whole width; the value its place right of the slider.
        need(fm.horizontalAdvance(pagelayout::shown(s.title)), 2, pagelayout::frame(s.frame).place.w - 120);
        const SchemaRow& row = schema::row(s.setting);
        for (int value : {row.min, row.max, 1})
            need(fm.horizontalAdvance(sliderCaption(s.rule, s.unit, value)), 0, 720);
    }
    for (const WidgetRow& w : pagelayout::widgets()) {
        if (!w.text || !*w.text) continue;
        const QString text = pagelayout::shown(w.text).remove(QLatin1Char('&'));
        if (w.kind == TextKind::Label)
            need((w.id == Control::ColourSample ? bold : fm).horizontalAdvance(text), 0, w.place.w);
        // A button grows to the left where it can (Page::widenButtons); only the page buttons cannot.
        else if (w.kind == TextKind::Button && w.frame == Frame::PageButtons)
            need(fm.horizontalAdvance(text), 4, w.place.w);
    }
    for (const FrameRow& f : pagelayout::frames())
        if (f.caption && *f.caption) need(fm.horizontalAdvance(pagelayout::shown(f.caption)), 16, f.place.w);
    return scale;
}
