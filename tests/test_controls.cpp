// SPDX-License-Identifier: GPL-3.0-or-later
// Check images, sliders with their captions, the colour sample and Default settings, on the real
// window, driven with mouse and keyboard events.
#include "core/settings/setting.h"
#include "gui/check_picture.h"
#include "gui/pictures.h"
#include "gui/sliders.h"
#include "gui/widgets.h"
#include "window_fixture.h"
#include <QPlainTextEdit>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Whether the check picture shows the checked picture.
bool pictureOf(const MainWindow& f, const QString& image) {
    // `image` names the CheckPicture control; the model itself is not consulted.
    return f.control<CheckPicture>(image.toStdString())->isChecked();
}

// A double click as the window system delivers it: press, release, then the second press arrives
// as a double click.
void doubleClick(QWidget* w) {
    // The click delivers the first press and release, and mouseDClick the second pair as a
    // double-click event. The widget sees both as a real pointer would deliver them.
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
}

// The window is loaded from a stored game. With `connection` set, the showconnection preference is
// written to "True" before load, so the window starts with the connection frame on.
struct Loaded {
    WindowFixture fx;
    MainWindow* f;
    // The fixture must outlive the window, which `f` points into. That is why both live in one
    // object.
    explicit Loaded(bool connection = false) {
        fx.makeGame();
        fx.storeGame(fx.game());
        if (connection) fx.prefs.write("vantrim", "init", "showconnection", "True");
        f = &fx.load();
        f->show();
        fx.finishTyping();
    }
};
} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every check group: a click turns the setting over and shows its help; a double click toggles
    // twice; a caption click only explains.
    void checkImages_data() {
        // One row per check on the pages, named after its picture. Checks stored in the map cycle
        // are left out.
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("label");
        for (const CheckPlace& p : pagelayout::checks()) {
            if (schema::row(p.setting).store == Store::MapCycle) continue;
            QTest::newRow(p.image) << QString(p.image) << QString(p.label);
        }
    }
    void checkImages() {
        QFETCH(QString, image);
        QFETCH(QString, label);
        const CheckPlace& row = checkNamed(image.toStdString());
        const Setting setting = row.setting;
        Loaded l(/*connection=*/true);
        MainWindow& f = *l.f;
        auto* img = f.control<CheckPicture>(image.toStdString());
        QVERIFY(img);
        // Such a row passes without checking anything.
        if (!img->isEnabled()) return; // inside a frame that takes no input

        const bool before = f.model().isOn(setting);
        QTest::mouseClick(img, Qt::LeftButton);
        // One click flips the model and the picture together, and the help line then shows the
        // setting's help.
        QCOMPARE(f.model().isOn(setting), !before);
        QCOMPARE(pictureOf(f, image), !before);
        l.fx.finishTyping();
        QCOMPARE(f.helpLine().shown(), QString(helpOf(setting)));

        doubleClick(img);
        // The two clicks of a double click each toggle, so the value ends where the single click
        // left it.
        QCOMPARE(f.model().isOn(setting), !before);
        // Away from the double click's spot, so it is a click of its own.
        QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.model().isOn(setting), before);

        // "x" is put on the help line first. A silent caption can then be told apart from one that
        // shows help.
        f.helpLine().show("x");
        l.fx.finishTyping();
        QTest::mouseClick(f.control<QLabel>(label.toStdString()), Qt::LeftButton);
        QCOMPARE(f.model().isOn(setting), before);
        l.fx.finishTyping();
        // A Silent caption leaves "x" in place. Otherwise the caption's own help text is shown if
        // the row has one, else the setting's help.
        const char* captionHelp = row.captionClick == CaptionClick::Silent ? "x"
                                  : row.captionHelp                        ? row.captionHelp
                                                                           : helpOf(setting);
        QCOMPARE(f.helpLine().shown(), QString(captionHelp));
    }

    void doubleClickShowsHelpTwice() {
        Loaded l;
        MainWindow& f = *l.f;
        f.helpLine().show(" Show weapon in front of you.");
        // Showing text puts the typing position at 1.
        QCOMPARE(f.helpLine().position(), 1);
        f.helpLine().setPending(QString()); // stop typing, keep the position
        doubleClick(f.control<CheckPicture>("img_video_0"));
        // Two ShowHelp calls: two ticks at once.
        QCOMPARE(f.helpLine().position(), 3);
    }

    void sideEffects() {
        Loaded l;
        MainWindow& f = *l.f;
        auto* pos = f.control<QComboBox>("cmbnetgraphpos");
        // The position box is enabled only while the net graph check is on. Its text survives
        // being disabled.
        QVERIFY(!pos->isEnabled());
        QTest::mouseClick(f.control<CheckPicture>("img_client_1"), Qt::LeftButton);
        QVERIFY(pos->isEnabled());
        pos->setEditText("Center");
        QTest::mouseClick(f.control<CheckPicture>("img_client_1"), Qt::LeftButton);
        QVERIFY(!pos->isEnabled());
        QCOMPARE(pos->currentText(), QString("Center"));

        // Connection settings: the frame follows, and the preference is stored at once.
        QVERIFY(!f.control("Frame1")->isEnabled());
        QTest::mouseClick(f.control<CheckPicture>("img_client_2"), Qt::LeftButton);
        QVERIFY(f.control("Frame1")->isEnabled());
        // The preference is written to the config file on the click itself, not only when the
        // window closes.
        QCOMPARE(Preferences(l.fx.root.filePath("config")).read("vantrim", "init", "showconnection"),
                 QString("True"));
        QTest::mouseClick(f.control<CheckPicture>("img_client_2"), Qt::LeftButton);
        QVERIFY(!f.control("Frame1")->isEnabled());
        QCOMPARE(Preferences(l.fx.root.filePath("config")).read("vantrim", "init", "showconnection"),
                 QString("False"));
        // A disabled frame takes no input and keeps its values.
        const int rate = f.model().number(Setting::Rate);
        // img_client_3 and scrollrate are inside the disabled frame. Neither the click nor the
        // arrow key reaches the model.
        QTest::mouseClick(f.control<CheckPicture>("img_client_3"), Qt::LeftButton);
        QTest::keyClick(f.control("scrollrate"), Qt::Key_Right);
        QCOMPARE(f.model().number(Setting::Rate), rate);
        QVERIFY(f.model().isOn(Setting::LagCompensation));

        // Launch options rebuild the shortcut line at once.
        QTest::mouseClick(f.control<CheckPicture>("img_launch_6"), Qt::LeftButton);
        // The sixth launch check adds its option to the line straight away. The expected text
        // assumes the loaded game's other launch settings.
        QCOMPARE(f.texts().text(WindowTexts::LaunchLine), QString("-game cstrike -console -players 8"));
    }

    void captions_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("caption");
        // Some sliders show "Off" at 0. The rate is shown as 2500 for 2509. Ghost frequency is in
        // tenths of a second. The packet unit is singular only for 1.
        QTest::newRow("freeze 0") << "scrollfreezetime" << 0 << "Off";
        QTest::newRow("freeze 1") << "scrollfreezetime" << 1 << "1 sec";
        QTest::newRow("freeze 60") << "scrollfreezetime" << 60 << "60 sec";
        QTest::newRow("reset 0") << "scrollresetinterval" << 0 << "Off";
        QTest::newRow("reset 600") << "scrollresetinterval" << 600 << "600";
        QTest::newRow("rate 2509") << "scrollrate" << 2509 << "2500";
        QTest::newRow("rate 1500") << "scrollrate" << 1500 << "1500";
        QTest::newRow("ghost 1") << "scrollghostfreq" << 1 << "0.1 sec";
        QTest::newRow("ghost 25") << "scrollghostfreq" << 25 << "2.5 sec";
        QTest::newRow("ghost 50") << "scrollghostfreq" << 50 << "5 sec";
        QTest::newRow("packets 1") << "scrollcalculatepackets" << 1 << "1 packet";
        QTest::newRow("packets 2") << "scrollcalculatepackets" << 2 << "2 packets";
        QTest::newRow("ratio 100") << "scrollmapratio" << 100 << "100%";
        QTest::newRow("shells 0") << "scrollvisibleshells" << 0 << "0";
        QTest::newRow("red 0") << "scrollred" << 0 << "0";
    }
    void captions() {
        QFETCH(QString, slider);
        QFETCH(int, value);
        QFETCH(QString, caption);
        const SliderPlace& row = sliderNamed(slider.toStdString());
        // The C locale is passed so that tenths use "." no matter where the test runs.
        QCOMPARE(sliderCaption(row.rule, row.unit, value, QLocale::c()), caption);
    }

    void tenthsFollowTheUsersSeparator() {
        // With a German locale a fraction takes ",", and a whole value such as 10 tenths shows no
        // separator.
        QCOMPARE(sliderCaption(Caption::Tenths, " sec", 25, QLocale(QLocale::German)), QString("2,5 sec"));
        QCOMPARE(sliderCaption(Caption::Tenths, " sec", 10, QLocale(QLocale::German)), QString("1 sec"));
    }

    void valueLabelsAfterLoading() {
        Loaded l;
        MainWindow& f = *l.f;
        // With no locale argument, the caption uses the default one. This is what the window uses
        // after load, so each label must match that call for the model's value.
        for (const SliderPlace& r : pagelayout::sliders())
            QCOMPARE(f.control<QLabel>(r.valueLabel)->text(),
                     sliderCaption(r.rule, r.unit, f.model().number(r.setting)));
        QCOMPARE(f.control<QLabel>("lblresetinterval")->text(), QString("Off"));
        QCOMPARE(f.control<QLabel>("lblcalculatepackets")->text(), QString("1 packet"));
    }

    // Which notifications type the slider's help: a completed change, a drag step, the focus.
    void sliderHelp_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("onChange");
        QTest::addColumn<bool>("onScroll");
        QTest::addColumn<bool>("onFocus");
        // The expected rows set out the rules: a slider with focus help types on change and focus,
        // a performance slider types only on focus, a server preference types on change and on
        // each drag step, and colour sliders follow the focus-help pattern.
        QTest::newRow("with focus help") << "scrollmaxfps" << true << false << true;
        QTest::newRow("performance") << "scrolldecals" << false << false << true;
        QTest::newRow("server preferences") << "scrollbombtimer" << true << true << false;
        QTest::newRow("colour") << "scrollgreen" << true << false << true;
    }
    void sliderHelp() {
        QFETCH(QString, slider);
        QFETCH(bool, onChange);
        QFETCH(bool, onScroll);
        QFETCH(bool, onFocus);
        const SliderPlace& row = sliderNamed(slider.toStdString());
        Loaded l;
        MainWindow& f = *l.f;
        auto* bar = f.control<ScrollBar>(row.control);
        // Each action starts from "-" and a finished help line. Afterwards the line is compared
        // with the setting's help, so a notification that types nothing leaves "-".
        auto shows = [&](auto&& action) {
            f.helpLine().show("-");
            l.fx.finishTyping();
            action();
            l.fx.finishTyping();
            return f.helpLine().shown() == QString(helpOf(row.setting));
        };
        // The slider steps down when it starts at its maximum, so every action really changes the
        // value.
        const int step = bar->value() == bar->maximum() ? -1 : 1;
        QCOMPARE(shows([&] {
                     bar->triggerAction(step > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
                 }),
                 onChange);
        // Holding the slider down and moving it counts as a drag step, not as a completed change.
        QCOMPARE(shows([&] {
                     bar->setSliderDown(true);
                     bar->setSliderPosition(bar->value() - step);
                 }),
                 onScroll);
        // The caption follows the position during the drag, before the slider is released.
        QCOMPARE(f.control<QLabel>(row.valueLabel)->text(), sliderCaption(row.rule, row.unit, bar->value()));
        // Releasing the slider completes the change, so it types like a single step.
        QCOMPARE(shows([&] { bar->setSliderDown(false); }), onChange);
        QCOMPARE(shows([&] {
                     // Focus is moved to another control and the window made active first. The bar
                     // then really receives a focus-in event and does not already hold the focus.
                     f.control("cmdvideo")->setFocus();
                     f.activateWindow();
                     QApplication::setActiveWindow(&f);
                     bar->setFocus(Qt::OtherFocusReason);
                 }),
                 onFocus);
    }

    // A value from the files that a control cannot show is told on the help line when the slider
    // takes the focus or the caption is clicked, and no longer once the user changed the setting.
    void valueOutsideTheControlIsTold() {
        WindowFixture fx;
        fx.makeGame();
        // fps_max 101 is one above the slider's top, and cl_showfps 2 is not a plain on/off. The
        // check below shows the model holds 100.
        QVERIFY(testutil::writeFile(fx.file("autoexec.cfg"), "fps_max 101\r\ncl_showfps 2\r\n"));
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        f.show();
        fx.finishTyping();
        QCOMPARE(f.model().number(Setting::MaxFps), 100);
        const auto focus = [&](const char* control) {
            f.control("cmdvideo")->setFocus();
            f.activateWindow();
            QApplication::setActiveWindow(&f);
            f.helpLine().show("-");
            fx.finishTyping();
            f.control(control)->setFocus(Qt::OtherFocusReason);
            fx.finishTyping();
            return f.helpLine().shown();
        };
        f.showPage(PageId::Client);
        QCOMPARE(focus("scrollmaxfps"),
                 QString(" autoexec.cfg has fps_max 101, beyond this control: kept until you change it."));
        // Any change to the setting drops the note, and focus shows the normal help again.
        f.model().setNumber(Setting::MaxFps, 99);
        QCOMPARE(focus("scrollmaxfps"), QString(helpOf(Setting::MaxFps)));

        f.showPage(PageId::Video);
        f.helpLine().show("-");
        fx.finishTyping();
        // For a check, the note appears when its caption is clicked, on the Video page.
        QTest::mouseClick(f.control<QLabel>(pagelayout::check(Setting::ShowFps)->label), Qt::LeftButton);
        fx.finishTyping();
        QVERIFY2(f.helpLine().shown().startsWith(" autoexec.cfg has cl_showfps 2,"),
                 qPrintable(f.helpLine().shown()));
    }

    void arrowKeysMoveAlongTheRange() {
        Loaded l;
        MainWindow& f = *l.f;
        QWidget* bar = f.control("scrollbombtimer");
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        // The defaults start the bomb timer at 45, so two Right presses give 47.
        QCOMPARE(f.model().number(Setting::BombTimer), 47);
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(f.model().number(Setting::BombTimer), 46);
        QCOMPARE(f.control<QLabel>("lblbombtimer")->text(), QString("46 sec"));
    }

    void outOfRangeAssignmentFails() {
        Loaded l;
        MainWindow& f = *l.f;
        // The rate's range is 1500 to 20000, both ends included. Refused values leave the stored
        // value untouched.
        QVERIFY(f.model().setNumber(Setting::Rate, 1500));
        QVERIFY(!f.model().setNumber(Setting::Rate, 1499));
        QVERIFY(!f.model().setNumber(Setting::Rate, 20001));
        QCOMPARE(f.model().number(Setting::Rate), 1500);
        QVERIFY(f.model().setNumber(Setting::Rate, 20000));
    }

    // Typing stops at the box's limit; a longer name read from a file is kept whole.
    void textLimits() {
        Loaded l;
        MainWindow& f = *l.f;
        auto* name = f.control<QLineEdit>("txtservername");
        name->clear();
        // The box accepts 30 characters, and the extra five key presses are dropped.
        QTest::keyClicks(name, QString(35, 'a'));
        QCOMPARE(f.model().text(Setting::ServerName), QString(30, 'a'));
        const QString longName(40, 'b');
        f.model().setText(Setting::ServerName, longName);
        QCOMPARE(f.model().text(Setting::ServerName), longName);
        name->end(false);
        // While the text is over the limit, inserting is refused and deleting still works. After
        // Backspace the 'c' is refused too, leaving 39.
        QTest::keyClick(name, Qt::Key_C);
        QCOMPARE(f.model().text(Setting::ServerName), longName);
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClick(name, Qt::Key_C);
        QCOMPARE(f.model().text(Setting::ServerName).size(), 39);
    }

    // A multi-line box shows a line for each CR LF, lone CR or LF.
    void multiLineBoxes_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("enter"); // what Enter puts in
        // The first line end in the text decides what Enter inserts. A lone CR counts as its own
        // end, even before CR LF. Text with no line end gets CR LF.
        QTest::newRow("CR LF") << QString("a\r\nb\r\n") << 3 << QString("\r\n");
        QTest::newRow("LF only") << QString("a\nb\nc") << 3 << QString("\n");
        QTest::newRow("lone CR first") << QString("a\rb\r\nc") << 3 << QString("\r");
        // CR CR LF counts as a lone CR and then a CR LF, so it makes three lines. The first end is
        // the lone CR.
        QTest::newRow("CR CR LF") << QString("a\r\r\nb") << 3 << QString("\r");
        QTest::newRow("LF CR") << QString("a\n\rb") << 3 << QString("\n");
        QTest::newRow("one line") << QString("a") << 1 << QString("\r\n");
        QTest::newRow("empty") << QString("") << 1 << QString("\r\n");
    }
    // The box gives back exactly what it was given, line ends and all; a new line typed in takes the
    // text's own line end, so an edited file keeps one style.
    void multiLineBoxes() {
        QFETCH(QString, raw);
        QFETCH(int, lines);
        QFETCH(QString, enter);
        Loaded l;
        MainWindow& f = *l.f;
        auto* box = f.control<QPlainTextEdit>("txtmotd");
        // The model and the box stay in sync both ways: setText fills the box, and typing updates
        // the model.
        f.model().setText(Setting::MessageOfTheDay, raw);
        QCOMPARE(box->blockCount(), lines);
        QCOMPARE(f.model().text(Setting::MessageOfTheDay), raw);
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, "x");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "y");
        QCOMPARE(f.model().text(Setting::MessageOfTheDay), raw + "x" + enter + "y");
        // Setting the same raw text again after the edit must give it back unchanged.
        f.model().setText(Setting::MessageOfTheDay, raw);
        QCOMPARE(f.model().text(Setting::MessageOfTheDay), raw);
    }

    void colourSample() {
        Loaded l;
        MainWindow& f = *l.f;
        auto colour = [&] {
            return f.control<QLabel>("lblcolorexample")->palette().color(QPalette::WindowText);
        };
        // The sample starts white, which is the con_color default.
        QCOMPARE(colour(), QColor(255, 255, 255));
        f.model().setNumber(Setting::TextRed, 255);
        f.model().setNumber(Setting::TextGreen, 160);
        f.model().setNumber(Setting::TextBlue, 0);
        // The colour packs into one number as red + 256 * green + 65536 * blue. Here that is 255 +
        // 256 * 160 = 41215.
        QCOMPARE(colour().red() + 256 * colour().green() + 65536 * colour().blue(), 41215);
        QCOMPARE(f.control<QLabel>("lblgreen")->text(), QString("160"));
        f.model().setNumber(Setting::TextRed, 0);
        f.model().setNumber(Setting::TextGreen, 0);
        QCOMPARE(colour(), QColor(0, 0, 0));
        // Only the text colour follows the sliders. The background stays light grey.
        QCOMPARE(f.control<QLabel>("lblcolorexample")->palette().color(QPalette::Window),
                 QColor(224, 224, 224));
    }

    void defaultSettingsAnsweredNoChangesNothing() {
        Loaded l;
        MainWindow& f = *l.f;
        f.model().setNumber(Setting::MaxFps, 99);
        f.model().setOn(Setting::ShowFps, true);
        // The test's message box gives No, so the menu item asks and changes nothing.
        l.fx.box.answer(box::No);
        f.action("mnudefault")->trigger();
        QCOMPARE(l.fx.box.shown().back().prompt,
                 QString("Are you sure you want to load the default settings"));
        // The recorded prompt and style are those of the confirmation box that the menu item
        // shows.
        QCOMPARE(l.fx.box.shown().back().style, 4);
        QCOMPARE(f.model().number(Setting::MaxFps), 99);
        QVERIFY(f.model().isOn(Setting::ShowFps));
        l.fx.box.answer(box::Yes);
        f.action("mnudefault")->trigger();
        // After Yes, the defaults are back in the model and in the check picture.
        QCOMPARE(f.model().number(Setting::MaxFps), 72);
        QVERIFY(!f.model().isOn(Setting::ShowFps));
        QCOMPARE(pictureOf(f, "img_video_1"), false);
    }

    void defaultsKeepNetgraphBoxEnabledAndConnectionOn() {
        Loaded l(/*connection=*/true);
        MainWindow& f = *l.f;
        f.model().setText(Setting::ServerName, "My server");
        QTest::mouseClick(f.control<CheckPicture>("img_client_1"), Qt::LeftButton);
        f.model().setNumber(Setting::Rate, 9000);
        l.fx.box.answer(box::Yes);
        // loadDefaults turns the net graph off but keeps the position box enabled. It leaves
        // connection settings on, with their frame enabled, and keeps the server name. The rate
        // goes back to 2500.
        f.loadDefaults();
        QVERIFY(!f.model().isOn(Setting::ShowNetGraph));
        QVERIFY(f.control("cmbnetgraphpos")->isEnabled());
        QVERIFY(f.model().isOn(Setting::ConnectionSettings));
        QVERIFY(f.control("Frame1")->isEnabled());
        QCOMPARE(f.model().number(Setting::Rate), 2500);
        QCOMPARE(f.model().text(Setting::ServerName), QString("My server"));
    }
};

// Unlike the config writer tests, these need an application object for the real window's widgets.
QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
