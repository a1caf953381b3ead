// SPDX-License-Identifier: GPL-3.0-or-later
// The core links Qt Core only (its link line in CMakeLists.txt, which the command line and the core's
// tests share, so a core file that uses the GUI fails to link them). This is the one check beside it:
// none of the core's files includes a header of the window, of the command line or of Qt's GUI modules,
// also where only an inline part of it is used and nothing would fail to link.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class CoreApartTest : public QObject {
    Q_OBJECT
  private slots:
    void coreIncludesNoGuiHeader() {
        // (Built from pieces: moc reads this file too, and would take a whole include line for one.)
        const QString include =
            QStringLiteral("^\\s*") + QChar(u'#') + QStringLiteral("\\s*include\\s*[<\"]");
        static const QRegularExpression gui(
            include +
                QStringLiteral("(gui/|cli/|QtWidgets|QtGui|Q(Widget|Application|GuiApplication|Pixmap|Image|"
                               "Color|Font|Palette|Painter)\\b)"),
            QRegularExpression::MultilineOption);
        QDirIterator it(QStringLiteral(VANTRIM_SOURCE_DIR "/src/core"),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto m = gui.match(QString::fromUtf8(f.readAll()));
            QVERIFY2(!m.hasMatch(), qPrintable(f.fileName() + QStringLiteral(": ") + m.captured(0)));
            ++files;
        }
        QVERIFY(files > 0);
    }
};

QTEST_GUILESS_MAIN(CoreApartTest)
#include "test_core_apart.moc"
