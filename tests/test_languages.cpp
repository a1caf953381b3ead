// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the program ships: each translation complete and true to its English source (the
// same placeholders, the same outer spaces, one access key where the source has one and no two alike
// where they are reachable at once, file names, options and map names left as they are), and the
// window in that language: every caption whole, no English left on a control that has a translation,
// help texts whole in the help line, and Save writing the very bytes an English Save writes.
//
// VANTRIM_TEST_LANGUAGES="de pl" checks those languages only; VANTRIM_QM_DIR names the folder of the
// compiled translations (default: the build's).
#include "core/settings/setting.h"
#include "core/settings/settings_model.h"
#include "fit_checks.h"
#include "gui/appearance.h"
#include "gui/changes_dialog.h"
#include "gui/restore_dialog.h"
#include "gui/sliders.h"
#include "messages/messages.h"
#include "messages/translations.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace {
struct Entry {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

std::vector<Entry> readTs(const QString& path) {
    std::vector<Entry> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entry = {context, {}, {}, false};
        } else if (xml.name() == u"source") {
            // A line end in a text is written as a <byte> element of its own: no text here may hold one.
            entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            entry.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A text with a count has its plural forms; the first stands for them here.
            QStringList forms;
            QString text;
            while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == u"translation")) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                else if (xml.isCharacters())
                    text += xml.text();
            }
            entry.translation = forms.isEmpty() ? text : forms.constFirst();
            out.push_back(entry);
        }
    }
    if (xml.hasError()) qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    out.shrink_to_fit();
    return xml.hasError() ? std::vector<Entry>{} : out;
}

QStringList languages() {
    const QString asked = qEnvironmentVariable("VANTRIM_TEST_LANGUAGES");
    return (asked.isEmpty() ? QStringLiteral(VANTRIM_LANGUAGES) : asked)
        .split(QRegularExpression(QStringLiteral("[ ;,]+")), Qt::SkipEmptyParts);
}

QString tsFile(const QString& language) {
    return QStringLiteral(VANTRIM_SOURCE_DIR "/translations/vantrim_%1.ts").arg(language);
}

