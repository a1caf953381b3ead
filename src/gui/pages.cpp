// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pages.h"
#include "gui/appearance.h"

#include "core/files/game_folders.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/preference_values.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/settings/setting.h"
#include "gui/commands.h"
#include "gui/folderchooser.h"
#include "gui/help_line.h"
#include "gui/main_window.h"
#include "gui/messagebox.h"
#include "gui/window_system.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {
// Ties the button's click to the handler with the page as the connection's context object, so Qt
// drops the connection when the page is destroyed.
void onClick(Page* page, Control button, std::function<void()> handler) {
    QObject::connect(page->control<QPushButton>(button), &QPushButton::clicked, page, std::move(handler));
}

// Used for the map description and the launch command line: the user can select and copy the text
// but not edit it, and lines wrap at the box's width.
void readOnlyWrapped(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// A read-only box that shows one of the window's texts as it changes.
void follow(Page* page, QPlainTextEdit* box, WindowTexts& texts, WindowTexts::Box which) {
    // Filled with the current text first, because the signal below only reports later changes.
    box->setPlainText(texts.text(which));
    // One signal carries the changes of every box in WindowTexts, so the lambda passes on only
    // those for its own box.
    QObject::connect(&texts, &WindowTexts::changed, page, [box, which](WindowTexts::Box b, const QString& t) {
        if (b == which) box->setPlainText(t);
    });
}
} // namespace

// Each constructor here calls build() before it looks up any control or box.
VideoPage::VideoPage(PageContext context, QWidget* parent) : Page(PageId::Video, context, parent) {
    build();
}

ClientPage::ClientPage(PageContext context, QWidget* parent) : Page(PageId::Client, context, parent) {
    build();
    // The sample label is bold and centred on an opaque light-grey ground passed through
    // lookColour; setAutoFillBackground is needed for a QLabel to paint its Window colour at all.
    auto* sample = control<QLabel>(Control::ColourSample);
    QFont bold = sample->font();
    bold.setBold(true);
    sample->setFont(bold);
    sample->setAlignment(Qt::AlignCenter);
    QPalette sp = sample->palette();
    sp.setColor(QPalette::Window, lookColour(QColor(224, 224, 224), QPalette::Base));
    sample->setPalette(sp);
    sample->setAutoFillBackground(true);
    showColour();

    auto* position = box<QComboBox>(Setting::NetGraphPosition);
    {
        // Adding the first items would select one; the box keeps its text.
        const QSignalBlocker block(position);
        const QString keep = position->currentText();
        for (const char* place : kNetGraphPlaces)
            position->addItem(schema::helpText(place));
        // The current entry is the one the box shows, so that Down goes on from it.
        if (const int i = position->findText(keep, Qt::MatchFixedString | Qt::MatchCaseSensitive); i >= 0)
            position->setCurrentIndex(i);
        // Restores the text even when no item matched it exactly (the search is exact and
        // case-sensitive), so a stored value that is not one of the listed places stays visible.
        position->setEditText(keep);
    }
    showNetGraphBox();
    // Sets the group's starting state; checkShown keeps it in step afterwards.
    frame(Frame::ClientConnection)->setEnabled(model().isOn(Setting::ConnectionSettings));
    onClick(this, Control::DeleteCustom, [this] { deleteCustom(); });
}

void ClientPage::showNetGraphBox() {
    box(Setting::NetGraphPosition)->setEnabled(context_.flags.netGraphBoxEnabled);
}

void ClientPage::checkClicked(const CheckPlace& place) {
    // The base class handles the click first, so the isOn reads below see the new state.
    Page::checkClicked(place);
    if (place.setting == Setting::ShowNetGraph) {
        context_.flags.netGraphBoxEnabled = model().isOn(Setting::ShowNetGraph);
        showNetGraphBox();
    }
    // The value is written as "True" or "False" under the "init" group, keyed by the setting's
    // schema key.
    if (place.setting == Setting::ConnectionSettings)
        // Stored at once, so the choice survives a restart without a Save.
        context_.services.prefs.write(
            applicationName(), QStringLiteral("init"), QString::fromLatin1(schema::keyOf(place.setting)),
            model().isOn(place.setting) ? QStringLiteral("True") : QStringLiteral("False"));
}

void ClientPage::checkShown(Setting s, bool on) {
    if (s == Setting::ConnectionSettings) frame(Frame::ClientConnection)->setEnabled(on);
}

