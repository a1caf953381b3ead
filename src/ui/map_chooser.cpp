#include "files/mapcycle_motd.h"
#include "platform/system.h"
#include "ui/main_window.h"

#include <QFileInfo>
#include <QLabel>

void Form1::showMapInfo(int index) {
    const auto maps = catalogue::maps();
    if (index < 0 || index >= static_cast<int>(maps.size())) return;
    const QString name = QString::fromLatin1(maps[index]);
    ReadTextFile(*this,
                 sys::join(sys::join(state.gamepath, QStringLiteral("maps")), name + QLatin1String(".txt")));
    showScreenshot(name);
}

bool Form1::showScreenshot(const QString& map) {
    // The screenshots lie in the program's own img folder, wherever the program was started from.
    const QString path =
        sys::join(sys::join(sys::programFolder(), QStringLiteral("img")), map + QLatin1String(".jpg"));
    // While the Maps page is hidden the picture is only looked for; it is read when the page shows.
    // Start-up is quicker for it (no picture decoder loaded, no decoding, no scaling).
    if (control("framemaps")->isHidden()) {
        pendingShot_.clear();
        if (!QFileInfo(path).isFile()) return false;
        pendingShot_ = path;
        return true;
    }
    return putScreenshot(path);
}

bool Form1::putScreenshot(const QString& path) {
    QPixmap shot;
    const bool read = sys::loadPicture(path, shot);
    pendingShot_.clear();
    if (!read) return false;
    auto* box = control<QLabel>("imgmapshot");
    box->setPixmap(shot.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return true;
}

void Form1::img_map_Click(int index) {
    ShowHelp(QString::fromLatin1(catalogue::check(Group::Map, 0)->help));
    if (index < 0 || index >= catalogue::groupSize(Group::Map)) return;
    showMapInfo(index);
    setCheck(Group::Map, index, !check(Group::Map, index));
}

void Form1::lbl_map_Click(int index) {
    ShowHelp(QString::fromLatin1(catalogue::check(Group::Map, 0)->labelHelp));
    showMapInfo(index);
}

void Form1::cmdallmaps_Click() {
    for (int i = 0; i < catalogue::groupSize(Group::Map); ++i)
        setCheck(Group::Map, i, true);
}