QString qmFolder() {
    const QString asked = qEnvironmentVariable("VANTRIM_QM_DIR");
    return asked.isEmpty() ? QStringLiteral(VANTRIM_QM_FOLDER) : asked;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%[1-9]"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

// The letter after the access-key mark, or a null character when there is none.
QChar accessKey(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// Texts whose access keys work at the same time, so that no two may share a letter.
struct KeyGroup {
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts; // context, source
};
const std::vector<KeyGroup>& keyGroups() {
    static const std::vector<KeyGroup> groups{
        {"menu bar and page buttons",
         {{"MainWindow", "&File"},
          {"MainWindow", "&Settings"},
          {"MainWindow", "&Help"},
          {"Window", "&Video"},
          {"Window", "&Client"},
          {"Window", "Se&rver"},
          {"Window", "&Maps"},
          {"Window", "C&ommandline"}}},
        {"File menu", {{"MainWindow", "&Save"}, {"MainWindow", "Show &changes..."}, {"MainWindow", "E&xit"}}},
        {"Settings menu",
         {{"MainWindow", "<< !&Panic button! >>"},
          {"MainWindow", "&Default settings"},
          {"MainWindow", "&Restore backup..."},
          {"MainWindow", "&Change path"}}},
        {"restore dialog",
         {{"RestoreDialog", "&Backups of this game folder, newest first:"}, {"RestoreDialog", "&Restore"}}},
        {"changed-on-disk box", {{"MessageBox", "&Save anyway"}, {"MessageBox", "&Reload"}}},
    };
    return groups;
}

// Names that mean the same in every language: files, options, maps, the game's folder mark.
QStringList namesIn(const QString& source) {
    static const QRegularExpression re(
        QStringLiteral("[A-Za-z_]+\\.(?:cfg|txt|hpk)|--[a-z][a-z-]*|\\b(?:as|cs|de|es)_[a-z0-9]+|cl_dlls|"
                       "showconnection=1|KEY=VALUE|motd=PATH|maps=PATH"));
    QStringList out;
    for (auto it = re.globalMatch(source); it.hasNext();)
        out << it.next().captured();
    return out;
}

// One language loaded into the application for the lifetime of this object.
struct Language {
    QTranslator own;
    QTranslator qt;
    explicit Language(const QString& language) {
        if (own.load(QStringLiteral("vantrim_") + language, qmFolder()))
            QCoreApplication::installTranslator(&own);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (qt.load(QStringLiteral("qtbase_") + language, qtFolder)) QCoreApplication::installTranslator(&qt);
        QLocale::setDefault(translations::shownLocale(language));
    }
    ~Language() {
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&own);
        QLocale::setDefault(translations::shownLocale(QString()));
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
};

// English sources that have a translation of their own in this language (trimmed).
std::set<QString> translatedEnglish(const QString& language) {
    std::set<QString> out;
    for (const Entry& e : readTs(tsFile(language)))
        if (!e.translation.isEmpty() && e.translation.trimmed() != e.source.trimmed()) {
            QString s = e.source.trimmed();
            out.insert(s);
            out.insert(s.remove(u'&'));
        }
    return out;
}

// Every text a control shows or names itself by.
QStringList textsOf(QWidget* top) {
    QStringList out;
    QList<QWidget*> all = top->findChildren<QWidget*>();
    all.prepend(top);
    for (QWidget* w : all) {
        if (!w->isVisibleTo(top) && w != top) continue;
        out << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
    }
    return out;
}

QStringList englishLeft(const QStringList& texts, const std::set<QString>& english) {
    QStringList out;
    for (const QString& t : texts) {
        const QString s = t.trimmed();
        if (!s.isEmpty() && (english.count(s) || english.count(QString(s).remove(u'&'))))
            out << QString("English left: '%1'").arg(s);
    }
    out.removeDuplicates();
    return out;
}

// The game files after a Save of the same changes, made through the window's controls.
QStringList savedFiles(const QString& language) {
    std::optional<Language> loaded;
    if (!language.isEmpty()) loaded.emplace(language);
    WindowFixture fx;
    fx.makeGame();
    testutil::writeFile(fx.file("server.cfg"), "hostname \"Our server\"\r\nmp_freezetime 3\r\n");
    fx.storeGame(fx.game());
    MainWindow& f = fx.load();
    f.show();
    f.showPage(PageId::Client);
    // The net graph's place chosen from its list, which shows the places in the user's language.
    auto* place = f.control<QComboBox>("cmbnetgraphpos");
    place->setCurrentIndex(1);
    f.model().setNumber(Setting::MaxFps, 90);
    f.model().setNumber(Setting::GhostFrequency, 5);
    f.model().setOn(Setting::FriendlyFire, false);
    fx.box.answer(box::Yes);
    f.save();
    QStringList out;
    for (const QString& name : saveFileNames())
        out << name + u'=' + QString::fromLatin1(testutil::readFile(fx.file(name)).toHex());
    return out;
}
} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
  private:
    static void eachLanguage() {
        QTest::addColumn<QString>("language");
        for (const QString& l : languages())
            QTest::newRow(qPrintable(l)) << l;
    }

  private slots:
    void translationComplete_data() { eachLanguage(); }
    // The file itself: nothing left to translate, nothing a translation may not change changed.
    void translationComplete() {
        QFETCH(QString, language);
        const std::vector<Entry> entries = readTs(tsFile(language));
        QVERIFY2(!entries.empty(), qPrintable(tsFile(language)));
        QStringList found;
        std::map<std::pair<QString, QString>, QString> byKey;
        for (const Entry& e : entries) {
            const QString what = e.context + u'/' + e.source.left(50);
            byKey[{e.context, e.source}] = e.translation;
            if (e.unfinished || e.translation.isEmpty()) {
                found << "unfinished: " + what;
                continue;
            }
            if (placeholders(e.source) != placeholders(e.translation))
                found << "placeholders differ: " + what;
            if (e.source.startsWith(u' ') != e.translation.startsWith(u' ') ||
                e.source.endsWith(u' ') != e.translation.endsWith(u' '))
                found << "outer spaces differ: " + what;
            if (e.source.count(u'&') != e.translation.count(u'&') ||
                (e.source.contains(u'&') && !accessKey(e.translation).isLetterOrNumber()))
                found << "access key: " + what;
            for (const QString& name : namesIn(e.source))
                if (!e.translation.contains(name)) found << QString("'%1' changed: %2").arg(name, what);
        }
        for (const KeyGroup& g : keyGroups()) {
            std::map<QChar, QString> seen;
            for (auto [context, source] : g.texts) {
                const QString t = byKey[{QString::fromLatin1(context), QString::fromLatin1(source)}];
                const QChar key = accessKey(t);
                if (key.isNull()) continue;
                if (seen.count(key))
                    found << QString("access key '%1' twice in the %2: %3, %4")
                                 .arg(key)
                                 .arg(g.name, seen[key], t);
                seen[key] = t;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void noEnglishLeftInside_data() { eachLanguage(); }
    // No English word stands inside a translated text (a reviewer found "(zakres 0 or 1)"), and every
    // text with a count has all the plural forms of the language, each filled in.
    void noEnglishLeftInside() {
        QFETCH(QString, language);
        // Words of English that no language shipped uses; names (files, options, maps) are left out.
        static const QRegularExpression english(
            QStringLiteral("\\b(or|and|the|with|your|you|when|which|into|from|this|that|before|after|"
                           "cannot|could|would|should|there|their|other|only|then|than|must|been|have|"
                           "does|because|while|please|every|between|uncheck|enable|disable)\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        QStringList found;
        for (const Entry& e : readTs(tsFile(language))) {
            // A game's own words kept in English on purpose ("** Fire in the hole! **") are the source.
            if (e.translation.trimmed() == e.source.trimmed()) continue;
            QString t = e.translation;
            for (const QString& name : namesIn(e.source))
                t.remove(name);
            if (const auto m = english.match(t); m.hasMatch())
                found << QString("English '%1' in: %2").arg(m.captured(), e.translation);
        }
        // The plural forms: as many as the language has, none empty.
        const std::map<QString, int> forms{{"ru", 3}, {"uk", 3}, {"pl", 3},   {"tr", 1},
                                           {"de", 2}, {"es", 2}, {"pt_BR", 2}};
        QFile file(tsFile(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int counts = 0;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == u"source") source = xml.readElementText();
            if (xml.name() != u"message" ||
                xml.attributes().value(QLatin1String("numerus")) != QLatin1String("yes"))
                continue;
            ++counts;
            int n = 0;
            while (!(xml.isEndElement() && xml.name() == u"message") && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"source") source = xml.readElementText();
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    ++n;
                    if (xml.readElementText().trimmed().isEmpty()) found << "empty plural form: " + source;
                }
            }
            if (forms.count(language) && n != forms.at(language))
                found << QString("%1 plural forms, not %2: %3").arg(n).arg(forms.at(language)).arg(source);
        }
        // The texts with a count: the packets' unit and the messages that name one file or a list.
        if (counts < 4) found << QString("only %1 texts with plural forms").arg(counts);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));

        // The count chooses the form: one packet, two, five.
        const Language loaded(language);
        QStringList shown;
        for (int n : {1, 2, 5})
            shown << sliderCaption(Caption::Count, QT_TRANSLATE_N_NOOP("Window", "%n packet(s)"), n);
        QVERIFY2(shown.at(0) != shown.at(2) || language == "tr", qPrintable(shown.join(", ")));
        QVERIFY(!shown.join(' ').contains("%n"));
    }

    void windowInLanguage_data() { eachLanguage(); }
    // Every page, the menus, the dialogs and the Save boxes in the language, every caption whole.
    void windowInLanguage() {
        QFETCH(QString, language);
        const std::set<QString> english = translatedEnglish(language);
        const Language loaded(language);
        QVERIFY2(!loaded.own.isEmpty(), qPrintable(qmFolder()));
        QStringList found;
        {
            WindowFixture fx;
            fx.makeGame();
            fx.storeGame(fx.game());
            MainWindow& f = fx.load();
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            for (PageId page : {PageId::Video, PageId::Client, PageId::Server, PageId::MoreServer,
                                PageId::Maps, PageId::Launch}) {
                f.showPage(page);
                found << fit::windowFaults(f) << englishLeft(textsOf(f.centralWidget()), english);
            }
            for (QAction* menu : f.menuBar()->actions()) {
                QStringList texts{menu->text()};
                for (QAction* a : menu->menu()->actions())
                    texts << a->text();
                found << englishLeft(texts, english);
            }
            // Help texts, the net graph's places and the page buttons' words, whole in the help line;
            // also the note on a value beyond its control, with a long key and value.
            QStringList helps{Page::tr(" %1 has %2 %3, beyond this control: kept until you change it.")
                                  .arg("listenserver.cfg", "mp_hostagepenalty", "1000")};
            for (const Entry& e : readTs(tsFile(language)))
                if (e.context == u"Setting") helps << e.translation;
            for (const QString& help : helps)
                if (const QString cut = fit::helpCut(f, help); !cut.isEmpty()) found << cut;
            // Save asks and tells in the language.
            fx.box.answer(box::Yes);
            f.save();
            for (const auto& shown : fx.box.shown())
                found << englishLeft(
                    QStringList{shown.title} << shown.prompt.split(QRegularExpression("[\r\n]+")), english);
        }
        {
            WindowFixture fx; // no game folder stored: the folder page
            MainWindow& f = fx.load();
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            found << fit::windowFaults(f) << englishLeft(textsOf(&f), english);
        }
        {
            RestoreDialog none({});
            ChangesDialog changes(plannedChangesNone());
            found << englishLeft(textsOf(&none), english) << englishLeft(textsOf(&changes), english);
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(language + u'\n' + found.join(u'\n')));
    }

    void helpTextsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        for (const QString& l : QStringList{QString()} + languages())
            for (int points : {8, 12, 16})
                QTest::addRow("%s %d pt", l.isEmpty() ? "en" : qPrintable(l), points) << l << points;
    }
    // Every help text of the language shows whole in the help line at 8, 12 and 16 points, seen on the
    // window's pixels: the strip grows to the lines a text needs and stays inside the window.
    void helpTextsWhole() {
        QFETCH(QString, language);
        QFETCH(int, points);
        std::optional<Language> loaded;
        if (!language.isEmpty()) loaded.emplace(language);
        QFont font = windowFont();
        font.setPointSize(points);
        QApplication::setFont(font);
        QStringList found;
        {
            WindowFixture fx;
            fx.makeGame();
            fx.storeGame(fx.game());
            MainWindow& f = fx.load();
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QStringList helps = pagelayout::helpTexts();
            helps << Page::tr(" %1 has %2 %3, beyond this control: kept until you change it.")
                         .arg("listenserver.cfg", "mp_hostagepenalty", "1000");
            for (const QString& help : helps)
                if (const QString cut = fit::helpCut(f, help); !cut.isEmpty()) found << cut;
        }
        QApplication::setFont(windowFont());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void fitsALaptop_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        for (const QString& l : {QString(), QStringLiteral("ru")})
            for (const auto& [family, points] :
                 {std::pair{"DejaVu Sans", 10}, std::pair{"Liberation Sans", 16},
                  std::pair{"Liberation Sans", 20}, std::pair{"DejaVu Sans", 16}})
                QTest::addRow("%s %s %d pt", l.isEmpty() ? "en" : qPrintable(l), family, points)
                    << l << QString(family) << points;
    }
    // A 1366x768 laptop with a 44-pixel panel along the bottom, at the desktop fonts players use: the
    // window opens inside the free area, every control of every page is reached by Tab and scrolled
    // into sight, and every help text shows whole.
    void fitsALaptop() {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(int, points);
        if (!language.isEmpty() && !languages().contains(language)) QSKIP("language not tested");
        std::optional<Language> loaded;
        if (!language.isEmpty()) loaded.emplace(language);
        QApplication::setFont(QFont(family, points));
        const QRect area(0, 0, 1366, 768 - 44);
        QStringList found;
        {
            WindowFixture fx;
            fx.makeGame();
            fx.storeGame(fx.game());
            MainWindow& f = fx.create();
            f.availableArea = [area] { return area; };
            f.load();
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            // The window and the frame the desktop would draw round it (guessed as the window guesses
            // it) stay inside.
            const QRect outer(f.frameGeometry().topLeft(),
                              f.size().grownBy(QMargins(4, 2 * QFontMetrics(f.font()).height() + 4, 4, 4)));
            if (!area.contains(outer))
                found << QString("window %1,%2 %3x%4 outside the free area")
                             .arg(outer.x())
                             .arg(outer.y())
                             .arg(outer.width())
                             .arg(outer.height());
            auto* scroller = f.findChild<QScrollArea*>("scroller");
            QVERIFY(scroller);
            for (PageId page : {PageId::Video, PageId::Client, PageId::Server, PageId::MoreServer,
                                PageId::Maps, PageId::Launch}) {
                f.showSubPage(page);
                Page* p = f.page(page);
                // Tab from the page's first control on: every control the page can focus is reached,
                // and shown in the visible part of the scrolled pages when it is.
                QSet<QWidget*> reached;
                QWidget* start = f.control("cmdvideo");
                start->setFocus(Qt::TabFocusReason);
                for (int i = 0; i < 400; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QWidget* now = QApplication::focusWidget();
                    if (!now || now == start) break;
                    reached << now;
                    if (!p->isAncestorOf(now)) continue;
                    const QRect shown(now->mapTo(scroller->viewport(), QPoint(0, 0)), now->size());
                    if (!scroller->viewport()->rect().contains(shown.center()))
                        found << QString("%1 focused out of sight (%2,%3 %4x%5 in %6x%7)")
                                     .arg(now->objectName())
                                     .arg(shown.x())
                                     .arg(shown.y())
                                     .arg(shown.width())
                                     .arg(shown.height())
                                     .arg(scroller->viewport()->width())
                                     .arg(scroller->viewport()->height());
                }
                for (QWidget* w : p->findChildren<QWidget*>())
                    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                        !w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
                        !reached.contains(w) && !(w->focusProxy() && reached.contains(w->focusProxy())))
                        found << QString("%1 not reached by Tab").arg(w->objectName());
                found << fit::windowFaults(f);
            }
            for (const QString& help : pagelayout::helpTexts())
                if (const QString cut = fit::helpCut(f, help); !cut.isEmpty()) found << cut;
        }
        QApplication::setFont(windowFont());
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void datesAndNumbersFollowTheLanguage_data() { eachLanguage(); }
    // The window's numbers and the backups' times in the language's way, all of them; in English as
    // they always were.
    void datesAndNumbersFollowTheLanguage() {
        QFETCH(QString, language);
        const QDateTime time(QDate(2026, 12, 14), QTime(13, 5, 9));
        QCOMPARE(backupTime(time), QString("2026-12-14 13:05:09"));
        QCOMPARE(sliderCaption(Caption::Tenths, " sec", 5), QString("0.5 sec"));
        QCOMPARE(sliderCaption(Caption::Plain, "", 1000), QString("1000"));
        QCOMPARE(sliderCaption(Caption::Count, "%n packet(s)", 1), QString("1 packet"));
        QCOMPARE(sliderCaption(Caption::Count, "%n packet(s)", 3), QString("3 packets"));
        const Language loaded(language);
        const QString shown = backupTime(time);
        QVERIFY2(shown != "2026-12-14 13:05:09" && shown.contains("2026") && shown.contains("05") &&
                     shown.contains("09"),
                 qPrintable(shown));
        QCOMPARE(sliderCaption(Caption::Tenths, " sec", 5),
                 QLocale().toString(0.5) + pagelayout::shown(" sec"));
        QCOMPARE(sliderCaption(Caption::Plain, "", 1000), QLocale().toString(1000));
        QVERIFY(!sliderCaption(Caption::Plain, "", 1000).contains(QLocale().groupSeparator()));
    }

    // Another country's way with numbers stays the user's under the translation of its language.
    void numbersOfTheUsersCountry_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("userLocale");
        QTest::addColumn<QString>("half");
        QTest::newRow("Mexico, the Spanish of Spain") << "es"
                                                      << "es_MX.UTF-8"
                                                      << "0.5";
        QTest::newRow("Spain") << "es"
                               << "es_ES"
                               << "0,5";
        QTest::newRow("Portugal, the Portuguese of Brazil") << "pt_BR"
                                                            << "pt_PT"
                                                            << "0,5";
        QTest::newRow("Switzerland, German") << "de"
                                             << "de_CH"
                                             << "0.5";
        QTest::newRow("another language's country") << "ru"
                                                    << "en_US"
                                                    << "0,5";
        QTest::newRow("English") << ""
                                 << "es_MX"
                                 << "0.5";
    }
    void numbersOfTheUsersCountry() {
        QFETCH(QString, language);
        QFETCH(QString, userLocale);
        QFETCH(QString, half);
        QCOMPARE(translations::shownLocale(language, userLocale).toString(0.5), half);
        QCOMPARE(translations::shownLocale(language, userLocale).toString(12345), QString("12345"));
    }

    void savesTheSameBytes_data() { eachLanguage(); }
    // The files never depend on the language (the net graph's place chosen from its translated list
    // included); numbers are written as the game reads them.
    void savesTheSameBytes() {
        QFETCH(QString, language);
        static const QStringList inEnglish = savedFiles(QString());
        QCOMPARE(savedFiles(language), inEnglish);
    }

  private:
    static QString plannedChangesNone() { return ChangesDialog::tr("No changes"); }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::processEvents();
    applyAppearance(app);
    // As the program starts in English.
    QLocale::setDefault(translations::shownLocale(QString()));
    LanguagesTest t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_languages.moc"
