// SPDX-License-Identifier: GPL-3.0-or-later
// Pages are made when first shown or first reached: a page made late must be exactly the page that
// would have been made at start-up, whatever was given to it while it waited.
#include "core/settings/setting.h"
#include "gui/check_picture.h"
#include "gui/pictures.h"
#include "window_fixture.h"
#include <QPlainTextEdit>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {
// Reaching one control on every page makes them all.
void makeEveryPage(const MainWindow& f) {
    for (const WidgetRow& r : pagelayout::widgets())
        QVERIFY(f.control(r.control));
    for (const CheckPlace& r : pagelayout::checks())
        QVERIFY(f.control(r.label));
}

QString picture(const CheckPicture* img) {
    return img->isChecked() ? "checked" : "unchecked";
}

// Everything a user could see or reach of every control, one "name: state" a line.
QStringList describe(const MainWindow& f) {
    QStringList out;
    const auto common = [](const QWidget* w) {
        return QString("enabled=%1 hidden=%2 geometry=%3,%4,%5x%6")
            .arg(w->isEnabled())
            .arg(w->isHidden())
            .arg(w->x())
            .arg(w->y())
            .arg(w->width())
            .arg(w->height());
    };
    for (const FrameRow& r : pagelayout::frames())
        out << QString("%1: %2").arg(r.name, common(f.control(r.name)));
    for (const CheckPlace& r : pagelayout::checks()) {
        const QString img = QString(r.image);
        const auto* image = f.control<CheckPicture>(img.toStdString());
        const auto* label = f.control<QLabel>(r.label);
        out << QString("%1: %2 %3").arg(img, picture(image), common(image));
        out << QString("%1: '%2' %3").arg(r.label, label->text(), common(label));
    }
    for (const SliderPlace& r : pagelayout::sliders()) {
        const auto* bar = f.control<QScrollBar>(r.control);
        out << QString("%1: %2 [%3..%4] %5")
                   .arg(r.control)
                   .arg(bar->value())
                   .arg(bar->minimum())
                   .arg(bar->maximum())
                   .arg(common(bar));
        for (const char* n : {r.titleLabel, r.valueLabel})
            out << QString("%1: '%2' %3").arg(n, f.control<QLabel>(n)->text(), common(f.control(n)));
    }
    std::vector<const char*> controls;
    for (const WidgetRow& r : pagelayout::widgets())
        controls.push_back(r.control);
    for (const TextPlace& r : pagelayout::texts())
        controls.push_back(r.control);
    for (const char* control : controls) {
        const QWidget* w = f.control(control);
        QString state;
        if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            state = QString("'%1' items=%2 index=%3")
                        .arg(c->currentText(), items.join('|'))
                        .arg(c->currentIndex());
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            state =
                QString("'%1' max=%2 readonly=%3").arg(e->text()).arg(e->maxLength()).arg(e->isReadOnly());
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            state = QString("'%1' colour=%2").arg(l->text(), l->palette().color(QPalette::WindowText).name());
        } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            state = QString("'%1' button=%2").arg(b->text(), b->palette().color(QPalette::Button).name());
        } else if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
            state = QString("text=%1").arg(t->toPlainText().size());
        }
        out << QString("%1: %2 %3").arg(control, state, common(w));
    }
    out << "text " + f.model().text(Setting::MessageOfTheDay)
        << "text " + f.model().text(Setting::FurtherMaps) << "text " + f.texts().text(WindowTexts::MapInfo)
        << "text " + f.texts().text(WindowTexts::LaunchLine);
    out << "help " + f.helpLine().pending() << QString("helppos %1").arg(f.helpLine().position())
        << "help line " + f.helpLine().shown();
    return out;
}

// A game folder whose files differ from the defaults in every kind of setting: written by Save from
// a window where every setting was changed.
void writeRichGame(WindowFixture& fx) {
    fx.makeGame();
    fx.storeGame(fx.game());
    MainWindow& f = fx.load();
    for (const SchemaRow& r : schema::rows()) {
        if (r.kind == Kind::OnOff) f.model().setOn(r.setting, !f.model().isOn(r.setting));
        if (r.kind == Kind::Number) f.model().setNumber(r.setting, r.min + (r.max - r.min) / 3 + 1);
    }
    f.model().setText(Setting::ServerName, "Late pages");
    f.model().setText(Setting::NetGraphPosition, "2");
    f.model().setText(Setting::MessageOfTheDay, "Line one\r\nLine two\r\n");
    f.model().setText(Setting::FurtherMaps, "de_late\r\ncs_page");
    f.model().setText(Setting::MaxPlayers, "12");
    f.model().setText(Setting::IpAddress, "10.0.0.2");
    f.model().setText(Setting::Port, "27016");
    f.model().setText(Setting::StartMap, "de_late");
    fx.box.answer(box::Yes);
    f.save();
    fx.box.clear();
    fx.form.reset();
}
void runSteps(int steps, WindowFixture& fx, MainWindow& f) {
    switch (steps) {
    case 1:
        fx.box.answer(box::Yes);
        f.loadDefaults();
        break;
    case 2:
        f.changeFolder();
        f.control<QPushButton>("cmdsearch")->click();
        break;
    case 3:
        f.model().setNumber(Setting::TextRed, 7);
        QVERIFY(!f.model().setNumber(Setting::Rate, 99999)); // out of range: refused, nothing changes
        f.model().setText(Setting::Port, "1");
        f.model().setText(Setting::NetGraphPosition, "3");
        f.model().setText(Setting::Port, "2");
        f.model().setOn(Setting::Lan, true);
        f.rebuildShortcut();
        f.model().setOn(Setting::MapCs747, false);
        break;
    }
}
} // namespace

