// SPDX-License-Identifier: GPL-3.0-or-later
// The core links Qt Core only: none of its files includes a header of the GUI or of Qt's GUI modules.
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
