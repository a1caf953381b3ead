// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that stay inside the game folder and keep the file's identity, readers that cannot be
// stalled, and backups that are real copies: on real temporary folders, with links, owners, modes,
// FIFOs and devices made for the purpose.
#include "core/files/game_folder.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"
#include "core/settings/defaults.h"
#include "doubles.h"
#include "game_fixture.h"
#include "gui/commands.h"
#include "gui/messagebox.h"
#include "messages/messages.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using testutil::readFile;
using testutil::writeFile;

namespace {
// An account that is not the one running the tests.
constexpr uid_t kOther = 65534;

// The game folder, and a folder outside it where links may point.
struct Folder : GameFixture {
    QString outside = root.filePath("outside");
    Folder() { QDir().mkpath(outside); }
    QString onlySet() const {
        const QStringList sets = testutil::backupSetPaths(backups.root());
        return sets.size() == 1 ? sys::join(backups.root(), sets[0]) : QString();
    }
};

// Sets an ACL with the acl package's setfacl; why not, when it cannot (a reason to skip the test).
std::optional<QString> setfacl(const QStringList& args) {
    QProcess p;
    p.start("setfacl", args);
    if (!p.waitForFinished() || p.exitStatus() != QProcess::NormalExit)
        return QString("setfacl is not installed (Debian package acl)");
    if (p.exitCode() != 0) return QString("the temporary folder's file system takes no ACLs");
    return std::nullopt;
}

// A file's ACL as getfacl prints it (its mode when it has none); empty without getfacl.
QByteArray getfacl(const QString& path) {
    QProcess p;
    p.start("getfacl", {"-cpn", path});
    return p.waitForFinished() ? p.readAllStandardOutput() : QByteArray();
}

bool isRoot() {
    return ::geteuid() == 0;
}

struct stat statOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}
// Whether loading found a problem with `file` (of that kind, when given).
bool hasProblem(const AppState& state, const QString& file, std::optional<LoadProblem::Kind> kind = {}) {
    return std::any_of(state.problems.cbegin(), state.problems.cend(),
                       [&](const LoadProblem& p) { return p.file == file && (!kind || p.kind == *kind); });
}
} // namespace