class PagesTest : public QObject {
    Q_OBJECT
  private slots:
    void startupMakesOnlyTheShownPage() {
        WindowFixture fx;
        writeRichGame(fx);
        MainWindow& f = fx.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.findChild<QWidget*>("img_video_0"));
        QVERIFY(f.findChild<QWidget*>("img_video_0")->isVisible());
        for (const char* hidden :
             {"scrollrate", "Frame1", "txtservername", "txtmotd", "img_map_0", "txtshortcut"})
            QVERIFY2(!f.findChild<QWidget*>(hidden), hidden);

        // Shown by its button, a page is made with what was loaded into it, and all of it shows.
        QTest::mouseClick(f.control<QPushButton>("cmdclient"), Qt::LeftButton);
        auto* rate = f.findChild<QScrollBar*>("scrollrate");
        QVERIFY(rate);
        QVERIFY(rate->isVisible());
        QVERIFY(f.findChild<QWidget*>("lblratescroller")->isVisible());
        QVERIFY(f.findChild<QWidget*>("cmbnetgraphpos")->isVisible());
        QVERIFY(f.findChild<QWidget*>("img_client_1")->isVisible()); // in a frame of the page
        QVERIFY(f.findChild<QWidget*>("img_client_2")->isVisible()); // on the page itself
        QCOMPARE(rate->value(), f.model().number(Setting::Rate));
        QVERIFY(rate->value() != schema::row(Setting::Rate).initial);
        QVERIFY(!f.findChild<QWidget*>("txtmotd"));

        QTest::mouseClick(f.control<QPushButton>("cmdserver"), Qt::LeftButton);
        QTest::mouseClick(f.findChild<QPushButton*>("cmdmore"), Qt::LeftButton);
        QVERIFY(f.findChild<QWidget*>("txtmotd")->isVisible());
        // (Save ends the text with a line end of its own, which the reading keeps.)
        QCOMPARE(f.model().text(Setting::MessageOfTheDay), QString("Line one\r\nLine two\r\n"));
        QCOMPARE(f.findChild<QPlainTextEdit*>("txtmotd")->toPlainText(), QString("Line one\nLine two\n"));
    }

    // The window's code reaches frames and controls by the layout's enums, not by their names: each
    // finds, on the page that holds it, the widget its row made. Every row stands on a page, but the
    // page buttons, which the window makes in a column of their own.
    void typedLookUpsFindTheirRows() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        const auto pageOf = [](const char* name) -> std::optional<PageId> {
            for (int i = 0; i < kPageCount; ++i)
                if (Page::pageFrameOf(name) == pagelayout::pageFrame(PageId(i))) return PageId(i);
            return std::nullopt;
        };
        for (const FrameRow& r : pagelayout::frames())
            if (r.id != Frame::PageButtons)
                QCOMPARE(f.page(pageOf(r.name).value())->frame(r.id)->objectName(), QString(r.name));
        std::vector<Control> pageButtons;
        for (const PageButtonRow& b : pagelayout::pageButtons())
            pageButtons.push_back(b.button);
        for (const WidgetRow& r : pagelayout::widgets()) {
            if (std::find(pageButtons.begin(), pageButtons.end(), r.id) != pageButtons.end()) {
                QCOMPARE(r.frame, Frame::PageButtons);
                continue;
            }
            QVERIFY2(pageOf(r.control), r.control);
            QCOMPARE(f.page(*pageOf(r.control))->control(r.id)->objectName(), QString(r.control));
        }
        for (const TextPlace& r : pagelayout::texts())
            QCOMPARE(f.page(pageOf(r.control).value())->box(r.setting)->objectName(), QString(r.control));
    }

    // The same folder and the same steps, on a window whose pages were all made first and on one
    // whose pages wait: every control ends the same, and so does the help line.
    void latePageEqualsEarlyPage_data() {
        QTest::addColumn<int>("steps");
        QTest::newRow("start-up") << 0;
        QTest::newRow("default settings") << 1;
        QTest::newRow("folder accepted again") << 2;
        QTest::newRow("settings given one by one") << 3;
    }
    void latePageEqualsEarlyPage() {
        QFETCH(int, steps);
        WindowFixture fx;
        writeRichGame(fx);

        MainWindow& early = fx.create();
        makeEveryPage(early);
        early.load();
        runSteps(steps, fx, early);
        const QStringList settings = snapshot(early);
        const QStringList expected = describe(early);
        fx.form.reset();
        fx.box.clear();

        MainWindow& late = fx.load();
        runSteps(steps, fx, late);
        // What Save would write needs no page made.
        QCOMPARE(snapshot(late), settings);
        QCOMPARE(late.helpLine().pending(), expected.filter(QRegularExpression("^help ")).value(0).mid(5));
        QVERIFY(!late.findChild<QWidget*>("txtmotd"));
        makeEveryPage(late);
        QCOMPARE(describe(late), expected);
        QCOMPARE(snapshot(late), settings);
    }
};

QTEST_MAIN(PagesTest)
#include "test_pages.moc"
