#include "files/mapcycle_motd.h"
#include "platform/system.h"
#include "ui/main_window.h"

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
    QPixmap shot;
    if (!sys::loadPicture(
            sys::join(sys::join(sys::programFolder(), QStringLiteral("img")), map + QLatin1String(".jpg")),
            shot))
        return false;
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