class TestSafeFiles : public QObject {
    Q_OBJECT
  private slots:
    void links_data() {
        QTest::addColumn<bool>("foreign");
        QTest::newRow("own link") << false;
        QTest::newRow("another account's link") << true;
    }
    void links() {
        // autoexec.cfg kept in a dotfiles folder outside the game folder, linked in.
        QFETCH(bool, foreign);
        if (foreign && !isRoot()) QSKIP("making a link of another account needs root");
        Folder f;
        const QString target = sys::join(f.outside, "autoexec.cfg");
        const QByteArray old = "bind x y\r\nfps_max 72\r\n";
        QVERIFY(writeFile(target, old));
        QVERIFY(QFile::link(target, f.file("autoexec.cfg")));
        if (foreign)
            QCOMPARE(::lchown(QFile::encodeName(f.file("autoexec.cfg")).constData(), kOther, kOther), 0);

        // Reading keeps to the rule of writing: what another account's link names is not read, except
        // where the caller asks for any link (Steam's list of libraries).
        QByteArray through;
        QCOMPARE(textfile::load(f.file("autoexec.cfg"), through),
                 foreign ? textfile::ReadStatus::Unreadable : textfile::ReadStatus::Ok);
        QCOMPARE(through, foreign ? QByteArray() : old);
        QCOMPARE(textfile::load(f.file("autoexec.cfg"), through, textfile::Links::Any),
                 textfile::ReadStatus::Ok);
        QCOMPARE(through, old);
        AppState state{f.game};
        PlainSettings loaded;
        loadGameFolder(loaded, state, f.prefs);
        QCOMPARE(hasProblem(state, "autoexec.cfg"), foreign);

        const SaveOutcome outcome = f.save();
        QVERIFY(QFileInfo(f.file("autoexec.cfg")).isSymLink());
        if (foreign) {
            // Refused before anything is read through it or written: nothing outside the folder
            // changes, nothing of it is copied.
            QVERIFY(!outcome.ok);
            QCOMPARE(saveMessage(outcome, f.game).title, QString("Error saving file"));
            QCOMPARE(readFile(target), old);
            QVERIFY(!QFileInfo::exists(f.file("server.cfg")));
            // The backups folder holds the folder's lock, and no copy.
            QCOMPARE(QDir(f.backups.root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
            QVERIFY(!textfile::remove(f.file("autoexec.cfg")));
            QVERIFY(QFileInfo(f.file("autoexec.cfg")).isSymLink());
            return;
        }
        QVERIFY2(outcome.ok, qPrintable(saveMessage(outcome, f.game).text));
        // Written through the link, the user's bind kept; the backup holds the old bytes in a file of
        // its own, not a link.
        QVERIFY(readFile(target).contains("kept by Vantrim\r\nbind x y\r\n"));
        const QString copy = sys::join(f.onlySet(), "autoexec.cfg");
        QVERIFY(!QFileInfo(copy).isSymLink());
        QCOMPARE(readFile(copy), old);
        QVERIFY(statOf(copy).st_ino != statOf(target).st_ino);
        QCOMPARE(statOf(f.onlySet()).st_mode & 0777, mode_t(0700)); // the copies are the user's alone
        // Deleting an own link takes the link away and leaves the user's file.
        QVERIFY(textfile::remove(f.file("autoexec.cfg")));
        QVERIFY(!QFileInfo(f.file("autoexec.cfg")).isSymLink());
        QVERIFY(QFileInfo::exists(target));
    }

    void identityKept_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("replaced, mode kept") << "mode";
        QTest::newRow("replaced, owner and group kept") << "owner";
        QTest::newRow("written in place") << "in place";
        QTest::newRow("replaced, ACL kept") << "acl";
        QTest::newRow("replaced, no ACL from the folder's default") << "default acl";
        QTest::newRow("replaced, extended attribute kept") << "xattr";
    }
    void identityKept() {
        QFETCH(QString, how);
        if (how == "owner" && !isRoot()) QSKIP("giving a file to another account needs root");
        Folder f;
        const QString path = f.file("server.cfg");
        QVERIFY(writeFile(path, "rcon_password \"s3cret\"\r\n"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        if (how == "owner") QCOMPARE(::chown(QFile::encodeName(path).constData(), kOther, kOther), 0);
        // A folder in the place of the passing name stops the replacement, as a folder that takes no
        // new files does: the file is written in place.
        if (how == "in place") QVERIFY(QDir().mkdir(textfile::passingName(path)));
        // A host who lets the server's account write the file through an ACL; a folder whose default
        // ACL would give every new file one; a mark another tool keeps on the file.
        std::optional<QString> noAcl;
        if (how == "acl") noAcl = setfacl({"-m", "u:65534:rw,m::rw", path});
        if (how == "default acl") noAcl = setfacl({"-d", "-m", "u:65534:rwx", f.game});
        if (noAcl) QSKIP(qPrintable(*noAcl));
        if (how == "xattr" &&
            ::setxattr(QFile::encodeName(path).constData(), "user.vantrim.test", "kept", 4, 0) != 0)
            QSKIP("the temporary folder's file system takes no extended attributes");
        const struct stat before = statOf(path);
        const QByteArray aclBefore = getfacl(path);

        const SaveOutcome outcome = f.save();
        QVERIFY2(outcome.ok, qPrintable(saveMessage(outcome, f.game).text));
        const struct stat after = statOf(path);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_ino == before.st_ino, how == "in place");
        QCOMPARE(getfacl(path), aclBefore);
        if (how == "acl") QVERIFY(aclBefore.contains("user:65534:rw-"));
        if (how == "xattr") {
            char value[16] = {};
            QCOMPARE(
                ::getxattr(QFile::encodeName(path).constData(), "user.vantrim.test", value, sizeof value), 4);
            QCOMPARE(QByteArray(value), QByteArray("kept"));
        }
        const QByteArray written = readFile(path);
        QVERIFY(written.startsWith("//****"));
        QVERIFY(written.contains("\r\nrcon_password \"s3cret\"\r\n"));
        if (how == "in place") QVERIFY(QDir().rmdir(textfile::passingName(path)));
        QCOMPARE(QDir(f.game).entryList(QDir::Files | QDir::Hidden).filter(".vantrim-new"), QStringList());
    }

    void writeProtectedForEveryone() {
        // No write bit for its owner: Save, the panic button and "Delete Custom.hpk" leave it, root too.
        Folder f;
        for (const char* name : {"listenserver.cfg", "custom.hpk"}) {
            QVERIFY(writeFile(f.file(name), "mine\r\n"));
            QCOMPARE(::chmod(QFile::encodeName(f.file(name)).constData(), 0444), 0);
        }
        QVERIFY(!f.save().ok);
        QCOMPARE(readFile(f.file("listenserver.cfg")), QByteArray("mine\r\n"));
        QVERIFY(!textfile::remove(f.file("listenserver.cfg")));
        QVERIFY(!textfile::remove(f.file("custom.hpk")));
        ScriptedMessageBox box;
        AppState state{f.game};
        box.answer(box::Yes);
        deleteScriptsWithConfirmation(state, box, f.backups);
        deleteCustomDecals(state, box);
        QVERIFY(QFileInfo::exists(f.file("listenserver.cfg")));
        QVERIFY(QFileInfo::exists(f.file("custom.hpk")));
        QCOMPARE(box.shown().back().title, QString("Error"));
    }

    void readersCannotBeStalled_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const char* name : {"autoexec.cfg", "mapcycle.txt", "motd.txt", "maps/as_forest.txt", "PREFS"})
            for (const char* kind : {"fifo", "folder", "socket"})
                QTest::newRow(qPrintable(QString("%1 as a %2").arg(name, kind))) << name << kind;
        QTest::newRow("autoexec.cfg as a device") << "autoexec.cfg"
                                                  << "device";
        QTest::newRow("motd.txt larger than 256 MB") << "motd.txt"
                                                     << "huge";
        QTest::newRow("PREFS as a device") << "PREFS"
                                           << "device";
    }
    void readersCannotBeStalled() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        Folder f;
        const QString path = name == "PREFS" ? f.prefs.filePath("vantrim") : f.file(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray raw = QFile::encodeName(path);
        if (kind == "fifo") QCOMPARE(::mkfifo(raw.constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        if (kind == "device") QVERIFY(QFile::link("/dev/zero", path));
        if (kind == "huge") {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(textfile::kLargest + 1)); // sparse: no disk space taken
        }
        int sock = -1;
        if (kind == "socket") {
            sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            if (raw.size() >= qsizetype(sizeof addr.sun_path)) QSKIP("temporary path too long for a socket");
            std::memcpy(addr.sun_path, raw.constData(), size_t(raw.size()));
            QCOMPARE(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        }

        // Reported as a file that cannot be read; nothing waits on it.
        QByteArray bytes;
        QCOMPARE(textfile::load(path, bytes), textfile::ReadStatus::Unreadable);
        AppState state{f.game};
        PlainSettings loaded;
        loadGameFolder(loaded, state, f.prefs);
        if (name == "autoexec.cfg" || name == "mapcycle.txt" || name == "motd.txt")
            QVERIFY(hasProblem(state, name, LoadProblem::Kind::Unreadable));
        // Save neither reads nor replaces it.
        const SaveOutcome outcome = saveFiles(loaded, f.game, f.prefs, f.backups);
        if (name != "maps/as_forest.txt") QVERIFY(!outcome.ok);
        if (sock >= 0) ::close(sock);
    }

    void pruning() {
        // Sets of one folder around the twenty that are kept: two dated in the future, one whose
        // manifest claims a late time its name does not have, a link named like a set (to a folder
        // outside that must survive), a set another account owns, and two a killed backup left without
        // a manifest, one old and one that may still be in the making.
        Folder f;
        const QString root = f.backups.root();
        const auto makeSet = [&](const QString& name, const QString& time) {
            QVERIFY(QDir().mkpath(sys::join(root, name)));
            QVERIFY(writeFile(sys::join(sys::join(root, name), "autoexec.cfg"), "old\r\n"));
            if (!time.isEmpty())
                QVERIFY(writeFile(sys::join(sys::join(root, name), "manifest.json"),
                                  QJsonDocument(QJsonObject{{"folder", f.game}, {"time", time}}).toJson()));
        };
        for (int i = 0; i < 21; ++i)
            makeSet("20240101-0000" + QString::number(i).rightJustified(2, '0') + "000",
                    QString("2024-01-01T00:00:%1.000Z").arg(i, 2, 10, QChar('0')));
        makeSet("20990101-000000000", "2099-01-01T00:00:00.000Z");
        makeSet("20990101-000000001", "2099-01-01T00:00:00.001Z");
        // Its name says 2000, its manifest 2098: the name decides, so it is the oldest.
        makeSet("20000101-000000000", "2098-01-01T00:00:00.000Z");
        makeSet("20100101-000000000", QString()); // half made, long ago
        makeSet("20100102-000000000", QString()); // half made, just now
        const struct timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(sys::join(root, "20100101-000000000")), old, 0) == 0);
        makeSet("20000103-000000000", "2000-01-03T00:00:00.000Z");
        QVERIFY(::chown(QFile::encodeName(sys::join(root, "20000103-000000000")), 65534, 65534) == 0);
        const QString elsewhere = f.root.filePath("elsewhere");
        QVERIFY(writeFile(sys::join(elsewhere, "precious.txt"), "keep me"));
        QVERIFY(QFile::link(elsewhere, sys::join(root, "20000102-000000000")));

        QVERIFY(writeFile(f.file("autoexec.cfg"), "fps_max 72\r\n"));
        QVERIFY(f.backups.backUp(f.game, saveFileNames()));
        const QString made = QFileInfo(f.backups.lastSet()).fileName();

        const QStringList sets = testutil::backupSets(root);
        // The one just made and the 19 newest of 2024 by their names; the two oldest of 2024 and the
        // one that only claims 2098 gone; the future ones, the other account's and the fresh half-made
        // one left alone; the old half-made one cleared away.
        QStringList kept{made,
                         "20990101-000000000",
                         "20990101-000000001",
                         "20000103-000000000",
                         "20100102-000000000",
                         "20000102-000000000"};
        for (int i = 2; i < 21; ++i)
            kept << "20240101-0000" + QString::number(i).rightJustified(2, '0') + "000";
        QCOMPARE(QSet<QString>(sets.begin(), sets.end()), QSet<QString>(kept.begin(), kept.end()));
        QVERIFY(QFileInfo(sys::join(root, "20000102-000000000")).isSymLink());
        QCOMPARE(readFile(sys::join(elsewhere, "precious.txt")), QByteArray("keep me"));
        // Those sets were made straight in the backups folder, as an earlier version kept them: the
        // folder's own moved into its folder before pruning, the others' and the unfinished ones not.
        QCOMPARE(testutil::backupSets(f.backups.setsFolder(f.game)).size(), 22);
        QStringList flat = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        flat.removeIf([](const QString& name) { return !Backups::isSetName(name); });
        QCOMPARE(flat, (QStringList{"20000102-000000000", "20000103-000000000", "20100102-000000000"}));
        QCOMPARE(QFileInfo(f.backups.setsFolder(f.game)).permissions() & 0x0077, QFileDevice::Permissions());
        // Only the user may look into the backups.
        QCOMPARE(QFileInfo(root).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(f.backups.lastSet()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    void leftoversOfAKilledSave() {
        // The passing names a killed Save leaves behind are cleared away, a former version's too, and
        // beside the file an own link leads to; anything else is not.
        Folder f;
        QVERIFY(writeFile(textfile::passingName(f.file("autoexec.cfg")), "half"));
        QVERIFY(writeFile(f.file("server.cfg.vantrim-new"), "half"));
        QVERIFY(writeFile(f.file("autoexec.cfg.mine"), "mine"));
        QVERIFY(QFile::link(sys::join(f.outside, "motd.txt"), f.file("motd.txt")));
        QVERIFY(writeFile(textfile::passingName(sys::join(f.outside, "motd.txt")), "half"));
        QCOMPARE(textfile::removeLeftovers(f.game, saveFileNames()).size(), 3);
        QCOMPARE(QDir(f.game).entryList(QDir::Files | QDir::Hidden), QStringList{"autoexec.cfg.mine"});
        QCOMPARE(QDir(f.outside).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSafeFiles)
#include "test_safe_files.moc"