void ClientPage::sliderShown(const SliderPlace& place) {
    // Any slider of the colour rule repaints the sample, whichever channel it drives.
    if (place.rule == Caption::Colour) showColour();
}

void ClientPage::showColour() {
    // Read all three sliders afresh, whichever of them changed.
    auto* sample = control<QLabel>(Control::ColourSample);
    QPalette p = sample->palette();
    // For example, sliders at 255, 0 and 0 give red text on the light ground.
    p.setColor(QPalette::WindowText,
               QColor(model().number(Setting::TextRed), model().number(Setting::TextGreen),
                      model().number(Setting::TextBlue)));
    sample->setPalette(p);
}

void ClientPage::deleteCustom() {
    deleteCustomDecals(context_.state, context_.services.box);
}

ServerPage::ServerPage(PageContext context, QWidget* parent) : Page(PageId::Server, context, parent) {
    build();
    // More and the Back button of MoreServerPage swap between the two subpages through the host.
    onClick(this, Control::More, [this] { context_.host.showSubPage(PageId::MoreServer); });
}

MoreServerPage::MoreServerPage(PageContext context, QWidget* parent)
    : Page(PageId::MoreServer, context, parent) {
    build();
    box(Setting::MessageOfTheDay)
        ->setAccessibleName(pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Message Of The Day")));
    onClick(this, Control::Back, [this] { context_.host.showSubPage(PageId::Server); });
}

MapsPage::MapsPage(PageContext context, QWidget* parent) : Page(PageId::Maps, context, parent) {
    build();
    // The map screenshot, fitted into its box without distortion.
    shot_ = control<QLabel>(Control::MapShot);
    shot_->setAlignment(Qt::AlignCenter);
    auto* info = control<QPlainTextEdit>(Control::MapInfo);
    // A description reads top to bottom: long lines wrap, only the vertical bar scrolls.
    readOnlyWrapped(info);
    info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    info->setAccessibleName(pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Info / Objectives")));
    follow(this, info, context_.texts, WindowTexts::MapInfo);
    box(Setting::FurtherMaps)
        ->setAccessibleName(
            pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Unoffical maps (one at each line)")));
    onClick(this, Control::SelectAllMaps, [this] { selectAll(); });
}

void MapsPage::showEvent(QShowEvent* e) {
    // The host may hold a screenshot path; a non-empty one is shown before the page appears, and
    // an empty one leaves the current picture in place.
    if (const QString path = context_.host.takeScreenshot(); !path.isEmpty()) showScreenshot(path);
    Page::showEvent(e);
}

bool MapsPage::showScreenshot(const QString& path) {
    QPixmap shot;
    // On a failed load the function returns before touching the label, so the previous picture
    // stays.
    if (!sys::loadPicture(path, shot)) return false;
    // Scaled from the source to the screen's pixels, so that it stays sharp at twice the density.
    const qreal ratio = shot_->devicePixelRatioF();
    // For example, a 200×150 label at ratio 2 gets a pixmap fitted within 400×300 with its aspect
    // kept; the ratio set next makes it draw at 200×150 logical pixels.
    QPixmap fitted = shot.scaled(shot_->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    shot_->setPixmap(fitted);
    return true;
}

// Does not call the base class: it shows the help and map info, then toggles the map itself.
void MapsPage::checkClicked(const CheckPlace& place) {
    showHelp(schema::row(place.setting).help);
    showMapInfo(place.setting);
    model().setOn(place.setting, !model().isOn(place.setting));
}

// A caption click shows the caption's own help when it has one, else the setting's, and never
// toggles the map.
void MapsPage::captionClicked(const CheckPlace& place) {
    showHelp(place.captionHelp ? place.captionHelp : schema::row(place.setting).help);
    showMapInfo(place.setting);
}

void MapsPage::showMapInfo(Setting map) {
    const QString name = QString::fromLatin1(schema::keyOf(map));
    // The setting's schema key is used as the map name for both the description and the screenshot
    // file.
    context_.texts.setText(WindowTexts::MapInfo, mapDescription(context_.state.gamePath, name));
    // The screenshots lie in the program's own img folder, wherever the program was started from.
    showScreenshot(mapScreenshotPath(name));
}

void MapsPage::selectAll() {
    // Only turns maps on, never off, and touches only the official maps.
    for (Setting map : schema::officialMaps())
        model().setOn(map, true);
}

LaunchPage::LaunchPage(PageContext context, QWidget* parent) : Page(PageId::Launch, context, parent) {
    build();
    auto* line = control<QPlainTextEdit>(Control::Shortcut);
    readOnlyWrapped(line);
    line->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    line->setAccessibleName(
        pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Commands to add  to HL shortcut")));
    follow(this, line, context_.texts, WindowTexts::LaunchLine);
    onClick(this, Control::UpdateShortcut, [this] { context_.host.rebuildShortcut(); });
}

// Called each time the page opens, so the list matches the maps checked elsewhere.
void LaunchPage::refillMaps() {
    // The default-map list offers the maps chosen for the rotation, in map order.
    auto* combo = box<QComboBox>(Setting::StartMap);
    const QString keep = combo->currentText();
    // The blocker keeps clear() and addItem() from reporting selection changes while the list is
    // rebuilt.
    const QSignalBlocker block(combo);
    combo->clear();
    for (Setting map : schema::officialMaps())
        if (model().isOn(map)) combo->addItem(QString::fromLatin1(schema::keyOf(map)));
    // The kept text comes back even when its map was unchecked and so is no longer in the list.
    combo->setEditText(keep);
}

void LaunchPage::boxClicked(Setting s) {
    // Only the IP address and port boxes rebuild the command line here.
    if (s == Setting::IpAddress || s == Setting::Port) context_.host.rebuildShortcut();
}

FolderPage::FolderPage(PageContext context, QWidget* parent) : Page(PageId::Folder, context, parent) {
    build();
    control(Control::FolderPath)
        ->setAccessibleName(pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Counter - Strike path")));
    control(Control::Browse)
        ->setAccessibleName(pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Browse for folder")));
    for (Control b : {Control::FolderOk, Control::FolderAbort, Control::Browse})
        // Return presses the button that has the focus, as in a dialog.
        control<QPushButton>(b)->setAutoDefault(true);
    onClick(this, Control::FolderOk, [this] { accept(); });
    onClick(this, Control::FolderAbort, [this] { abort(); });
    onClick(this, Control::Browse, [this] { browse(); });
    auto* path = control<QLineEdit>(Control::FolderPath);
    path->setText(context_.texts.text(WindowTexts::FolderPath));
    connect(path, &QLineEdit::textEdited, this,
            [this](const QString& t) { context_.texts.setText(WindowTexts::FolderPath, t); });
    // The inequality check skips the echo of the user's own edit, since setText would move the
    // cursor to the end.
    connect(&context_.texts, &WindowTexts::changed, this, [path](WindowTexts::Box b, const QString& t) {
        if (b == WindowTexts::FolderPath && path->text() != t) path->setText(t);
    });
    connect(path, &QLineEdit::returnPressed, this, &FolderPage::accept);
    // Limited to the page and its children, so Escape elsewhere in the window does not abort.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &FolderPage::abort);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
}

void FolderPage::accept() {
    QString path = context_.texts.text(WindowTexts::FolderPath);
    // A leading ~ is the home folder, as in a shell.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        context_.texts.setText(WindowTexts::FolderPath, path = QDir::homePath() + path.mid(1));
    if (path.isEmpty())
        context_.services.box.show(
            Page::tr("You must enter a valid Counter -Strike installation path. Example: "
                     "'c:\\games\\half-life\\cstrike'"),
            box::Exclamation, Page::tr("Enter CS path"));
    // OK is the user's word for the folder, also for one given on the command line.
    context_.flags.folderStored = true;
    context_.host.openFolder(gameFolderMark(path));
}

void FolderPage::abort() {
    // When the path is being changed from the main window, Abort goes back to it; otherwise it
    // ends the program.
    if (context_.flags.changingPath)
        context_.host.returnToMain();
    else
        context_.host.exitProgram();
}

void FolderPage::browse() {
    QString start = context_.texts.text(WindowTexts::FolderPath);
    // With an empty path the chooser starts at the first folder found under the home folder, or
    // with an empty start when none is found.
    if (start.isEmpty()) {
        // The first game folder found in the usual places.
        const QStringList found = findGameFolders(QDir::homePath());
        if (!found.isEmpty()) start = found.constFirst();
    }
    const QString chosen = context_.services.chooser.choose(start, findGameFolders(QDir::homePath()));
    // An empty result leaves the typed path as it was.
    if (!chosen.isEmpty()) context_.texts.setText(WindowTexts::FolderPath, QDir::toNativeSeparators(chosen));
}
