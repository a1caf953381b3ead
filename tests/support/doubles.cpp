// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles.h"

// Records each call first, so shown() also lists boxes answered from the queue. When the queue is
// empty, the style's low four bits pick the default answer.
int ScriptedMessageBox::show(const QString& prompt, int style, const QString& title) {
    shown_.push_back({prompt, style, title});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if ((style & 0x0f) == box::SaveReloadCancel) return box::Cancel;
    return (style & 0x0f) == box::YesNo ? box::No : box::Ok;
}

// Once replies run out it returns an empty string, which is a cancelled choice; starts and places
// still grow on every call.
QString ScriptedFolderChooser::choose(const QString& start, const QStringList& offered) {
    starts.push_back(start);
    places.push_back(offered);
    if (replies.empty()) return {};
    QString r = replies.front();
    replies.pop_front();
    return r;
}
